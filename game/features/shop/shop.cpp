#include "features/shop/shop.h"

#include "level_ui/lives.h"
#include "profile/user_data.h"
#include "runtime/global.h"

void Shop::Awake() { Global::Object::shop = this; }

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
