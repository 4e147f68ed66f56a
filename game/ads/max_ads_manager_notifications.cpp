// MAXAdsManager: setting up each ad format and handling the network's notifications.
#include <cmath>

#include "ads/ads_debug_view.h"
#include "ads/max_ads_manager.h"
#include "ads/threaded_callback.h"
#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/scene_manager.h"

using Action = AdAnalytics::AdAction;
using AdType = AdAnalytics::AdType;
using adsdk::AdInfo;
using adsdk::ErrorInfo;
using Id = const std::string&;

namespace {
constexpr int kMaxRetryExponent = 6;
constexpr float kLandscapeBannerWidth = 640;

// Fits a handler without parameters to an event that passes some. The argument types cannot be
// deduced, so each call spells them out to match the event. The reference is tested at every call,
// so an event that arrives after the manager is gone does nothing.
template <class... Args>
auto Bind(eng::Ref<MAXAdsManager> self, void (MAXAdsManager::*handler)()) {
    return [self, handler](Args...) {
        if (MAXAdsManager* m = self.get()) (m->*handler)();
    };
}

bool IsLandscape() {
    // A square screen counts as portrait. The size is read when the banner is set up, so a later
    // rotation does not change that choice.
    const eng::Vector2 size = eng::Engine::Get().screenSize;
    return size.x > size.y;
}
}  // namespace

// ---- loads and retries --------------------------------------------------------------------------

void MAXAdsManager::LoadInterstitial() { Sdk().LoadInterstitial(interstitialAdsAppId); }
void MAXAdsManager::LoadRewardedAd() { Sdk().LoadRewardedAd(rewardedAppId); }

// One counter for both formats: 2, 4, 8 ... 64 s, then 64 s for every further failure.
void MAXAdsManager::RetryLoad(const char* name, void (MAXAdsManager::*load)()) {
    // Raised before the power is taken, so the first failure waits 2 s, not 1. An interstitial
    // failure followed by a rewarded one waits 2 s and then 4 s, and a successful load of either
    // sets the counter back to 0.
    retryAttempt += 1;
    float delay = static_cast<float>(std::pow(2.0, std::min(kMaxRetryExponent, retryAttempt)));
    Invoke(name, delay, [this, load] { (this->*load)(); });
}

// ---- set-up -------------------------------------------------------------------------------------

void MAXAdsManager::InitialOpenAppAds() {
    adsdk::AdFormatEvents& e = Sdk().AppOpenEvents;
    eng::Ref<MAXAdsManager> self = this;
    e.OnAdLoadedEvent += Bind<Id, const AdInfo&>(self, &MAXAdsManager::OnAppOpenLoadedEvent);
    e.OnAdLoadFailedEvent += Bind<Id, const ErrorInfo&>(self, &MAXAdsManager::OnAppOpenLoadFailedEvent);
    e.OnAdHiddenEvent += Bind<Id, const AdInfo&>(self, &MAXAdsManager::OnAppOpenDismissedEvent);
    e.OnAdDisplayedEvent += Bind<Id, const AdInfo&>(self, &MAXAdsManager::OnAppOpenDisplayedEvent);
    // Loading comes after subscribing, here and in the two set-ups below, so the first result
    // always has a handler. For this format the loaded event is also what shows the launch ad.
    Sdk().LoadAppOpenAd(openScreenAppId);
}

void MAXAdsManager::InitializeInterstitialAds() {
    adsdk::AdFormatEvents& e = Sdk().InterstitialEvents;
    eng::Ref<MAXAdsManager> self = this;
    e.OnAdLoadedEvent += Bind<Id, const AdInfo&>(self, &MAXAdsManager::OnInterstitialLoadedEvent);
    // Written out instead of using Bind because the handler needs the error.
    e.OnAdLoadFailedEvent += [self](Id, const ErrorInfo& error) {
        if (MAXAdsManager* m = self.get()) m->OnInterstitialFailedEvent(error);
    };
    e.OnAdDisplayedEvent += Bind<Id, const AdInfo&>(self, &MAXAdsManager::OnInterstitialDisplayedEvent);
    e.OnAdClickedEvent += Bind<Id, const AdInfo&>(self, &MAXAdsManager::OnInterstitialClickedEvent);
    e.OnAdHiddenEvent += Bind<Id, const AdInfo&>(self, &MAXAdsManager::OnInterstitialDismissedEvent);
    e.OnAdDisplayFailedEvent += [self](Id, const ErrorInfo& error, const AdInfo&) {
        if (MAXAdsManager* m = self.get()) m->InterstitialFailedToDisplayEvent(error);
    };
    LoadInterstitial();
}

