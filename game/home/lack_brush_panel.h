#pragma once
// Shown when a piece costs more brushes than the player has: the next level, one tap away.
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "ui/panel.h"

class LackBrushPanel : public Panel {
public:
    eng::Ref<eng::Button> closeBtn;
    eng::Ref<eng::Button> buyBtn;  // play the current level
    eng::Ref<eng::Text> LevelIdText;

    void Show();

private:
    void OnClose();
    void OnPlay();
};
