/*
 * Drives the piggy bank from the home screen to the payout. Each test opens the bank through its
 * home button with a chosen amount. Breaking a full bank requests a rewarded ad, whose callback
 * the test calls by hand; that opens the reward panel, where the pig shakes, the coins appear and
 * the collect button moves the 500 into the player's balance. The panels advance as the test steps
 * the host, so each check depends on the time stepped before it.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "features/piggy/piggy_show.h"
#include "home/home_panel.h"
#include "shop_fixture.h"

namespace {

using shoptest::HeldAds;
using shoptest::ShopFixture;

class PiggyTest : public ShopFixture {
protected:
    PiggyBankPanel& bank() { return *main->piggyBankPanel; }
    PiggyRewardPanel& reward() { return *main->piggyRewardPanel; }
    void OpenBank(int piggyCoin) {
        UserData user = Player(1000, 10);
        user.piggyCoin = piggyCoin;
        Open(user);
        Tap(main->homePanel->piggyBtn->gameObject->rectTransform());
        host.StepSeconds(0.5);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(bank().isShown());
    }
};

TEST_F(PiggyTest, TheBankBreaksOnlyWhenFull) {
    // 499 is one coin short of a full bank, so the break button must not request an ad.
    for (int coins : {499, 500}) {
        SCOPED_TRACE(coins);
        OpenBank(coins);
        const bool full = coins == 500;
        HeldAds* ads = Ads();
        EXPECT_EQ(bank().pigFull->activeSelf(), full);
        EXPECT_EQ(bank().pigNotFull->activeSelf(), !full);
        EXPECT_EQ(bank().txtFull->activeSelf(), full);
        // The full and the unfinished bank have separate count labels, and just the matching one
        // may be active.
        eng::Text* count = full ? bank().txtNowCoin1.get() : bank().txtNowCoin2.get();
        EXPECT_EQ(count->text, std::to_string(coins));
        EXPECT_TRUE(count->gameObject->activeSelf());
        EXPECT_FALSE((full ? bank().txtNowCoin2 : bank().txtNowCoin1)->gameObject->activeSelf());
        bank().btnBreak->onClick.Invoke();
        EXPECT_EQ(ads->requests, full ? 1 : 0);
        if (full) {
            EXPECT_EQ(BaseAdsManager::rewardType, BaseAdsManager::RewardType::GetCoin);
        }
    }
}

TEST_F(PiggyTest, CollectingPaysFiveHundredOnceAndOnlyCollectingCloses) {
    OpenBank(500);
    HeldAds* ads = Ads();
    bank().btnBreak->onClick.Invoke();
    // A copy of the callback, so the test can deliver the same reward again later, whatever the
    // manager does with its own.
    auto paid = ads->rewardCallback;
    paid();
    host.StepFrames(1);
    EXPECT_FALSE(bank().isShown());
    ASSERT_TRUE(reward().isShown());
    PiggyShow& show = *reward().show;
    host.StepSeconds(1.0);
    EXPECT_TRUE(show.pig->gameObject->activeSelf()) << "still shaking";
    EXPECT_FALSE(reward().btnCollect->gameObject->activeSelf());
    paid();  // the same reward again: the show starts over
    // Two seconds after the first reward the pig is still there, which shows that the second one
    // restarted the show. At 1.6 s after the restart it is gone, so the shaking lasts between 1.0
    // and 1.6 s.
    host.StepSeconds(1.0);
    EXPECT_TRUE(show.pig->gameObject->activeSelf());
    host.StepSeconds(0.6);
    EXPECT_FALSE(show.pig->gameObject->activeSelf());
    EXPECT_TRUE(show.coin->gameObject->activeSelf());
    EXPECT_TRUE(show.txtCoin->gameObject->activeSelf());
    ASSERT_TRUE(reward().btnCollect->gameObject->activeSelf());

    host.KeyPress(eng::KeyCode::Escape);
    host.StepSeconds(0.3);
    EXPECT_TRUE(reward().isShown()) << "the back key does not close it";

    reward().btnCollect->onClick.Invoke();
    // The second click must add nothing: 1000 + 500 is 1500, and paying twice would give 2000.
    reward().btnCollect->onClick.Invoke();
    EXPECT_FALSE(reward().isShown());
    const UserData saved = UserData::LoadData();
    EXPECT_EQ(saved.coin, 1500);
    EXPECT_EQ(saved.piggyCoin, 0);
    paid();  // a late reward opens an empty bank: nothing
    EXPECT_FALSE(reward().isShown());
    // Gives the coin bar time to count up to the new balance.
    host.StepSeconds(2);
    EXPECT_EQ(bars().coinCountText->text, "1500");
    EXPECT_TRUE(main->homePanel->piggyContent1->activeSelf()) << "the home shows the emptied bank";
    EXPECT_EQ(main->homePanel->piggyText->text, "0");
}

TEST_F(PiggyTest, CloseHidesTheBankAndTheBackKeyDoesToo) {
    OpenBank(120);
    bank().btnClose->onClick.Invoke();
    EXPECT_FALSE(bank().isShown());
    // Opening the bank again also shows that closing it leaves the home button working.
    Tap(main->homePanel->piggyBtn->gameObject->rectTransform());
    host.StepSeconds(0.5);
    ASSERT_TRUE(bank().isShown());
    host.KeyPress(eng::KeyCode::Escape);
    host.StepSeconds(0.3);
    EXPECT_FALSE(bank().isShown());
}

}  // namespace
