#pragma once
// Shown when play is pressed without a life: the countdown to the next one, five lives for 300
// coins, or one for a rewarded ad.
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "ui/panel.h"

class LackLivesPanel : public Panel {
public:
    eng::Ref<eng::Button> closeBtn;
    eng::Ref<eng::Button> buyBtn;
    eng::Ref<eng::Button> adsBtn;
    eng::Ref<eng::Text> priceText;
    eng::Ref<eng::Text> time;  // countdown "m:s"
    int price = 300;

    void Show();
    void UpdateTime(float m, float s);
    void ButtonAmp();
};
