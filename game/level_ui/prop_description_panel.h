#pragma once
// Explains the armed booster; closing it puts the booster away again.
#include "board/prop.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/panel.h"

class PropDescriptionPanel : public Panel {
public:
    eng::Ref<eng::Button> closeBtn;
    eng::Ref<eng::Image> propImage;
    eng::Ref<eng::Text> description;

    void Show();
    void ButtonEvent();
    void InitData(const Prop& prop);
    void Init() {}
};
