/*
 * Drives the shop page of the real home by clicks, taps and a clock the test moves, then checks
 * the page, the saved profile and the top bar. Open stores the profile and the preference before
 * the home loads, so a test settles its starting state first; EnterShop makes the visit, and
 * Advance moves the clock and runs a frame. Ad rewards come when a test calls the held callback,
 * and what a flight delivers is read after enough time for it to land.
 */
#include "features/shop/shop.h"

#include <gtest/gtest.h>

#include <string>

#include "home/main_ui.h"
#include "home/show_brush.h"
#include "shop_fixture.h"

namespace {

using shoptest::HeldAds;
using shoptest::ShopFixture;

class ShopTest : public ShopFixture {};

// A refresh three hours ago and the shop not yet opened today: the half hour has not started, so
// the pack is there. The first visit starts it; the row leaves at its end and a new day brings it.
TEST_F(ShopTest, TheFirstVisitStartsTheHalfHourAndANewDayBringsThePackBack) {
    UserData user = Player();
    // Three hours is longer than the half hour but shorter than a day, so by the stored time alone
    // the window would be over; the preference at 0 is what keeps the pack on show.
    user.shopRefreshTime = kNow.AddHours(-3);
    Open(user, 0);
    EXPECT_TRUE(shop().DailyItemShown()) << "no visit yet: the pack waits";
    EXPECT_EQ(shop().txtTime->text, "30:00");

    EnterShop();
    EXPECT_EQ(main->mainUI->curIndex, 0);
    EXPECT_EQ(eng::Prefs::GetInt(ShopRefresh::PREF_KEY), 1);
    EXPECT_EQ(UserData::LoadData().shopRefreshTime, now) << "the half hour and the day run from the visit";
    // Stepping the host leaves this clock alone, so the countdown follows Advance only: 1 second
    // reads 29:59, and 1 + 1798 = 1799 seconds read 00:01.
    Advance(1);
    EXPECT_EQ(shop().txtTime->text, "29:59");
    Advance(1798);
    EXPECT_EQ(shop().txtTime->text, "00:01");
    EXPECT_TRUE(shop().DailyItemShown());

    Advance(1);
    // The window ended on the line above, at 1800 seconds; these frames give the row time to leave
    // and the normal offers time to move up.
    host.StepSeconds(0.6);
    EXPECT_FALSE(shop().DailyItemShown());
    EXPECT_FALSE(item(0).gameObject->activeSelf());
    EXPECT_FLOAT_EQ(shop().normalTrans->anchoredPosition.y, ShopPanel::NORMAL_UP_Y);
    EnterShop();  // a second visit starts nothing
    EXPECT_FALSE(shop().DailyItemShown());

    // The clock already stands 1800 seconds after the visit, so this lands on exactly 86400: the
    // boundary itself counts as a new day.
    Advance(86400 - 1800);
    EXPECT_TRUE(shop().DailyItemShown()) << "the refresh brings the row back at once";
    EXPECT_TRUE(item(0).gameObject->activeSelf());
    EXPECT_FLOAT_EQ(shop().normalTrans->anchoredPosition.y, shop().normalRestY);
    EXPECT_EQ(profile().shopPropCanGetNum, 1);
    EXPECT_EQ(eng::Prefs::GetInt(ShopRefresh::PREF_KEY), 0);
    EXPECT_EQ(shop().txtTime->text, "30:00");
}

// What the home shows on opening, by the stored clock and window.
TEST_F(ShopTest, OpeningTheHomeReadsTheDayAndTheHalfHour) {
    struct Case {
        const char* what;
        int shopFrensh;
        int packs;
        double hoursAgo;  // negative: the stored time is ahead, the clock was set back
        bool shown;
        int packsAfter;
    } cases[] = {
        {"window running", 1, 1, 0.25, true, 1}, {"window over", 1, 1, 2, false, 1},
        {"pack taken", 1, 0, 0.1, false, 0},     {"a day on", 1, 0, 25, true, 1},
        {"long ago", 0, 0, 24 * 400, true, 1},   {"clock set back a day", 1, 0, -24, false, 0},
    };
    // Only a full day grants a pack again, so "a day on" and "long ago" go from 0 packs to 1,
    // while the clock set back keeps its 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UserData user = Player();
        user.shopPropCanGetNum = c.packs;
        // The sign flips here: 0.25 becomes 15 minutes back, inside the half hour, and -24 becomes
        // a stored time 24 hours ahead.
        user.shopRefreshTime = kNow.AddHours(-c.hoursAgo);
        Open(user, c.shopFrensh);
        EXPECT_EQ(shop().DailyItemShown(), c.shown);
        EXPECT_EQ(profile().shopPropCanGetNum, c.packsAfter);
        if (c.hoursAgo < 0) {
            EXPECT_EQ(UserData::LoadData().shopRefreshTime, now) << "the day starts again from now";
        }
    }
}

