#pragma once
// What the two lives panels offer, the same on both: five lives for coins, one for a rewarded ad,
// and the close button. Each press gives the click feedback, then acts and closes the panel.
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

class Panel;

class LivesOffer {
public:
    static constexpr int LIVES = 5;  // bought for the price

    struct Buttons {
        eng::Ref<eng::Button> close;
        eng::Ref<eng::Button> buy;
        eng::Ref<eng::Button> ads;
    };

    // Before the panel pops in: buy and ad wait hidden for PopIn; the price is written.
    static void Prepare(const Buttons& b, eng::Text* priceText, int price);
    static void Bind(Panel* panel, const Buttons& b, int price);
    static void PopIn(const Buttons& b);
    // The reward of the ad: it may come after the panel, or the whole scene, is gone.
    static void AdLife();

private:
    static void Buy(int price);
    static void WatchAd();
    static void Close(const eng::Ref<Panel>& panel);
};
