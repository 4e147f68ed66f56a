/*
 * Keeps the shared state of ad scheduling: the single surviving manager, its cooldowns and start
 * levels, the play time and the pending reward request. Awake claims the instance, copies the
 * thresholds out of the shared setting, lets remote values override them and then calls the
 * virtual InitSDK, so a derived manager starts with its limits in place. Update adds up play time
 * and runs the callbacks queued from other threads. A reward request is stored first and then
 * handed to the virtual PlayerRewardAds.
 */
#include "ads/base_ads_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "ads/ad_analytics.h"
#include "ads/pelk_ads_base.h"
#include "ads/setting_limits.h"
#include "ads/threaded_callback.h"
#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/audio/audio_listener.h"
#include "engine/platform/prefs.h"

namespace {
// Indexed by the value of RewardType, so the order must follow the enum: 13 gives "Revive". A new
// reward type needs its name at the same position here.
constexpr const char* kTypeNames[] = {"Null",     "GetLive", "DoubleBrush", "GetMove", "SkipLevel",  "UnLock",
                                      "GetCoin",  "GetProp", "GetTask",     "GetMoney", "DoubleMoney", "Upgrade",
                                      "GetSkin",  "Revive",  "SkinProgress", "Test"};

// The default offered is the field printed as a whole number; the field is within its range
// already, so the truncation cannot overflow.
template <class T>
std::string WholeText(T field) {
    double whole = std::trunc(std::clamp(static_cast<double>(field), -1e15, 1e15));
    return std::to_string(static_cast<long long>(whole));
}

// A remote value that is no number keeps the field and is reported; one out of the field's range
// is clamped and reported; the other keys still apply.
template <class T>
void ApplyRemote(const char* key, T& field, double hi) {
    // The field's present value goes in as the default, so an earlier remote value is what the
    // next update starts from.
    std::string text = AdAnalytics::Current().GetRemoteConfigsValueAsString(key, WholeText(field));
    T value{};
    const char* end = text.data() + text.size();
    // The whole text must be consumed: for an int field "12.5" stops at the dot and "30s" at the
    // letter, and both are refused. Empty text and a number too large for T come back as an error
    // code and are refused too.
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) {
        eng::Debug::LogWarning("ads.remote_value", fmt::format("remote value of {} is not a number: \"{}\"", key, text));
        return;
    }
    if constexpr (std::is_floating_point_v<T>)
        field = static_cast<T>(SettingLimits::Clamp(key, value, 0, hi, field));
    else
        field = SettingLimits::ClampWhole(key, value, 0, hi, field);
}
}  // namespace

const char* BaseAdsManager::Name(RewardType type) {
    // A negative value turns into a huge size_t, so the one comparison below catches both ends of
    // the range.
    auto i = static_cast<size_t>(type);
    return i < std::size(kTypeNames) ? kTypeNames[i] : "Null";
}

// Taken here as well, so even a copy that destroys itself never reads a missing setting.
BaseAdsManager::BaseAdsManager() : AdsInfoSetting(PelkAdsBase::Setting()) {}

