/*
 * Reports the start and the quit of the game to the session service from one component kept across
 * scenes. Awake() fills in the ids, initialises the SDK and sends the start report, in that order.
 * Each report is one message: SetCommonFields() opens it, the report adds its own fields, and then
 * it is posted and completed.
 */
#include "analytics/tamr_ga_manager.h"

#include <fmt/format.h>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/platform/application.h"
#include "engine/platform/date_time.h"
#include "sdk/session/android_bridge.h"
#include "sdk/session/session_settings.h"
#include "sdk/session/tamr_sdk_init.h"

namespace Assets::Scripts::Manager {

using sessionsdk::TamrSDKInit;

void TamrGAManager::Awake() {
    if (instance && instance.get() != this) {
        eng::Destroy(gameObject);
        // Destroy() does not leave this function, so the return is what keeps a second copy from
        // loading ids and reporting another start.
        return;
    }
    instance = this;
    LoadConfiguration();
    InitSDK();
    eng::DontDestroyOnLoad(gameObject);
}

// Only the manager that reported the start reports the quit; a copy on its way out stays silent.
void TamrGAManager::OnApplicationQuit() {
    if (_isInit) GameQuit();
}

// The ids are supplied with the game, never built in; fields already set are kept.
void TamrGAManager::LoadConfiguration() {
    sessionsdk::SessionSettings settings = sessionsdk::SessionSettings::Load();
    if (appId == 0) appId = settings.appId;
    if (appKey.empty()) appKey = settings.appKey;
    if (appSecret.empty()) appSecret = settings.appSecret;
}

void TamrGAManager::InitSDK() {
    if (_isInit) return;
    packName = eng::Application::identifier();
    // The base for the play time that GameQuit() reports.
    _startTime = TimeStamp();
    eng::Debug::Log(fmt::format("Game Start Time: {}", _startTime));
    std::string application = sessionsdk::AndroidBridge::CurrentApplication();
    eng::Debug::Log("Tamr Application" + application);
    TamrSDKInit::appIn = application;
    TamrSDKInit::SetDefaultRegion();
    TamrSDKInit::AppId = appId;
    eng::Debug::Log(fmt::format("Tamr App Id: {}", TamrSDKInit::AppId));
    // InitTamrSDK() takes no arguments, so the ids have to be in these static fields before it is
    // called.
    TamrSDKInit::AppKey = appKey;
    TamrSDKInit::AppSecret = appSecret;
    TamrSDKInit::InitTamrSDK();
    GameStart();
    // Set after GameStart() has returned, so a quit is reported only when a start was.
    _isInit = true;
    eng::Debug::Log("Tamr GA Init Success!");
}

// Must come before a report's own fields, because it creates the message they are written to. It
// reads packName, which InitSDK() sets before the first report.
void TamrGAManager::SetCommonFields() {
    TamrSDKInit::CreateMsg();
    TamrSDKInit::SetMsg("game_id", "");
    TamrSDKInit::SetMsg("pack_name", packName);
    TamrSDKInit::SetMsg("gaid", "");
    TamrSDKInit::SetMsg("device_category", GetDeviceCate());
}

void TamrGAManager::GameStart() {
    SetCommonFields();
    TamrSDKInit::SetMsg("enter_id", "");
    TamrSDKInit::SetMsgInt("client_time", TimeStamp());
    TamrSDKInit::PostMsg("10001", "101");
    TamrSDKInit::CompleteMsg();
    eng::Debug::Log("========== Game Start Tamr");
}

void TamrGAManager::GameQuit() {
    // Read once so both time fields agree: a start at 1000 and a quit at 1600 send a play time of
    // 600 and a clock of 1600. Both are wall-clock seconds, so a device clock changed during play
    // shifts the result.
    int64_t now = TimeStamp();
    SetCommonFields();
    TamrSDKInit::SetMsg("uin", "");
    TamrSDKInit::SetMsg("role_name", "");
    TamrSDKInit::SetMsg("role_id", "");
    TamrSDKInit::SetMsgInt("allonline_time", now - _startTime);
    // The service takes the quit report's clock as 32 bits.
    TamrSDKInit::SetMsgInt("client_time", static_cast<int32_t>(now));
    TamrSDKInit::PostMsg("60001", "601");
    TamrSDKInit::CompleteMsg();
    eng::Debug::Log("========== Game Quit Tamr");
}

int64_t TamrGAManager::TimeStamp() { return eng::DateTime::UtcNow().ToUnixTimeSeconds(); }

std::string TamrGAManager::GetDeviceCate() {
    return GetDeviceCate(eng::SystemInfo::deviceType(), eng::SystemInfo::deviceModel());
}

// Depends on its arguments alone, unlike the overload above, which reads the device.
std::string TamrGAManager::GetDeviceCate(eng::DeviceType type, const std::string& deviceModel) {
    if (type != eng::DeviceType::Handheld) return "pc";
    // rfind with position 0 can match just at the start, so this is a prefix test: "iPad13,4"
    // gives "tablet", and other handheld models give "phone".
    return deviceModel.rfind("iPad", 0) == 0 ? "tablet" : "phone";
}

}  // namespace Assets::Scripts::Manager