void MAXAdsManager::InitializeRewardedAds() {
    adsdk::AdFormatEvents& e = Sdk().RewardedEvents;
    eng::Ref<MAXAdsManager> self = this;
    e.OnAdLoadedEvent += Bind<Id, const AdInfo&>(self, &MAXAdsManager::OnRewardedAdLoadedEvent);
    e.OnAdLoadFailedEvent += Bind<Id, const ErrorInfo&>(self, &MAXAdsManager::OnRewardedAdLoadFailedEvent);
    e.OnAdDisplayedEvent += Bind<Id, const AdInfo&>(self, &MAXAdsManager::OnRewardedAdDisplayedEvent);
    e.OnAdClickedEvent += Bind<Id, const AdInfo&>(self, &MAXAdsManager::OnRewardedAdClickedEvent);
    // The handler is empty; the revenue is reported by the one SubscribeAdRevenue adds to the same
    // event.
    e.OnAdRevenuePaidEvent += Bind<Id, const AdInfo&>(self, &MAXAdsManager::OnRewardedAdRevenuePaidEvent);
    e.OnAdHiddenEvent += Bind<Id, const AdInfo&>(self, &MAXAdsManager::OnRewardedAdHiddenEvent);
    e.OnAdDisplayFailedEvent += Bind<Id, const ErrorInfo&, const AdInfo&>(self, &MAXAdsManager::OnRewardedAdFailedToDisplayEvent);
    // Arrives on the network's thread: it only queues, with the ad it is for; the reward is paid on
    // the main thread, so the claims, rewardType and the timer are never touched from two threads.
    e.OnAdReceivedRewardEvent += [self](Id, const AdInfo& info) {
        // The number is copied out because info is only a reference, while the queued callback
        // runs after this handler has returned.
        uint64_t impression = info.impressionId;
        // Two hand-offs follow: Update runs this callback, PayReward finds the claim and queues
        // the player's own callback, and a later drain runs that.
        ThreadedCallback::AddCallback([self, impression] {
            if (MAXAdsManager* m = self.get()) m->PayReward(impression);
        });
    };
    LoadRewardedAd();
}

void MAXAdsManager::InitializeBannerAds() {
    adsdk::MediationSdk& sdk = Sdk();
    sdk.CreateBanner(bannerAppid, AdsInfoSetting->topBanner ? adsdk::BannerPosition::TopCenter
                                                            : adsdk::BannerPosition::BottomCenter);
    sdk.SetBannerBackgroundColor(bannerAppid, eng::Color::black());
    // In landscape the banner gets a fixed width, and the clear colour takes the place of the
    // black set above.
    if (IsLandscape()) {
        sdk.SetBannerWidth(bannerAppid, kLandscapeBannerWidth);
        sdk.SetBannerBackgroundColor(bannerAppid, eng::Color::clear());
    }
    adsdk::AdFormatEvents& e = sdk.BannerEvents;
    eng::Ref<MAXAdsManager> self = this;
    e.OnAdLoadedEvent += Bind<Id, const AdInfo&>(self, &MAXAdsManager::OnBannerAdLoadedEvent);
    e.OnAdLoadFailedEvent += [self](Id id, const ErrorInfo&) {
        if (MAXAdsManager* m = self.get()) m->OnBannerAdLoadFailedEvent(id);
    };
    e.OnAdClickedEvent += Bind<Id, const AdInfo&>(self, &MAXAdsManager::OnBannerAdClickedEvent);
    e.OnAdRevenuePaidEvent += Bind<Id, const AdInfo&>(self, &MAXAdsManager::OnBannerAdRevenuePaidEvent);
    e.OnAdExpandedEvent += Bind<Id, const AdInfo&>(self, &MAXAdsManager::OnBannerAdExpandedEvent);
    e.OnAdCollapsedEvent += Bind<Id, const AdInfo&>(self, &MAXAdsManager::OnBannerAdCollapsedEvent);
    // Goes straight to the SDK, so isOpened and the close button stay as they are. The banner
    // remains hidden until ShowBanner, which OnSceneLoaded calls for scenes other than "Main".
    sdk.HideBanner(bannerAppid);
    // Added after the banner has been created, so a scene change cannot ask for one that does not
    // exist yet. The test on zero keeps it to one listener.
    if (!sceneLoadedListener_)
        sceneLoadedListener_ = eng::SceneManager::AddSceneLoadedListener([self](eng::Scene& scene) {
            if (MAXAdsManager* m = self.get()) m->OnSceneLoaded(scene.name);
        });
    eng::Debug::Log("InitializeBannerAds Success!");
}

// ---- app-open -----------------------------------------------------------------------------------