TEST_F(ShopTest, CoinOffersPayWithExactlyEnoughAndRefuseOneCoinLess) {
    struct Case {
        int index;
        // A pointer to the profile's counter, so one loop can check that each offer pays into its
        // own field.
        int UserData::*field;
    } cases[] = {{Shop::BRUSH, &UserData::brush},
                 {Shop::BOMB, &UserData::propBomb},
                 {Shop::ROCKET, &UserData::propRocket},
                 {Shop::CHANGE, &UserData::propChange}};
    Open(Player(99));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // Set on the live profile for each offer, because the purchase before it left 0 coins. At
        // 99 nothing may change; at 100 the price takes the lot.
        profile().coin = 99;
        const int before = profile().*c.field;
        item(c.index).btnGet->onClick.Invoke();
        EXPECT_EQ(profile().coin, 99);
        EXPECT_EQ(profile().*c.field, before);
        profile().coin = 100;
        item(c.index).btnGet->onClick.Invoke();
        EXPECT_EQ(profile().coin, 0);
        EXPECT_EQ(profile().*c.field, before + 1);
        EXPECT_EQ(UserData::LoadData().*c.field, before + 1) << "written at once";
        EXPECT_EQ(bars().coinCountText->text, "0");
        host.StepSeconds(2.5);  // the flight lands and goes
    }
}

TEST_F(ShopTest, ABoughtBrushFliesToTheCounterWhichThenShowsIt) {
    Open(Player(500));
    // Drops the clips played while the home opened, so the checks below hear only what follows the
    // purchase.
    Sounds();
    item(Shop::BRUSH).btnGet->onClick.Invoke();
    EXPECT_EQ(bars().brushCountText->text, "0") << "the counter waits for the brush";
    host.StepSeconds(1.0);
    EXPECT_TRUE(Has(Sounds(), "CollectBrush"));
    host.StepSeconds(1.1);
    EXPECT_EQ(bars().brushCountText->text, "1");
    // The check at one second emptied the list, so this clip must have played in the 1.1 seconds
    // since.
    EXPECT_TRUE(Has(Sounds(), "CollectBrush2"));
    host.StepSeconds(0.5);
    EXPECT_EQ(bars().transform()->Find("ShowBrush(Clone)"), nullptr);
    int flights = 0;
    for (int i = 0; i < bars().transform()->childCount(); ++i)
        flights += bars().transform()->GetChild(i)->gameObject->GetComponent<ShowBrush>() != nullptr;
    EXPECT_EQ(flights, 1) << "only the top bar's own brush is left";
}

// The pack pays once per pack, however often or late the ad's reward comes.
TEST_F(ShopTest, TheDailyPackPaysOnceAndItsRowLeaves) {
    Open(Player());
    EnterShop();
    HeldAds* ads = Ads();
    item(0).btnGet->onClick.Invoke();
    ASSERT_EQ(ads->requests, 1);
    EXPECT_EQ(BaseAdsManager::rewardType, BaseAdsManager::RewardType::GetProp);
    // A copy, so the reward can be called twice whatever the first call does to the manager's own
    // callback.
    auto paid = ads->rewardCallback;
    paid();
    paid();
    // Read back from storage: a second payment would show as 2 of a booster or a pack count below
    // 0.
    const UserData saved = UserData::LoadData();
    EXPECT_EQ(saved.shopPropCanGetNum, 0);
    for (int n : {saved.propBomb, saved.propRocket, saved.propChange, saved.brush}) EXPECT_EQ(n, 1);
    EXPECT_EQ(item(0).icon->sprite, shop().iconList[0]);
    EXPECT_FALSE(item(0).txtCanGetNum->transform()->parent()->gameObject->activeSelf());
    item(0).btnGet->onClick.Invoke();
    EXPECT_EQ(ads->requests, 1) << "no pack left: no ad";
    host.StepSeconds(1.5);
    EXPECT_TRUE(shop().DailyItemShown());
    // The two checks stand at 1.5 and 2.7 seconds, one on each side of the two-second delay.
    host.StepSeconds(1.2);
    EXPECT_FALSE(shop().DailyItemShown()) << "the row leaves two seconds after the claim";
    host.StepSeconds(1.5);
    EXPECT_EQ(bars().brushCountText->text, "1");
}

TEST_F(ShopTest, CoinsForAnAdFlyToTheCounter) {
    Open(Player(10));
    HeldAds* ads = Ads();
    item(Shop::COINS).btnGet->onClick.Invoke();
    ASSERT_EQ(ads->requests, 1);
    EXPECT_EQ(BaseAdsManager::rewardType, BaseAdsManager::RewardType::GetCoin);
    ads->rewardCallback();
    // The 50 coins are in the saved profile as soon as the reward is paid, 10 + 50 = 60, before
    // any frame of the flight has run.
    EXPECT_EQ(UserData::LoadData().coin, 60);
    host.StepSeconds(3);
    EXPECT_EQ(bars().coinCountText->text, "60");
}

}  // namespace
