#pragma once
// Leave the level? Staying gives the board back; leaving costs a life and the level's crown chance.
// Each button acts once per showing.
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "ui/panel.h"

class QuitLevel : public Panel {
public:
    eng::Ref<eng::Button> closeBtn;
    eng::Ref<eng::Button> quitBtn;

    void Show();

private:
    void Stay();
    void Quit();

    bool acted = false;
};