void BaseAdsManager::Awake() {
    // The first instance outlives scene changes, so a scene that holds its own manager brings in a
    // second one; that copy removes itself before it touches any shared state.
    if (INSTANCE && INSTANCE.get() != this) {
        gameObject->SetActive(false);
        eng::Destroy(gameObject);
        return;
    }
    // A repeated Awake on the kept instance stops here, otherwise the remote listener would be
    // added twice and InitSDK run again.
    if (INSTANCE.get() == this) return;
    INSTANCE = this;
    eng::Engine::Get().targetFrameRate = 60;
    // Must be set before InitSDK, which takes the ad unit ids from it.
    AdsInfoSetting = PelkAdsBase::Setting();
    INTER_ADS = AdsInfoSetting->interstitialAdsCd;
    FORCE_ADS = AdsInfoSetting->forceAdsCd;
    FRESHMAN_INIER = AdsInfoSetting->freshmanInterAdsCd;
    INTER_START = AdsInfoSetting->interstitialAdsStartLevel;
    BANNER_START = AdsInfoSetting->bannerAdsStartLevel;
    APPOPEN_START = AdsInfoSetting->appOpenAdsStartLevel;
    INTER_SECOND = AdsInfoSetting->interstitialAdsSecondLevel;
    CurLevel = eng::Prefs::GetInt("AdCurrentLevel", 0);
    AdAnalytics::Current().Initialize();
    AdAnalytics::Current().AddRemoteConfigsUpdatedListener(&MyOnRemoteConfigsUpdateFunction);
    // Called once directly as well as registered, so the overrides are applied before InitSDK
    // without waiting for an update.
    MyOnRemoteConfigsUpdateFunction();
    InitSDK();
    eng::DontDestroyOnLoad(gameObject);
    eng::Debug::Log("Base Ads Manager Init Success!");
}

void BaseAdsManager::Start() {
    // ResetTime goes back to this scale after an ad, so it has to be read while the game runs at
    // its normal speed, not after StopTime has set 0.
    originTimeScale = eng::Time::timeScale();
    GameTime = eng::Prefs::GetFloat("GameTime", 0);
}

void BaseAdsManager::Update() {
    GameTime += eng::Time::deltaTime();
    // Rewards reported on the network's thread are paid from here, on the main thread.
    ThreadedCallback::ImplementRewardCallBack();
}

void BaseAdsManager::OnApplicationQuit() {
    // A copy on its way out must not write its own play time over the kept instance's.
    if (INSTANCE.get() == this) Pause();
}

void BaseAdsManager::MyOnRemoteConfigsUpdateFunction() {
    using SettingLimits::kMaxCooldownSeconds;
    using SettingLimits::kMaxStartLevel;
    ApplyRemote("INTER_ADS", INTER_ADS, kMaxCooldownSeconds);
    ApplyRemote("BANNER_ADS", BANNER_ADS, kMaxCooldownSeconds);
    ApplyRemote("FRESHMAN_INIER", FRESHMAN_INIER, kMaxCooldownSeconds);
    ApplyRemote("INTER_START", INTER_START, kMaxStartLevel);
    ApplyRemote("BANNER_START", BANNER_START, kMaxStartLevel);
    ApplyRemote("APPOPEN_START", APPOPEN_START, kMaxStartLevel);
    ApplyRemote("INTER_SECOND", INTER_SECOND, kMaxStartLevel);
}

void BaseAdsManager::ShowRewardAds(RewardType rType, std::function<void()> p) {
    // Kind and callback are stored before the call because PlayerRewardAds binds both to the ad it
    // shows.
    rewardType = rType;
    rewardCallback = std::move(p);
    PlayerRewardAds();
}

void BaseAdsManager::SetCurrentLevel(int level) {
    CurLevel = level;
    eng::Prefs::SetInt("AdCurrentLevel", level);
}

void BaseAdsManager::StopTime() {
    eng::Time::SetTimeScale(0);
    SetAudioPaused(true);
}

void BaseAdsManager::ResetTime() {
    eng::Time::SetTimeScale(originTimeScale);
    SetAudioPaused(false);
}

void BaseAdsManager::OnApplicationPauseOnAds(bool isPaused) {
    if (isPaused)
        StopTime();
    else
        ResetTime();
}

void BaseAdsManager::Pause() {
    // Despite the name this stops nothing: it stores the play time and saves the prefs, which also
    // covers the level set by SetCurrentLevel.
    eng::Debug::Log(fmt::format("{}", GameTime));
    eng::Prefs::SetFloat("GameTime", GameTime);
    eng::Prefs::Save();
}

void BaseAdsManager::InvokeCloseInterstitial() {
    onCloseInterstitial.Invoke();
}

void BaseAdsManager::SetAudioPaused(bool paused) { eng::AudioListener::pause = paused; }
