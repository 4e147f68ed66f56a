#pragma once
// Opened from the life counter below five lives: how many are left, five for 300 coins, or one
// for a rewarded ad. It closes itself when lives reach five while it is open.
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "ui/panel.h"

class AddLivesPanel : public Panel {
public:
    eng::Ref<eng::Button> closeBtn;
    eng::Ref<eng::Button> buyBtn;
    eng::Ref<eng::Button> adsBtn;
    eng::Ref<eng::Text> priceText;
    eng::Ref<eng::Text> CountText;  // "You have {0} Lives left!"
    int price = 300;

    void Show();
    void ButtonAmp();
    // CountText with the profile's lives; the refill calls it while the panel is open.
    void UpdateCount();
};
