/*
 * Checks how the ads manager and its buttons follow the simulated network: retries after failed
 * loads, consent, banner set-up and the times at which buttons open. A test sets the network's
 * latency and failure rates, creates the manager, then steps the engine's clock and reads what the
 * network recorded or the button shows. Options that shape the first loads have to be set before
 * the manager starts, because starting it sends those requests. Waits are mostly checked from both
 * sides, just before and just after the moment something is due.
 */
#include <cmath>

#include "ads/banner.h"
#include "ads/reward_ready.h"
#include "ads/rewarded_ads_button_self_check.h"
#include "ads_fixture.h"

namespace {
using adstest::AdsTest;
using adsdk::AdFormat;

// Time from each interstitial load failure to the next interstitial load request.
class AdsRetryTest : public AdsTest {
protected:
    // Interstitial loads fail at rate 1 and without latency, so the time between requests is the
    // manager's own waiting. The other formats keep the rate of 0 set by the base class.
    void SetUp() override {
        sdk().options.loadLatency = 0;
        sdk().options.failRate[static_cast<size_t>(AdFormat::Interstitial)] = 1;
        sdk().InterstitialEvents.OnAdLoadFailedEvent += [this](const std::string&, const adsdk::ErrorInfo&) {
            failures.push_back(Now());
        };
    }
    // Unscaled time, so that a changed time scale could not distort the measured waits.
    double Now() const { return eng::Clock::ToSeconds(engine.clock.unscaledTime); }
    // Pairs each failure with the first interstitial request strictly after it, relying on
    // loadRequests being in order of time. A request made at the very moment of the failure is not
    // taken for the retry, and a failure still waiting for its retry adds no entry.
    std::vector<double> Delays() {
        std::vector<double> out;
        for (double f : failures)
            for (auto& r : sdk().loadRequests)
                if (r.format == AdFormat::Interstitial && r.time > f) {
                    // Rounding to hundredths removes floating-point noise, so the waits can be
                    // compared as whole seconds.
                    out.push_back(std::round((r.time - f) * 100) / 100);
                    break;
                }
        return out;
    }
    std::vector<double> failures;
};

TEST_F(AdsRetryTest, SevenFailuresWaitTwoToSixtyFourSeconds) {
    // A rewarded load that succeeds resets the counter, as the next test shows, which would cut
    // the doubling short.
    setting().noRewardAd = true;
    StartManager();
    // The seven waits add up to 190 s, with one more to see the last retry. The wait doubles up to
    // 64 and then stays there.
    StepSeconds(2 + 4 + 8 + 16 + 32 + 64 + 64 + 1);
    std::vector<double> delays = Delays();
    // Cuts off waits beyond the seventh but doesn't pad, so too few retries still fail the
    // comparison.
    delays.resize(std::min<size_t>(delays.size(), 7));
    EXPECT_EQ(delays, (std::vector<double>{2, 4, 8, 16, 32, 64, 64}));
    EXPECT_TRUE(LoggedText("加载插页广告失败No Fill"));
    EXPECT_TRUE(analytics.Has(AdAnalytics::AdAction::FailedShow, AdAnalytics::AdType::Interstitial, "Interstitial"));
}

TEST_F(AdsRetryTest, ARewardedLoadResetsTheSharedCounter) {
    StartManager();
    StepSeconds(2 + 4 + 8 + 1);
    ASSERT_GE(manager->retryAttempt, 3);
    // The index of the next failure to come, the first one after the reset.
    size_t before = failures.size();
    manager->ShowRewardAds(BaseAdsManager::RewardType::Test, [] {});
    WatchAd();  // closing loads the next rewarded ad, which succeeds
    EXPECT_EQ(manager->retryAttempt, 0);
    // The retry already under way keeps its long wait; once it fails, its successor has to follow
    // after 2 s. The margin covers both.
    StepSeconds(64 + 3);
    // Delays() has an entry for that failure only if another request followed, so a further
    // failure is needed before indexing.
    ASSERT_GT(failures.size(), before + 1);
    std::vector<double> delays = Delays();
    EXPECT_EQ(delays[before], 2);
}

struct ConsentCase {
    int stored;  // -1: never asked
    bool consent;
};

TEST_F(AdsTest, ConsentFromThePreference) {
    // Of the four cases just a stored 2 refuses consent; a preference that was never written
    // counts as consent.
    for (ConsentCase c : {ConsentCase{-1, true}, ConsentCase{0, true}, ConsentCase{1, true}, ConsentCase{2, false}}) {
        SCOPED_TRACE(c.stored);
        if (c.stored >= 0) eng::Prefs::SetInt("Consent", c.stored);
        // Set to true beforehand so that clearing it is visible: a stored 1 clears it, the other
        // three leave it true.
        sdk().SetIsAgeRestrictedUser(true);
        // Forgets the previous round's manager, so that the new one takes its place and reads the
        // preference just stored.
        BaseAdsManager::INSTANCE = nullptr;
        manager = CreateManager();  // its creation tells the network
        EXPECT_EQ(sdk().HasUserConsent(), c.consent);
        EXPECT_EQ(sdk().IsAgeRestrictedUser(), c.stored != 1);
    }
}

TEST_F(AdsTest, TheSdkKeyComesFromConfigurationAndIsNeverLogged) {
    const std::string key = "k3y-for-test-only";
    ::setenv("LINKHOME_ADS_SDK_KEY", key.c_str(), 1);
    // The variable has to be set before this and can be removed afterwards, as the key is read
    // during start-up.
    StartManager();
    ::unsetenv("LINKHOME_ADS_SDK_KEY");
    EXPECT_TRUE(sdk().HasSdkKey());
    EXPECT_TRUE(sdk().IsInitialized());
    EXPECT_TRUE(LoggedText("applovin SDK Init Success!"));
    // A substring search, so a key buried in a longer message is found too.
    for (auto& m : log) EXPECT_EQ(m.text.find(key), std::string::npos) << m.text;
}

TEST_F(AdsTest, BannerSetUpFollowsOrientationAndPosition) {
    struct Case {
        eng::Vector2 screen;
        bool top;
        float width;
        eng::Color background;
        adsdk::BannerPosition position;
    };
    const Case cases[] = {
        {{1080, 1920}, false, 0, eng::Color::black(), adsdk::BannerPosition::BottomCenter},
        {{1920, 1080}, true, 640, eng::Color::clear(), adsdk::BannerPosition::TopCenter},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        eng::Engine fresh;  // one network per round
        fresh.screenSize = c.screen;
        BaseAdsManager::INSTANCE = nullptr;
        setting().topBanner = c.top;
        auto* m = eng::GameObject::Create("AdsManager")->AddComponent<MAXAdsManager>();
        // One frame lets the manager start and create its banner, which stays hidden until it is
        // asked for.
        fresh.Frame(1.0 / 60);
        const auto* banner = adsdk::MediationSdk::Get().FindBanner(m->bannerAppid);
        ASSERT_NE(banner, nullptr);
        EXPECT_EQ(banner->width, c.width);
        // Alpha alone tells the two apart: black is opaque at 1, clear is 0.
        EXPECT_EQ(banner->background.a, c.background.a);
        EXPECT_EQ(banner->position, c.position);
        EXPECT_FALSE(banner->visible);
    }
}

TEST_F(AdsTest, BannerBackdropSize) {
    EXPECT_EQ(Banner::SizeFor(1080).x, 1720);
    EXPECT_EQ(Banner::SizeFor(1080).y, 193);  // 168.75 truncated, plus 25
    auto* go = eng::GameObject::Create("Banner", nullptr, true);
    go->AddComponent<Banner>();
    Step(1);
    EXPECT_EQ(go->rectTransform()->sizeDelta.x, 1720);
    // The backdrop has to end up in the persistent scene to outlive a change of scene.
    EXPECT_EQ(go->scene(), &engine.persistentScene());
}

TEST_F(AdsTest, BannerCloseButtonHidesTheBannerForBannerAdsSeconds) {
    setting().preinstalledSp = true;
    StartManager();
    UIAds* ui = CreateOverlay();
    Step(1);
    eng::GameObject* button = ui->bannerHideBtn->gameObject;
    EXPECT_FALSE(button->activeSelf());
    manager->ShowBanner();
    EXPECT_TRUE(BannerVisible());
    EXPECT_TRUE(button->activeSelf());
    BaseAdsManager::BANNER_ADS = 10;
    ui->bannerHideBtn->onClick.Invoke();
    EXPECT_FALSE(BannerVisible());
    EXPECT_FALSE(button->activeSelf());
    EXPECT_TRUE(manager->isOpened);  // the close button does not change it
    // 9.9 s and then 0.2 s more bracket the 10 s set above, so a return that is too early or too
    // late fails.
    StepSeconds(9.9);
    EXPECT_FALSE(BannerVisible());
    StepSeconds(0.2);
    EXPECT_TRUE(BannerVisible());
    EXPECT_TRUE(button->activeSelf());
}

TEST_F(AdsTest, RewardReadyStaysDisabledForItsFirstNinetyFrames) {
    StartManager();
    // The ad is ready from the outset, so nothing but the frame count can keep the button
    // disabled.
    ASSERT_TRUE(manager->RewardedAdsIsReady());
    auto* go = eng::GameObject::Create("RewardButton", nullptr, true);
    go->AddComponent<eng::Image>();
    auto* button = go->AddComponent<eng::Button>();
    go->AddComponent<RewardReady>();
    Step(1);  // start, then the first tick
    for (int frame = 2; frame <= 90; ++frame) Step(1);
    EXPECT_FALSE(button->interactable);
    Step(1);  // the 91st tick checks
    EXPECT_TRUE(button->interactable);
}

TEST_F(AdsTest, SelfCheckFollowsTheRewardedAdEveryTwoSeconds) {
    // The checks fall at 0, 2 and 4 s, so a load that ends at 3 s lies between two of them and
    // shows that the button waits for the check.
    sdk().options.loadLatency = 3;
    manager = CreateManager();
    manager->NotShowOpenAd();
    auto* go = eng::GameObject::Create("RewardButton", nullptr, true);
    go->AddComponent<eng::Image>();
    auto* button = go->AddComponent<eng::Button>();
    go->AddComponent<RewardedAdsButtonSelfCheck>();
    Step(1);
    EXPECT_FALSE(button->interactable);
    StepSeconds(3.5);  // loaded at 3 s, seen at the check after 4 s
    EXPECT_FALSE(button->interactable);
    StepSeconds(0.6);
    EXPECT_TRUE(button->interactable);

    // An object without a button gets a log message, not a crash.
    eng::GameObject::Create("Bare")->AddComponent<RewardedAdsButtonSelfCheck>();
    Step(1);
    EXPECT_TRUE(LoggedText("_adButton not detected."));
}

TEST_F(AdsTest, NetworkLoadsAfterItsLatencyAndFailsAtItsRate) {
    auto& net = sdk();
    net.options.loadLatency = 1;
    net.SetSdkKey("x");
    net.InitializeSdk();
    Step(1);
    ASSERT_TRUE(net.IsInitialized());
    // The rates are indexed by ad format: interstitials fail half the time and rewarded ads at
    // every load.
    net.options.failRate = {0, 0.5, 1, 0};
    int failed = 0, loaded = 0;
    net.InterstitialEvents.OnAdLoadFailedEvent += [&](const std::string&, const adsdk::ErrorInfo&) { ++failed; };
    net.InterstitialEvents.OnAdLoadedEvent += [&](const std::string&, const adsdk::AdInfo&) { ++loaded; };
    for (int i = 0; i < 200; ++i) {
        net.LoadInterstitial("unit" + std::to_string(i));
    }
    StepSeconds(0.9);
    EXPECT_EQ(failed + loaded, 0);
    StepSeconds(0.2);
    EXPECT_EQ(failed + loaded, 200);
    // With 200 loads at one half, about 100 fail with a deviation of about 7, so 60 is more than
    // five deviations off and chance won't break the test.
    EXPECT_GT(failed, 60);
    EXPECT_GT(loaded, 60);
    net.LoadRewardedAd("r");
    StepSeconds(1.1);
    EXPECT_FALSE(net.IsRewardedAdReady("r"));
}

}  // namespace
