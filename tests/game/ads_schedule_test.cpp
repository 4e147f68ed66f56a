/*
 * Checks when the manager may show each kind of ad: interstitials by a play-time interval,
 * interstitials and banners by level or minutes played, app-open ads at start-up and on resume,
 * and banners by scene. Settings are changed before StartManager, which creates a manager that has
 * taken them in. Tests then step time or write the timer, level and play time directly, ask for an
 * ad, and look at what the simulated network is showing.
 */
#include "ads_fixture.h"

namespace {
using adstest::AdsTest;
using adsdk::AdFormat;

TEST_F(AdsTest, InterstitialNeedsThirtySecondsOfScaledPlaySinceTheLastFullScreenAd) {
    StartManager();
    manager->ShowInterstitialDirectly();
    ASSERT_TRUE(sdk().IsShowing());
    Step(2);
    EXPECT_EQ(eng::Time::timeScale(), 0);
    EXPECT_TRUE(eng::AudioListener::pause);
    float during = manager->_loopInterstitialTimer;
    // Ends half a second before the ad does, so the timer is compared while time is still stopped.
    // The 60 frames after it carry the ad past its end.
    StepSeconds(sdk().options.adDuration - 0.5);  // real time goes on, play time does not
    EXPECT_EQ(manager->_loopInterstitialTimer, during);
    Step(60);
    ASSERT_FALSE(sdk().IsShowing());
    EXPECT_EQ(eng::Time::timeScale(), 1);
    EXPECT_FALSE(eng::AudioListener::pause);

    // Brings the timer to 29.9, just under the interval of 30, so the first request is refused.
    // Another 0.2 seconds makes it 30.1 and the second one shows.
    StepSeconds(29.9 - manager->_loopInterstitialTimer);
    manager->ShowNormalInterstitial();
    EXPECT_FALSE(sdk().IsShowing());
    StepSeconds(0.2);
    manager->ShowNormalInterstitial();
    EXPECT_EQ(sdk().ShowingFormat(), AdFormat::Interstitial);
    EXPECT_EQ(manager->_loopInterstitialTimer, 0);
}

TEST_F(AdsTest, NoInterstitialBeforeTheNetworkHasStarted) {
    manager = CreateManager();
    // A value that would pass any interval used here, so only the timer not having been started
    // can hold the ad back. The first frame then starts it from near zero.
    manager->_loopInterstitialTimer = 1000;
    manager->ShowNormalInterstitial();  // LoopInterstitialCD is still 0, but the timer is not running
    Step(1);
    EXPECT_TRUE(manager->_startLoopInterstitialAds);
    EXPECT_LT(manager->_loopInterstitialTimer, 0.1f);
}

TEST_F(AdsTest, TheTimerMustPassTheIntervalStrictly) {
    StartManager();
    // Exactly 30 is refused and 30.001 is accepted, so the comparison is greater than, not greater
    // or equal.
    manager->_loopInterstitialTimer = manager->LoopInterstitialCD;
    ASSERT_EQ(manager->LoopInterstitialCD, 30);
    manager->ShowNormalInterstitial();
    EXPECT_FALSE(sdk().IsShowing());
    manager->_loopInterstitialTimer += 0.001f;
    manager->ShowNormalInterstitial();
    EXPECT_TRUE(sdk().IsShowing());
}

TEST_F(AdsTest, NewPlayerIntervalEndsAtTheSecondLevelAndRestartsTheTimer) {
    setting().preinstalledSp = true;
    StartManager();
    EXPECT_EQ(manager->LoopInterstitialCD, 90);
    StepSeconds(10);
    // INTER_SECOND is 15 by default, so level 14 keeps the interval of 90 and leaves the timer
    // running past 10. Level 15 switches to 30 and restarts the timer, so play time gathered under
    // the long interval does not count towards the short one.
    manager->SetCurrentLevel(14);
    Step(1);
    EXPECT_EQ(manager->LoopInterstitialCD, 90);
    EXPECT_GT(manager->_loopInterstitialTimer, 10);
    manager->SetCurrentLevel(15);
    Step(1);
    EXPECT_EQ(manager->LoopInterstitialCD, 30);
    EXPECT_LT(manager->_loopInterstitialTimer, 0.02f);
}

TEST_F(AdsTest, ARemoteIntervalChangeRestartsTheTimer) {
    StartManager();
    StepSeconds(20);
    analytics.remote["INTER_ADS"] = "25";
    // Calls the manager's listener by hand, as the analytics side would after fetching values. The
    // new interval and the restarted timer are checked one frame later.
    analytics.updateListeners.at(0)();
    Step(1);
    EXPECT_EQ(manager->LoopInterstitialCD, 25);
    EXPECT_LT(manager->_loopInterstitialTimer, 0.02f);
}

// One row of the gate table. With preinstalled set, adsStartModel picks the measure: false
// compares curLevel with the start levels, true reads those same numbers as minutes and compares
// them with gameTime in seconds. Without preinstalled neither gate applies.
struct GateCase {
    const char* name;
    bool preinstalled;
    bool adsStartModel;
    int curLevel;
    float gameTime;
    bool interstitial;  // interstitialAdsStartLevel 5
    bool banner;        // bannerAdsStartLevel 6
};

class AdsGateTest : public AdsTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(AdsGateTest, InterstitialAndBannerGates) {
    const GateCase& c = GetParam();
    setting().preinstalled = c.preinstalled;
    setting().adsStartModel = c.adsStartModel;
    StartManager();
    manager->CurLevel = c.curLevel;
    manager->GameTime = c.gameTime;
    // Just past the interval of 30, so the interval cannot be the reason for a refusal and only
    // the gate decides.
    manager->_loopInterstitialTimer = 31;
    manager->ShowNormalInterstitial();
    EXPECT_EQ(sdk().IsShowing(), c.interstitial);
    manager->ShowBanner();
    EXPECT_EQ(BannerVisible(), c.banner);
    EXPECT_EQ(manager->isOpened, c.banner);
}

INSTANTIATE_TEST_SUITE_P(
    AdsGates, AdsGateTest,
    ::testing::Values(GateCase{"NoGatesWithoutPreinstalled", false, true, 0, 0, true, true},
                      GateCase{"LevelBelowBothGates", true, false, 4, 10000, false, false},
                      GateCase{"LevelAtInterstitialGate", true, false, 5, 0, true, false},
                      GateCase{"LevelAtBannerGate", true, false, 6, 0, true, true},
                      GateCase{"MinutesJustShortOfFive", true, true, 100, 299.9f, false, false},
                      GateCase{"FiveMinutesOfPlay", true, true, 100, 300, true, false},
                      GateCase{"SixMinutesOfPlay", true, true, 0, 360, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsTest, StartUpAppOpenShowsWhenLoadedAndClosesTheOpportunity) {
    StartManager(true);
    EXPECT_EQ(sdk().ShowingFormat(), AdFormat::AppOpen);
    EXPECT_FALSE(manager->canOpenAd);
    EXPECT_TRUE(manager->appopened);
    EXPECT_TRUE(analytics.Has(AdAnalytics::AdAction::Show, AdAnalytics::AdType::Interstitial, "OpenApp"));
    EXPECT_TRUE(LoggedText("App Open Show"));
}

TEST_F(AdsTest, StartUpAppOpenWaitsForItsGateWithPreinstalled) {
    setting().preinstalled = true;
    StartManager(true);
    EXPECT_FALSE(sdk().IsShowing());
    EXPECT_TRUE(manager->canOpenAd);  // the opportunity stays open
    EXPECT_FALSE(manager->appopened);
}

class AdsResumeTest : public AdsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AdsResumeTest, ResumeShowsAnAppOpenAdUnlessPreinstalledSp) {
    bool sp = GetParam();
    setting().preinstalledSp = sp;
    StartManager();
    // Makes sure an app-open ad is loaded before the pause, since without one the preinstalledSp
    // case would pass for the wrong reason.
    ASSERT_TRUE(sdk().IsAppOpenAdReady(manager->openScreenAppId));
    engine.SendApplicationPause(true);
    EXPECT_FALSE(sdk().IsShowing());
    engine.SendApplicationPause(false);
    EXPECT_EQ(sdk().ShowingFormat() == AdFormat::AppOpen, !sp);
    EXPECT_EQ(LoggedText("App Open Show1111"), !sp);
}

INSTANTIATE_TEST_SUITE_P(AdsPreinstalledSp, AdsResumeTest, ::testing::Bool());

TEST_F(AdsTest, BannerShowsInLevelsAndHidesAtHome) {
    // The manager starts outside both named scenes, so the banner is first hidden, then follows
    // each load.
    engine.RegisterScene("boot", [](eng::Scene&) {});
    int home = engine.RegisterScene("Main", [](eng::Scene&) {});
    int level = engine.RegisterScene("SampleScene", [](eng::Scene&) {});
    StartManager();
    EXPECT_FALSE(BannerVisible());
    engine.RequestLoad(level);
    Step(2);
    EXPECT_TRUE(BannerVisible());
    EXPECT_TRUE(LoggedText("Show Banner Success!"));
    engine.RequestLoad(home);
    Step(2);
    EXPECT_FALSE(BannerVisible());
    EXPECT_FALSE(manager->isOpened);
    ASSERT_TRUE(BaseAdsManager::INSTANCE);  // kept across both loads
}

}  // namespace
