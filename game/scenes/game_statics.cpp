/*
 * Puts process-wide state back to its starting point by two means. Plain variables are copied into
 * a list of restore closures during static initialisation, and Reset assigns those copies back;
 * handles, shared records and services are cleared by the grouped helper functions instead. Reset
 * runs the closures first and then the helpers, and it can be repeated because no step uses up a
 * saved value. A new static needs an entry in the list or a line in the matching helper, or its
 * value leaks into the next run.
 */
#include "scenes/game_statics.h"

#include <atomic>
#include <functional>
#include <vector>

#include "ads/ad_analytics.h"
#include "ads/ads_debug_view.h"
#include "ads/base_ads_manager.h"
#include "ads/max_ads_manager.h"
#include "ads/pelk_ads_base.h"
#include "ads/threaded_callback.h"
#include "ads/threaded_callback_manager.h"
#include "board/static_def.h"
#include "debug/debug_manager.h"
#include "debug/logger_w.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_listener.h"
#include "engine/core/engine.h"
#include "engine/core/prefab.h"
#include "engine/core/random.h"
#include "engine/platform/application.h"
#include "engine/platform/file_util.h"
#include "engine/platform/prefs.h"
#include "engine/platform/system_info.h"
#include "features/tasks/task_manager.h"
#include "features/shop/shop_refresh.h"
#include "level/level_manager.h"
#include "level_ui/coin_collect.h"
#include "profile/json_mgr.h"
#include "runtime/audio_bgm_manager.h"
#include "runtime/global.h"
#include "sdk/analytics/analytics_sdk.h"
#include "sdk/analytics/network_probe.h"
#include "sdk/haptics/haptics_plugin.h"
#include "sdk/session/tamr_sdk_init.h"
#include "sdk/social/social_sdk.h"
#include "startup/loading_panel.h"
#include "startup/scenes_mgr.h"
#include "startup/skip_splash_screen.h"
#include "ui/mask.h"
#include "ui/panel.h"

namespace {

using Restore = std::function<void()>;

// The closure holds the variable by reference and its start value as a copy, so the variable must
// live as long as the process. A variable added to the list should get its start value at compile
// time or through an accessor function, because the order of dynamic initialisation between source
// files is not fixed.
template <class T>
Restore Keep(T& variable) {
    return [&variable, start = T(variable)] { variable = start; };
}
// An atomic cannot be copied, so this overload saves the loaded plain value; overload resolution
// prefers it for atomics as the more specialised template.
template <class T>
Restore Keep(std::atomic<T>& variable) {
    return [&variable, start = variable.load()] { variable = start; };
}

// Plain values are copied while the program loads, before anything can change them, so each
// start value is written once, where it is declared.
const std::vector<Restore> kStartValues = {
    Keep(StaticDef::ROW_COUNT), Keep(StaticDef::COLUM_COUNT), Keep(StaticDef::LOAD_FROM_GAME),
    Keep(StaticDef::CAN_LOAD_BTN), Keep(BaseAdsManager::INTER_ADS), Keep(BaseAdsManager::BANNER_ADS),
    Keep(BaseAdsManager::AFK_ADS), Keep(BaseAdsManager::FORCE_ADS), Keep(BaseAdsManager::FRESHMAN_INIER),
    Keep(BaseAdsManager::INTER_START), Keep(BaseAdsManager::BANNER_START), Keep(BaseAdsManager::APPOPEN_START),
    Keep(BaseAdsManager::INTER_SECOND), Keep(BaseAdsManager::rewardType), Keep(MAXAdsManager::IsDebug),
    Keep(eng::AudioListener::pause), Keep(eng::AudioListener::volume), Keep(eng::Random::engine()),
    Keep(ShopRefresh::canShopFrensh), Keep(ShopRefresh::isDailyHide),
};

void ResetEngineSettings() {
    eng::Prefs::Reset();
    eng::Application::ResetSettings();
    eng::SystemInfo::SetDeviceType(eng::DeviceType::Desktop);
    // Templates are gone after this, so the next run has to register them again before anything is
    // cloned.
    eng::PrefabRegistry::Clear();
    eng::AudioClip::ForgetMissing();  // decoded clips never change; which were missing is per run
}

void ResetRegistries() {
    // Drops the registry's share of the record; it is freed once no other shared_ptr holds it.
    Global::Config::userdata.reset();
    Global::Config::roomDataTable.reset();
    // These are weak handles: setting them to null forgets the object without destroying it.
    Global::Object::main = nullptr;
    Global::Object::battleMain = nullptr;
    Global::Object::ami = nullptr;
    Global::Object::shop = nullptr;
    LevelManager::Reset();
    Panel::Reset();
    Mask::instance = nullptr;
    CoinCollect::coinTrans = nullptr;
    CoinCollect::coinText = nullptr;
    LoadingPanel::instance = nullptr;
    ScenesMgr::instance = nullptr;
    AudioBGMManager::Instance = nullptr;
    SkipSplashScreen::Reset();
    TaskManager::Reset();
    DebugManager::Reset();
    LoggerW::Reset();
}

void ResetAds() {
    BaseAdsManager::INSTANCE = nullptr;
    PelkAdsBase::_setting.reset();
    PelkAdsBase::_instance.reset();
    ThreadedCallback::Reset();
    ThreadedCallbackManager::Reset();
    AdAnalytics::Use(nullptr);
    AdsDebugView::Use(nullptr);
}

// The analytics service is the conditional one: with an engine running, the other four resets
// still happen and that service is left alone.
void ResetSdks() {
    hapticsdk::HapticsPlugin::Reset();
    socialsdk::SocialSdk::Get().Reset();
    sessionsdk::TamrSDKInit::Reset();
    analyticssdk::NetworkProbe::SetInterfaceCheck(nullptr);
    // The service used while no engine runs; an engine's own goes with its engine.
    if (!eng::Engine::current()) analyticssdk::AnalyticsSdk::Get().Reset();
}

// The save service's held writes and the write failure a test may have injected.
void ResetSaves() {
    JsonMgr::Instance().Reset();
    eng::FileUtil::InjectWriteFailure(0);
}

}  // namespace

// The engine check in ResetSdks makes the timing matter: called after the engine is gone, this
// covers the analytics service too.
void GameStatics::Reset() {
    for (const Restore& restore : kStartValues) restore();
    ResetEngineSettings();
    ResetRegistries();
    ResetAds();
    ResetSdks();
    ResetSaves();
}
