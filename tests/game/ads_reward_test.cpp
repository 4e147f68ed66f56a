/*
 * Drives rewarded and interstitial ads through the manager frame by frame and checks what the
 * player earns and what happens to time and sound. A request shows an ad, WatchAd or stepping past
 * its duration ends it, and DeliverRewards has to come before the reward counters are read.
 * Further tests follow the forced interstitial through its countdown, restart and stop, measured
 * in play time, and press the close button on the network's own overlay.
 */
#include "ads_fixture.h"

namespace {
using adstest::AdsTest;
using adsdk::AdFormat;
using RewardType = BaseAdsManager::RewardType;
using Action = AdAnalytics::AdAction;
using AdType = AdAnalytics::AdType;

TEST_F(AdsTest, AWatchedRewardedAdRunsTheCallbackOnTheMainThreadWithTimeStopped) {
    StartManager();
    ASSERT_TRUE(manager->RewardedAdsIsReady());
    std::thread::id ranOn;
    // Seeded well above zero, so the later check below 0.1 proves that the timer was restarted and
    // did not merely stand still.
    manager->_loopInterstitialTimer = 20;
    BaseAdsManager::INSTANCE->ShowRewardAds(RewardType::GetMove, [&] {
        ++rewards[0];
        ranOn = std::this_thread::get_id();
    });
    EXPECT_TRUE(LoggedText("Reward is Loaded? :True GetMove"));
    EXPECT_TRUE(LoggedText("Show reward ads success!GetMove"));
    Step(2);
    EXPECT_EQ(eng::Time::timeScale(), 0);
    EXPECT_TRUE(analytics.Has(Action::Show, AdType::RewardedVideo, "GetMove"));
    StepSeconds(sdk().options.adDuration);
    DeliverRewards();
    EXPECT_EQ(rewards[0], 1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_EQ(BaseAdsManager::rewardType, RewardType::Null);
    EXPECT_LT(manager->_loopInterstitialTimer, 0.1f);
    EXPECT_EQ(eng::Time::timeScale(), 1);

    // rewardType is already Null here, so the call reports no placement and the counter has to
    // stay at 1.
    manager->ProcessGetReward(BaseAdsManager::rewardType);  // a duplicate report queues nothing
    DeliverRewards();
    EXPECT_EQ(rewards[0], 1);
    StepSeconds(sdk().options.loadLatency + 0.1);
    EXPECT_TRUE(manager->RewardedAdsIsReady());  // the next one is loaded
}

TEST_F(AdsTest, ASecondRequestBeforeTheRewardReplacesTheFirstCallback) {
    StartManager();
    manager->ShowRewardAds(RewardType::GetLive, [&] { ++rewards[0]; });
    // No frame runs between the two requests, so the first ad has not ended and one reward is due.
    // It goes to the later callback.
    manager->ShowRewardAds(RewardType::GetCoin, [&] { ++rewards[1]; });
    WatchAd();
    DeliverRewards();
    Step(10);
    EXPECT_EQ(rewards[0], 0);
    EXPECT_EQ(rewards[1], 1);
}

TEST_F(AdsTest, ClosingARewardedAdEarlyEarnsNothing) {
    StartManager();
    manager->ShowRewardAds(RewardType::UnLock, [&] { ++rewards[0]; });
    StepSeconds(sdk().options.adDuration - 1);
    sdk().CloseAd();
    Step(1);
    DeliverRewards();
    EXPECT_EQ(rewards[0], 0);
    EXPECT_EQ(BaseAdsManager::rewardType, RewardType::UnLock);  // kept until the next request
    EXPECT_EQ(eng::Time::timeScale(), 1);
    EXPECT_FALSE(eng::AudioListener::pause);
}

TEST_F(AdsTest, NoLoadedRewardedAdMeansNoAdAndNoCallback) {
    // A fail rate of 1 has to be in place before StartManager, because rewarded ads are already
    // loaded by the time that returns.
    sdk().options.failRate[static_cast<size_t>(AdFormat::Rewarded)] = 1;
    StartManager();
    manager->ShowRewardAds(RewardType::GetLive, [&] { ++rewards[0]; });
    EXPECT_FALSE(sdk().IsShowing());
    EXPECT_TRUE(LoggedText("Reward is Loaded? :False GetLive"));
    DeliverRewards();
    EXPECT_EQ(rewards[0], 0);
}

TEST_F(AdsTest, NoRewardAdNeverSetsUpRewardedAds) {
    setting().noRewardAd = true;
    StartManager();
    StepSeconds(5);
    EXPECT_FALSE(manager->RewardedAdsIsReady());
    // An ad that was requested but failed to load would also look not ready, so the requests
    // themselves are checked.
    for (auto& r : sdk().loadRequests) EXPECT_NE(r.format, AdFormat::Rewarded);
}

TEST_F(AdsTest, InterstitialCloseRestoresTimeAndTellsItsListeners) {
    StartManager();
    int closed = 0;
    manager->onCloseInterstitial.AddListener([&] { ++closed; });
    manager->ShowInterstitialDirectly();
    Step(2);
    EXPECT_EQ(eng::Time::timeScale(), 0);
    EXPECT_TRUE(analytics.Has(Action::Show, AdType::Interstitial, "Interstitial"));
    WatchAd();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(eng::Time::timeScale(), 1);
    EXPECT_TRUE(LoggedText("关闭插页广告"));
    EXPECT_TRUE(sdk().IsInterstitialReady(manager->interstitialAdsAppId));
}

// ---- forced interstitial ----------------------------------------------------------------------

class AdsForceTest : public AdsTest {
protected:
    // The overlay is created after the manager, and one frame passes before uiAds is expected to
    // be set. The assert stops a test whose countdown would have nothing to draw on.
    void SetUp() override {
        StartManager();
        CreateOverlay();
        Step(1);
        ASSERT_TRUE(manager->uiAds);
    }
    // Steps frame by frame until pred holds; the seconds stepped, or -1 after `limit` seconds.
    template <class F>
    double StepUntil(F pred, double limit) {
        // The predicate is tested before each step, so one that already holds gives 0. A limit of
        // 70 means 4200 tests at 60 frames a second, and a predicate that turns true on the very
        // last step still gives -1.
        for (int frame = 0; frame < limit * 60; ++frame) {
            if (pred()) return frame / 60.0;
            Step(1);
        }
        return -1;
    }
};

TEST_F(AdsForceTest, CountdownFromFiveToOneThenTheAdAndTheNextCycle) {
    manager->ShowForceInterstitial();
    EXPECT_TRUE(manager->crunning);
    EXPECT_TRUE(LoggedText("Force Start"));
    double visibleAt = StepUntil([&] { return countDownDisplay->activeSelf(); }, 70);
    EXPECT_NEAR(visibleAt, 55, 0.05);
    std::vector<std::string> labels;
    // The predicate also records: it adds the label only when it differs from the last entry, so a
    // whole second of frames showing 5 leaves one "5". StepUntil counts from zero again, hence the
    // added visibleAt.
    double adAt = visibleAt + StepUntil([&] {
        if (labels.empty() || labels.back() != countDownLabel->text) labels.push_back(countDownLabel->text);
        return sdk().IsShowing();
    }, 10);
    EXPECT_NEAR(adAt, 59.9, 0.05);
    EXPECT_EQ(labels, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
    EXPECT_GT(countDownFill->fillAmount(), 0.95f);
    EXPECT_EQ(sdk().ShowingFormat(), AdFormat::Interstitial);
    EXPECT_FALSE(countDownDisplay->activeSelf());
    EXPECT_TRUE(manager->crunning);  // restarted at once
    EXPECT_TRUE(manager->resetforce);
}

TEST_F(AdsForceTest, ARewardedRequestDuringTheCountdownHidesItAndRestartsTheCycle) {
    manager->ShowForceInterstitial();
    // The countdown appears at 55 seconds, so 56 is one second into it.
    StepSeconds(56);
    ASSERT_TRUE(countDownDisplay->activeSelf());
    double requestedAt = eng::Time::timeAsDouble();
    manager->ShowRewardAds(RewardType::GetCoin, [&] { ++rewards[0]; });
    EXPECT_FALSE(countDownDisplay->activeSelf());
    EXPECT_TRUE(manager->crunning);
    WatchAd();
    DeliverRewards();
    EXPECT_EQ(rewards[0], 1);
    // A timeout returns -1, which this tells apart from a countdown that came back at the wrong
    // moment.
    ASSERT_GE(StepUntil([&] { return countDownDisplay->activeSelf(); }, 70), 0);
    EXPECT_NEAR(eng::Time::timeAsDouble() - requestedAt, 55, 0.05);  // counted in play time from the request
}

TEST_F(AdsForceTest, StopEndsTheCycle) {
    manager->ShowForceInterstitial();
    // At 57 seconds the countdown is up and the ad is due near 59.9, so the five seconds stepped
    // after the stop would have reached it.
    StepSeconds(57);
    manager->StopForceInterstitial();
    EXPECT_FALSE(countDownDisplay->activeSelf());
    EXPECT_FALSE(manager->crunning);
    EXPECT_FALSE(manager->resetforce);
    StepSeconds(5);
    EXPECT_FALSE(sdk().IsShowing());
    manager->ShowRewardAds(RewardType::GetCoin, [] {});
    EXPECT_FALSE(manager->crunning);  // a reward request does not restart a stopped cycle
}

}  // namespace

namespace {
using adstest::AdsTest;

TEST_F(AdsTest, TheOverlayShowsTheRewardedCountdownAndItsCloseButtonForfeitsTheReward) {
    StartManager();
    manager->ShowRewardAds(BaseAdsManager::RewardType::GetProp, [&] { ++rewards[0]; });
    Step(1);
    auto& overlay = adsdk::AdOverlay::Ensure();
    ASSERT_TRUE(overlay.fullScreen);
    EXPECT_TRUE(overlay.fullScreen->activeSelf());
    EXPECT_EQ(overlay.countdown->text, "Reward in 5");
    StepSeconds(2);
    EXPECT_EQ(overlay.countdown->text, "Reward in 3");
    // Goes through the button's click event instead of calling CloseAd, so the link from button to
    // network is covered too.
    overlay.closeButton->onClick.Invoke();
    Step(1);
    DeliverRewards();
    EXPECT_FALSE(overlay.fullScreen->activeSelf());
    EXPECT_EQ(rewards[0], 0);
}

}  // namespace
