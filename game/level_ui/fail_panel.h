#pragma once
// The fail panel: a life is lost either way; home gives the level up (its crown chance goes),
// retry plays it again. Each button acts once.
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "ui/panel.h"

class FailPanel : public Panel {
public:
    static constexpr const char* HOME_SCENE = "Main";

    eng::Ref<eng::Button> closeBtn;
    eng::Ref<eng::Button> buyBtn;

    void Show();
    void Init();
    void ButtonEvent();
    void ButtonAmp();

private:
    void Home();
    void Retry();
    void GoHome(bool givesUp);

    bool acted = false;
};
