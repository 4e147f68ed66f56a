#pragma once
// The home scene's purchases: lives with coins, and the shop page's offers (a brush or a booster
// for coins, coins or the daily pack for an ad). It registers as Global::Object::shop. Each
// purchase changes the profile and writes it; the screens only show what was bought.
#include "engine/core/component.h"

class UserData;

class Shop : public eng::Component {
public:
    static constexpr int PRICE = 100;    // a brush or one booster
    static constexpr int AD_COINS = 50;  // the coins of one ad

    // Shop rows by index.
    static constexpr int DAILY_PACK = 0;
    static constexpr int BRUSH = 1;
    static constexpr int COINS = 2;
    static constexpr int BOMB = 3;
    static constexpr int ROCKET = 4;
    static constexpr int CHANGE = 5;

    void Awake() override;

    // Five lives for their price and the like: coins off, lives up to the maximum, the profile
    // written. False, with nothing changed, at full lives, without enough coins or without a
    // profile.
    bool PurchaseLiveByCoin(int liveCount, int coinCount);

    // The coin offers (BRUSH, BOMB, ROCKET, CHANGE): PRICE off, one of the item on. False, with
    // nothing changed, for too few coins or any other index.
    static bool PurchaseByCoin(UserData& user, int index);
    // The daily pack's ad reward: one bomb, rocket, colour change and brush. Only while a pack is
    // left, so an ad reward that comes late or twice pays once.
    static bool ClaimDailyPack(UserData& user);
    static void AddAdCoins(UserData& user);
};
