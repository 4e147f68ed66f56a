#pragma once
// The broken piggy bank: the break show plays, then the collect button pays the 500 coins. Only
// collecting closes it.
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/ui/button.h"
#include "ui/panel.h"

class PiggyShow;

class PiggyRewardPanel : public Panel {
public:
    eng::Ref<eng::Button> btnCollect;  // hidden until the show ends
    eng::Ref<eng::Transform> coinPos;  // where the collected coins start their flight
    eng::Ref<PiggyShow> show;

    // Shows the panel and plays the break show, from the start each time.
    void Show();
    void ShowButton();

private:
    void OnCollect();
};
