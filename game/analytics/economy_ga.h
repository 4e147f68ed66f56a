#pragma once
// How this game's resources read in the analytics currency and item names, so every screen
// reports a flow under the same name. Boosters follow their Prop_Type order (Bomb, Rocket, Change).
#include "analytics/currency.h"
#include "analytics/game_item.h"

class EconomyGA {
public:
    static constexpr Pelk::Currency kCoin = Pelk::Currency::Coin;
    static constexpr Pelk::Currency kBrush = Pelk::Currency::Flower;
    static constexpr Pelk::Currency kLive = Pelk::Currency::Heart;
    static constexpr Pelk::Currency kPiggyStar = Pelk::Currency::Star;

    // propType is the booster's Prop_Type value: 0 Bomb, 1 Rocket, 2 Change.
    static constexpr Pelk::GameItem Booster(int propType) { return static_cast<Pelk::GameItem>(propType); }
};
