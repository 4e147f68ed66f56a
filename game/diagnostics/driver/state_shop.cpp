// The shop page and the piggy bank as the player sees them: the daily pack's row, the packs left,
// the countdown, and the bank's coins with its two panels.
#include "diagnostics/driver/state_sections.h"
#include "features/piggy/piggy_bank_panel.h"
#include "features/piggy/piggy_reward_panel.h"
#include "features/shop/shop_panel.h"
#include "features/shop/shop_refresh.h"
#include "home/main.h"
#include "profile/user_data.h"
#include "runtime/global.h"

using json = nlohmann::ordered_json;

namespace {

template <class P>
json Shown(const eng::Ref<P>& panel) {
    const P* p = panel.get();
    return p ? json(p->isShown()) : json(nullptr);
}

}  // namespace

namespace driver_state {

json Shop() {
    const Main* main = Global::Object::main.get();
    const ShopPanel* shop = main ? main->shopPanel.get() : nullptr;
    if (!shop) return nullptr;
    const UserData* user = Global::Config::userdata.get();
    return {
        {"packShown", shop->DailyItemShown()},
        {"packsLeft", user ? json(user->shopPropCanGetNum) : json(nullptr)},
        {"txtTime", shop->txtTime ? json(shop->txtTime->text) : json(nullptr)},
        {"ShopFrensh", ShopRefresh::canShopFrensh},
        {"isDailyHide", ShopRefresh::isDailyHide},
        {"piggyCoin", user ? json(user->piggyCoin) : json(nullptr)},
        {"piggyFull", PiggyBankPanel::IsFull()},
        {"piggyBankPanel", Shown(main->piggyBankPanel)},
        {"piggyRewardPanel", Shown(main->piggyRewardPanel)},
    };
}

}  // namespace driver_state
