#pragma once
// The one offer of three more moves. Stand-in: only its close button works, and it goes on to the
// failure as declining does; buying and the rewarded ad come with the result panels.
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "level_ui/panel.h"

class ContinuePanel : public Panel {
public:
    eng::Ref<eng::Button> closeBtn;

    void Show();
};
