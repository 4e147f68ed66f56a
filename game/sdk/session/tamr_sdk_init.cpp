/*
 * Collects one session message at a time in a single shared state and appends it to the reports
 * file as a JSON line. CreateMsg opens the message, the SetMsg calls and PostMsg fill it in either
 * order, and CompleteMsg writes and closes it. Outside that span the filling and completing calls
 * log a warning and change nothing. InitTamrSDK only sets a flag and checks the key and secret,
 * and no message call tests that flag.
 */
#include "sdk/session/tamr_sdk_init.h"

#include "engine/core/debug.h"
#include "engine/platform/application.h"
#include "engine/platform/file_util.h"
#include "sdk/analytics/json_lines_file.h"

namespace sessionsdk {
namespace {
struct State {
    bool initialized = false;
    std::string region;
    bool open = false;
    nlohmann::ordered_json fields = nlohmann::ordered_json::object();
    std::string eventCode;
    std::string subCode;
};
// Built on first use, so a call made during another file's static initialisation still finds a
// constructed state.
State& S() {
    static State s;
    return s;
}
}  // namespace

void TamrSDKInit::SetDefaultRegion() { S().region = "default"; }

void TamrSDKInit::InitTamrSDK() {
    S().initialized = true;
    if (AppKey.empty() || AppSecret.empty())
        eng::Debug::LogWarning("session.not_configured", "session reporting has no app key or secret; reports stay local");
}

void TamrSDKInit::CreateMsg() {
    // Beginning again drops the unsent fields and codes; the region and the initialised flag stay.
    if (S().open) eng::Debug::LogWarning("session.msg_dropped", "a session message was begun again before it was sent");
    S().open = true;
    S().fields = nlohmann::ordered_json::object();
    S().eventCode.clear();
    S().subCode.clear();
}

void TamrSDKInit::SetMsg(const std::string& key, const std::string& value) {
    // Setting a key twice keeps its first place in the line and takes the later value.
    if (Open("SetMsg")) S().fields[key] = value;
}

void TamrSDKInit::SetMsgInt(const std::string& key, int64_t value) {
    if (Open("SetMsgInt")) S().fields[key] = value;
}

void TamrSDKInit::SetMsgInt(const std::string& key, int32_t value) {
    if (Open("SetMsgInt")) S().fields[key] = value;
}

void TamrSDKInit::PostMsg(const std::string& eventCode, const std::string& subCode) {
    if (!Open("PostMsg")) return;
    // Only stores the codes: a second PostMsg replaces the first, and a message completed without
    // one carries empty codes.
    S().eventCode = eventCode;
    S().subCode = subCode;
}

void TamrSDKInit::CompleteMsg() {
    if (!Open("CompleteMsg")) return;
    nlohmann::ordered_json line;
    line["time"] = analyticssdk::JsonLinesFile::UtcStamp();
    line["app_id"] = AppId;
    line["region"] = S().region;
    line["event_code"] = S().eventCode;
    line["sub_code"] = S().subCode;
    line["fields"] = S().fields;
    // Closed whatever the append does, so a second CompleteMsg is ignored instead of writing the
    // line twice.
    S().open = false;
    analyticssdk::JsonLinesFile::Append(ReportsPath(), line, "session.write");
}

bool TamrSDKInit::IsInitialized() { return S().initialized; }

std::string TamrSDKInit::ReportsPath() {
    return eng::FileUtil::Join(eng::Application::persistentDataPath(), kReportsFile);
}

void TamrSDKInit::Reset() {
    S() = State{};
    appIn.clear();
    AppId = 0;
    AppKey.clear();
    AppSecret.clear();
}

// A field or code without a begun message has nowhere to go.
bool TamrSDKInit::Open(const char* call) {
    if (!S().open) eng::Debug::LogWarning("session.no_msg", std::string(call) + " without CreateMsg is ignored");
    return S().open;
}

}  // namespace sessionsdk
