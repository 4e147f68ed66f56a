#pragma once
// The home scene's purchases with coins; it registers as Global::Object::shop.
#include "engine/core/component.h"

class Shop : public eng::Component {
public:
    void Awake() override;

    // Five lives for their price and the like: coins off, lives up to the maximum, the profile
    // written. False, with nothing changed, at full lives, without enough coins or without a
    // profile.
    bool PurchaseLiveByCoin(int liveCount, int coinCount);
};
