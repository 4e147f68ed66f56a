/*
 * Applies purchases and ad rewards to the profile. Where a purchase can be refused, the checks
 * come before the first change, so a refusal leaves the profile untouched; a success ends with
 * WriteData. Item and coin additions stop at UserData::COUNT_MAX.
 */
#include "features/shop/shop.h"

#include <algorithm>

#include "level_ui/lives.h"
#include "profile/saturating.h"
#include "profile/user_data.h"
#include "runtime/global.h"

namespace {

void AddOne(int& count) {
    count = std::min(Saturating::Add(count, 1), UserData::COUNT_MAX);
}

int* ItemOf(UserData& user, int index) {
    switch (index) {
        case Shop::BRUSH:
            return &user.brush;
        case Shop::BOMB:
            return &user.propBomb;
        case Shop::ROCKET:
            return &user.propRocket;
        case Shop::CHANGE:
            return &user.propChange;
        default:
            return nullptr;
    }
}

}  // namespace

void Shop::Awake() {
    Global::Object::shop = this;
}

// A negative price is refused too, since subtracting it would add coins.
bool Shop::PurchaseLiveByCoin(int liveCount, int coinCount) {
    UserData* user = Global::Config::userdata.get();
    // At full lives the coins would buy nothing.
    if (!user || user->live >= Lives::MAX || liveCount <= 0 || coinCount < 0 || user->coin < coinCount)
        return false;
    user->coin -= coinCount;
    Lives::Grant(*user, liveCount);
    user->WriteData();
    return true;
}

// With 250 coins two purchases go through and leave 50; the third is refused.
bool Shop::PurchaseByCoin(UserData& user, int index) {
    int* item = ItemOf(user, index);
    if (!item || user.coin < PRICE) return false;
    user.coin -= PRICE;
    AddOne(*item);
    user.WriteData();
    return true;
}

bool Shop::ClaimDailyPack(UserData& user) {
    // Taking one off the count before the write is what makes a repeated claim for the same pack
    // fail here.
    if (user.shopPropCanGetNum <= 0) return false;
    user.shopPropCanGetNum -= 1;
    for (int* item : {&user.propBomb, &user.propRocket, &user.propChange, &user.brush}) AddOne(*item);
    user.WriteData();
    return true;
}

void Shop::AddAdCoins(UserData& user) {
    user.coin = std::min(Saturating::Add(user.coin, AD_COINS), UserData::COUNT_MAX);
    user.WriteData();
}
