#pragma once
// The one-time explanation shown over the first visit of level 1.
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "ui/panel.h"

class GuidePanel : public Panel {
public:
    eng::Ref<eng::Button> btnPlay;
    eng::Ref<eng::Button> btnClose;

    void Show();
    void ButtonEvent();
    void Init() {}
};
