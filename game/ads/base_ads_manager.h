#pragma once
// The long-lived ads manager: when interstitial, banner and app-open ads may show, and the
// rewarded exchange (a screen asks, the callback runs on the main thread once the reward is
// earned). The operations are empty here; MAXAdsManager carries out the rules.
#include <cstdint>
#include <functional>
#include <string>

#include "ads/ads_info_setting.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_event.h"

class UIAds;

class BaseAdsManager : public eng::Component {
public:
    // Also the ad placement reported to analytics, by name.
    enum class RewardType : int32_t {
        Null = 0,
        GetLive = 1,
        DoubleBrush = 2,
        GetMove = 3,
        SkipLevel = 4,
        UnLock = 5,
        GetCoin = 6,
        GetProp = 7,
        GetTask = 8,
        GetMoney = 9,
        DoubleMoney = 10,
        Upgrade = 11,
        GetSkin = 12,
        Revive = 13,
        SkinProgress = 14,
        Test = 15,
    };
    static const char* Name(RewardType type);

    static inline eng::Ref<BaseAdsManager> INSTANCE;
    static inline float INTER_ADS = 30;
    static inline float BANNER_ADS = 60;
    static inline float AFK_ADS = 20;
    static inline float FORCE_ADS = 60;
    static inline float FRESHMAN_INIER = 90;
    static inline int INTER_START = 0;
    static inline int BANNER_START = 0;
    static inline int APPOPEN_START = 0;
    static inline int INTER_SECOND = 0;
    static inline RewardType rewardType = RewardType::Null;

    eng::Ref<UIAds> uiAds;
    Pelk::AdsInfoSetting* AdsInfoSetting = nullptr;  // shared, owned by PelkAdsBase
    float GameTime = 0;
    float originTimeScale = 1;
    int CurLevel = 0;
    std::function<void()> rewardCallback;
    eng::UIEvent<> onCloseInterstitial;

    BaseAdsManager();
    void Awake() override;
    void Start() override;
    void Update() override;
    // Play time is kept at a quit as at a pause, so the next run's time gates go on from it.
    void OnApplicationQuit() override;

    virtual std::string GaSdkName() { return "admob"; }
    virtual void InitSDK() {}
    virtual void ShowInterstitial() {}
    virtual int ReturnADStartLvl() { return INTER_START; }
    virtual void PlayerRewardAds() {}
    virtual bool RewardedAdsIsReady() { return false; }
    virtual void NotShowOpenAd() {}
    virtual void ShowNormalInterstitial() {}
    virtual void ShowInterstitialDirectly() {}
    virtual void ShowForceInterstitial() {}
    virtual void StopForceInterstitial() {}
    virtual void HideBanner() {}
    virtual void ShowBanner() {}
    virtual void HideBanner(bool /*inside*/) {}
    virtual void ShowBanner(bool /*inside*/) {}

    void ShowRewardAds(RewardType rType, std::function<void()> p);
    void SetCurrentLevel(int level);
    std::string GetGAPlacementByRewardType() const { return Name(rewardType); }
    void StopTime();
    void ResetTime();
    void OnApplicationPauseOnAds(bool isPaused);
    static void MyOnRemoteConfigsUpdateFunction();

protected:
    void Pause();
    void InvokeCloseInterstitial();
    static void SetAudioPaused(bool paused);
};
