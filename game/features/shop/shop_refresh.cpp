/*
 * Runs the half hour and the day from a single stamp, shopRefreshTime in the profile.
 * canShopFrensh tells whether the half hour is running and is mirrored in a preference, from which
 * CheckShopUpdate reloads it. StartWindow moves the stamp to the first visit, so the next day is
 * counted from there too.
 */
#include "features/shop/shop_refresh.h"

#include "engine/platform/prefs.h"
#include "features/shop/shop_panel.h"
#include "home/main.h"
#include "profile/user_data.h"
#include "profile/wall_clock.h"
#include "runtime/global.h"

namespace {

UserData* Profile() {
    return Global::Config::userdata.get();
}

ShopPanel* Page() {
    Main* main = Global::Object::main.get();
    return main ? main->shopPanel.get() : nullptr;
}

}  // namespace

int64_t ShopRefresh::Elapsed(UserData& user) {
    const eng::DateTime now = eng::DateTime::Now();
    // The -1 returned here is below both limits, so neither the end of the half hour nor a refresh
    // can follow from it.
    if (WallClock::SetBack(user.shopRefreshTime, now)) {
        user.shopRefreshTime = now;
        user.WriteData();
        return -1;
    }
    return WallClock::ElapsedSeconds(user.shopRefreshTime, now);
}

bool ShopRefresh::CheckShopUpdate() {
    canShopFrensh = eng::Prefs::GetInt(PREF_KEY, 0);
    isDailyHide = false;
    UserData* user = Profile();
    if (!user) return false;
    // After a first visit, 1700 seconds gives true, 1900 gives false, and 86400 refreshes and
    // gives true.
    const int64_t elapsed = Elapsed(*user);
    if (elapsed >= static_cast<int64_t>(shopfreshTime)) {
        Refresh();
        return true;
    }
    // The half hour runs from the first visit only: a pack nobody has looked at yet stays.
    if (canShopFrensh != 0 && elapsed >= DAILY_WINDOW) {
        isDailyHide = true;
        return false;
    }
    return true;
}

void ShopRefresh::Tick() {
    UserData* user = Profile();
    if (!user) return;
    const int64_t elapsed = Elapsed(*user);
    if (elapsed < 0) return;
    ShopPanel* page = Page();
    // Read from the row, not from isDailyHide, which every CheckShopUpdate sets afresh.
    if (canShopFrensh != 0 && elapsed < DAILY_WINDOW) {
        // 600 seconds in, 1200 are left and the page shows "20:00".
        if (page) page->UpdateTimeText(static_cast<int>(DAILY_WINDOW - elapsed));
    } else if (canShopFrensh != 0) {
        isDailyHide = true;
        if (page && page->DailyItemShown()) page->HideDailyItem();
    }
    // Needs no visit: an unseen period also ends a day after its stamp.
    if (elapsed >= static_cast<int64_t>(shopfreshTime)) Refresh();
}

void ShopRefresh::StartWindow() {
    // Later visits must not restart the half hour.
    if (canShopFrensh != 0) return;
    UserData* user = Profile();
    if (!user) return;
    canShopFrensh = 1;
    user->shopRefreshTime = eng::DateTime::Now();
    user->WriteData();
    eng::Prefs::SetInt(PREF_KEY, 1);
}

void ShopRefresh::Refresh() {
    UserData* user = Profile();
    if (!user) return;
    user->shopRefreshTime = eng::DateTime::Now();
    // Set, not added, so unclaimed packs do not pile up.
    user->shopPropCanGetNum = 1;
    canShopFrensh = 0;
    // Has to come before Show, whose CheckShopUpdate reads the preference back and would otherwise
    // restore the old 1.
    eng::Prefs::SetInt(PREF_KEY, 0);
    user->WriteData();
    if (ShopPanel* page = Page()) page->Show();
}
