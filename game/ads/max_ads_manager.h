#pragma once
// The concrete ads manager: the scheduling rules of BaseAdsManager carried out against the
// ad-mediation network, with its load/retry cycles, log lines and analytics ad events.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "ads/ad_analytics.h"
#include "ads/base_ads_manager.h"
#include "engine/core/game_object.h"
#include "engine/routine/routine.h"
#include "sdk/ads/mediation_sdk.h"

class MAXAdsManager : public BaseAdsManager {
public:
    MAXAdsManager();

    static inline bool IsDebug = false;
    eng::Ref<eng::GameObject> noInternetPanel;
    std::string SDK_KEY_STR;  // configuration only; never logged
    std::string openScreenAppId;
    std::string interstitialAdsAppId;
    std::string bannerAppid;
    std::string rewardedAppId;
    std::string sendFBMessageStr;
    int retryAttempt = 0;

    bool canOpenAd = true;
    bool appopened = false;
    bool _startLoopInterstitialAds = false;
    float LoopInterstitialCD = 0;
    float _loopInterstitialTimer = 0;
    bool crunning = false;
    bool resetforce = false;
    eng::Coroutine forceInter;
    eng::Ref<eng::GameObject> countDown;
    bool isOpened = false;

    std::string GaSdkName() override { return "applovin"; }
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool pauseStatus) override;

    void InitSDK() override;
    void ShowInterstitial() override;
    void PlayerRewardAds() override;
    bool RewardedAdsIsReady() override;
    void NotShowOpenAd() override;
    void ShowNormalInterstitial() override;
    void ShowInterstitialDirectly() override;
    void ShowForceInterstitial() override;
    void StopForceInterstitial() override;
    void HideBanner() override;
    void ShowBanner() override;
    void HideBanner(bool inside) override;
    void ShowBanner(bool inside) override;

    float CurrentInterstitialCd() const;
    void ProcessLoopInterstitial();
    void StartLoopInterstitial();
    void ResetLoopInterstitial() { _loopInterstitialTimer = 0; }
    void ShowAdIfReady();
    // The rule for a reward report without its ad: pays the latest request unless type is Null.
    void ProcessGetReward(RewardType type);
    // A reward report from the network for one shown ad: pays the request that ad was shown for,
    // once; a report for an ad already paid (or never claimed) pays nothing.
    void PayReward(uint64_t impression);
    void LoadInterstitial();
    void LoadRewardedAd();

private:
    adsdk::MediationSdk& Sdk() const { return adsdk::MediationSdk::Get(); }
    void SetAdsId();
    void OnSdkInitialized();
    void InitialOpenAppAds();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void InitializeBannerAds();
    void SubscribeAdRevenue();
    void RetryLoad(const char* name, void (MAXAdsManager::*load)());
    bool PassesGate(int startLevel) const;
    void OnSceneLoaded(const std::string& sceneName);
    void SetBannerCloseButton(bool active);
    void Report(AdAnalytics::AdAction action, AdAnalytics::AdType type, const std::string& placement);

    eng::GameObject* GetCountDown();
    void SetCountDownVisible(bool visible);
    void ShowCountDown(float remaining);
    eng::Routine ForceInterTimer();
    void StopForceInterstitialByReward();

    void OnAppOpenLoadedEvent();
    void OnAppOpenLoadFailedEvent();
    void OnAppOpenDisplayedEvent();
    void OnAppOpenDismissedEvent();
    void OnInterstitialLoadedEvent();
    void OnInterstitialFailedEvent(const adsdk::ErrorInfo& error);
    void OnInterstitialDisplayedEvent();
    void OnInterstitialClickedEvent();
    void InterstitialFailedToDisplayEvent(const adsdk::ErrorInfo& error);
    void OnInterstitialDismissedEvent();
    void OnRewardedAdLoadedEvent();
    void OnRewardedAdLoadFailedEvent();
    void OnRewardedAdDisplayedEvent();
    void OnRewardedAdFailedToDisplayEvent();
    void OnRewardedAdClickedEvent();
    void OnRewardedAdHiddenEvent();
    void OnRewardedAdRevenuePaidEvent() {}
    void OnBannerAdLoadedEvent();
    void OnBannerAdLoadFailedEvent(const std::string& adUnitId);
    void OnBannerAdClickedEvent();
    void OnBannerAdRevenuePaidEvent();
    void OnBannerAdExpandedEvent() {}
    void OnBannerAdCollapsedEvent() {}

    // Each rewarded request is bound to the ad shown for it, so a report that arrives after the
    // player has asked for the next ad still pays its own request. Main thread only.
    struct RewardClaim {
        RewardType type = RewardType::Null;
        std::function<void()> callback;
        uint64_t request = 0;
    };
    void Claim(uint64_t impression);
    // Ads closed early are never paid, so the oldest claims go past this; far more than a player
    // watches while the network still owes a report.
    static constexpr size_t kMaxClaims = 256;
    std::map<uint64_t, RewardClaim> rewardClaims_;
    uint64_t requests_ = 0;

    int sceneLoadedListener_ = 0;
};