void MAXAdsManager::OnAppOpenLoadedEvent() { ShowAdIfReady(); }
// Same type and placement as the show reported by ShowAdIfReady, so app-open shows and failures
// are counted together.
void MAXAdsManager::OnAppOpenLoadFailedEvent() { Report(Action::FailedShow, AdType::Interstitial, "OpenApp"); }
// Game time and sound stay stopped until the dismissed event calls ResetTime; the interstitial and
// rewarded handlers pair up in the same way.
void MAXAdsManager::OnAppOpenDisplayedEvent() { StopTime(); }

void MAXAdsManager::OnAppOpenDismissedEvent() {
    ResetTime();
    // The loaded event calls ShowAdIfReady again, but canOpenAd is false after a show, so the new
    // ad is held until the player comes back to the app.
    Sdk().LoadAppOpenAd(openScreenAppId);
}

// ---- interstitial -------------------------------------------------------------------------------

void MAXAdsManager::OnInterstitialLoadedEvent() {
    eng::Debug::Log("开始加载插页广告");
    // Also shortens the next wait for a rewarded load, since both formats share the counter.
    retryAttempt = 0;
}

void MAXAdsManager::OnInterstitialFailedEvent(const ErrorInfo& error) {
    eng::Debug::Log("加载插页广告失败" + error.Message);
    // The retry is delayed because the load itself failed. A failed display, handled below, loads
    // again at once.
    RetryLoad("LoadInterstitial", &MAXAdsManager::LoadInterstitial);
    Report(Action::FailedShow, AdType::Interstitial, "Interstitial");
}

void MAXAdsManager::OnInterstitialDisplayedEvent() {
    StopTime();
    // Reported once the ad is on screen, because a call to ShowInterstitial does not guarantee a
    // display.
    Report(Action::Show, AdType::Interstitial, "Interstitial");
}

void MAXAdsManager::OnInterstitialClickedEvent() { Report(Action::Clicked, AdType::Interstitial, "Interstitial"); }

void MAXAdsManager::InterstitialFailedToDisplayEvent(const ErrorInfo& error) {
    eng::Debug::Log(std::string("播放插页广告失败") + ErrorInfo::Name(error.Code));
    // No ResetTime is needed, since only the displayed event stops time.
    LoadInterstitial();
    Report(Action::FailedShow, AdType::Interstitial, "Interstitial");
}

void MAXAdsManager::OnInterstitialDismissedEvent() {
    eng::Debug::Log("关闭插页广告");
    // Time and sound are restored and the next load is started before the close event, so its
    // listeners run in a game that is moving again.
    ResetTime();
    LoadInterstitial();
    InvokeCloseInterstitial();
}

// ---- rewarded -----------------------------------------------------------------------------------

void MAXAdsManager::OnRewardedAdLoadedEvent() { retryAttempt = 0; }
void MAXAdsManager::OnRewardedAdLoadFailedEvent() { RetryLoad("LoadRewardedAd", &MAXAdsManager::LoadRewardedAd); }

void MAXAdsManager::OnRewardedAdDisplayedEvent() {
    StopTime();
    // The placement is the name of the current rewardType: a request for Revive is reported as
    // "Revive".
    Report(Action::Show, AdType::RewardedVideo, GetGAPlacementByRewardType());
}

void MAXAdsManager::OnRewardedAdFailedToDisplayEvent() {
    // Starts a new load at once and leaves the shared retry counter unchanged.
    LoadRewardedAd();
    Report(Action::FailedShow, AdType::RewardedVideo, GetGAPlacementByRewardType());
}

void MAXAdsManager::OnRewardedAdClickedEvent() {
    // Once the latest request has been paid, PayReward has set rewardType to Null, so a click
    // after that is reported under "Null".
    Report(Action::Clicked, AdType::RewardedVideo, GetGAPlacementByRewardType());
}

void MAXAdsManager::OnRewardedAdHiddenEvent() {
    // Closing the ad pays nothing. The reward comes through its own event, which may arrive after
    // this one, so the claim is left in place.
    ResetTime();
    LoadRewardedAd();
}

// ---- banner -------------------------------------------------------------------------------------

void MAXAdsManager::OnBannerAdLoadedEvent() { Report(Action::Show, AdType::Banner, "Banner"); }

void MAXAdsManager::OnBannerAdLoadFailedEvent(const std::string& adUnitId) {
    eng::Debug::Log("Load Banner Failed! " + adUnitId);
    Report(Action::FailedShow, AdType::Banner, "Banner");
}

void MAXAdsManager::OnBannerAdClickedEvent() { Report(Action::Clicked, AdType::Banner, "Banner"); }
// Only the debug view is told here; the amount goes to analytics through SubscribeAdRevenue.
void MAXAdsManager::OnBannerAdRevenuePaidEvent() { AdsDebugView::Current().SetBannerTime(); }
