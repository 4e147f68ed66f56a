#pragma once
// A simulated ad-mediation network with the calls and notifications the game's ads manager uses.
// Loads complete after a latency and fail at a configurable rate; a full-screen ad plays for its
// duration (real time, since the game stops its clock meanwhile) unless it is closed early.
// Notifications are delivered on the main thread at the start of the next frame, except the
// rewarded ad's reward, which leaves from the network's own worker thread.
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/core/math.h"
#include "sdk/ads/ad_format_events.h"
#include "sdk/ads/reward_worker.h"
#include "sdk/ads/simulated_ads_options.h"

namespace adsdk {

enum class BannerPosition { TopCenter, BottomCenter };

class MediationSdk : public eng::EngineSystem {
public:
    MediationSdk();

    // The network of the running engine.
    static MediationSdk& Get();
    static std::string SettingsPath();

    SimulatedAdsOptions options;

    // Start-up.
    void SetHasUserConsent(bool consent) { hasUserConsent_ = consent; }
    void SetIsAgeRestrictedUser(bool restricted) { ageRestricted_ = restricted; }
    bool HasUserConsent() const { return hasUserConsent_; }
    bool IsAgeRestrictedUser() const { return ageRestricted_; }
    void SetSdkKey(const std::string& key) { sdkKey_ = key; }
    bool HasSdkKey() const { return !sdkKey_.empty(); }
    bool IsInitialized() const { return initialized_; }
    void InitializeSdk();
    SdkEvent<> OnSdkInitializedEvent;

    AdFormatEvents AppOpenEvents;
    AdFormatEvents InterstitialEvents;
    AdFormatEvents RewardedEvents;
    AdFormatEvents BannerEvents;

    void LoadAppOpenAd(const std::string& id) { Load(AdFormat::AppOpen, id); }
    bool IsAppOpenAdReady(const std::string& id) const { return IsReady(AdFormat::AppOpen, id); }
    void ShowAppOpenAd(const std::string& id) { Show(AdFormat::AppOpen, id); }
    void LoadInterstitial(const std::string& id) { Load(AdFormat::Interstitial, id); }
    bool IsInterstitialReady(const std::string& id) const { return IsReady(AdFormat::Interstitial, id); }
    void ShowInterstitial(const std::string& id) { Show(AdFormat::Interstitial, id); }
    void LoadRewardedAd(const std::string& id) { Load(AdFormat::Rewarded, id); }
    bool IsRewardedAdReady(const std::string& id) const { return IsReady(AdFormat::Rewarded, id); }
    void ShowRewardedAd(const std::string& id) { Show(AdFormat::Rewarded, id); }

    struct BannerState {
        BannerPosition position = BannerPosition::BottomCenter;
        eng::Color background = eng::Color::black();
        float width = 0;  // 0: the screen's width
        bool visible = false;
    };
    void CreateBanner(const std::string& id, BannerPosition position);
    void SetBannerBackgroundColor(const std::string& id, eng::Color color);
    void SetBannerWidth(const std::string& id, float width);
    void ShowBanner(const std::string& id);
    void HideBanner(const std::string& id);
    const BannerState* FindBanner(const std::string& id) const;
    const BannerState* VisibleBanner() const;

    // The ad on screen, for the overlay and for tests.
    bool IsShowing() const { return showing_.has_value(); }
    std::optional<AdFormat> ShowingFormat() const;
    // The impression id of the ad on screen, 0 when none is.
    uint64_t ShowingImpression() const { return showing_ ? showing_->impression : 0; }
    double SecondsLeft() const;
    // The player closes the ad; a rewarded ad closed before its end earns nothing.
    void CloseAd();
    void ClickAd();
    // Waits until the worker has delivered every reward reported so far.
    void FlushWorker() { worker_.Flush(); }

    struct LoadRequest {
        AdFormat format;
        std::string adUnitId;
        double time;  // unscaled seconds
    };
    std::vector<LoadRequest> loadRequests;

    void OnPreUpdate() override;

private:
    struct Unit {
        bool loading = false;
        bool loaded = false;
        double readyAt = 0;
    };
    struct Showing {
        AdFormat format;
        std::string id;
        double endsAt;
        uint64_t impression;
    };

    AdFormatEvents& Events(AdFormat format);
    AdInfo Info(AdFormat format, const std::string& id, uint64_t impression = 0) const;
    void Load(AdFormat format, const std::string& id);
    bool IsReady(AdFormat format, const std::string& id) const;
    void Show(AdFormat format, const std::string& id);
    void CompleteLoads(double now);
    void CompleteLoad(AdFormat format, const std::string& id, Unit& unit);
    void Finish(bool watched);
    void ReportReward(const std::string& id, const AdInfo& info);
    void Later(std::function<void()> notification) { pending_.push_back(std::move(notification)); }
    static double Now();

    bool hasUserConsent_ = false;
    bool ageRestricted_ = false;
    bool initialized_ = false;
    bool initializing_ = false;
    std::string sdkKey_;
    std::map<std::pair<AdFormat, std::string>, Unit> units_;
    std::map<std::string, BannerState> banners_;
    std::optional<Showing> showing_;
    std::vector<std::function<void()>> pending_;
    std::mt19937 rng_;
    uint64_t impressions_ = 0;
    RewardWorker worker_;  // last, so it stops before the listeners it copies go away
};

}  // namespace adsdk
