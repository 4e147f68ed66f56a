/*
 * Turns each analytics call into one JSON object and appends it to a local event file. The
 * reporting methods start from Event, add their own fields and end in Write. Initialize does its
 * work once: it looks up the keys, arranges for the remote values and opens a session. With an
 * engine running those values wait for the next OnPreUpdate, so listeners added before then still
 * hear of them.
 */
#include "sdk/analytics/analytics_sdk.h"

#include <string>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/platform/application.h"
#include "engine/platform/file_util.h"
#include "engine/platform/json_writer.h"
#include "sdk/analytics/json_lines_file.h"
#include "sdk/analytics/settings_file.h"

namespace analyticssdk {
namespace {
// A float in its shortest spelling (0.1f reads 0.1, not 0.10000000149011612).
double Readable(float v) { return std::stod(eng::JsonWriter::FormatFloat(v)); }

// The ordered JSON type keeps insertion order, so time and event lead the line and the caller's
// fields follow in the order they are set.
nlohmann::ordered_json Event(const char* kind) {
    nlohmann::ordered_json e;
    e["time"] = JsonLinesFile::UtcStamp();
    e["event"] = kind;
    return e;
}
}  // namespace

AnalyticsSdk& AnalyticsSdk::Get() {
    // Its state is separate from the engine's instance: a session opened or a listener added here
    // does not carry over once an engine runs.
    static AnalyticsSdk withoutEngine;
    eng::Engine* engine = eng::Engine::current();
    return engine ? engine->System<AnalyticsSdk>() : withoutEngine;
}

std::string AnalyticsSdk::EventsPath() {
    return eng::FileUtil::Join(eng::Application::persistentDataPath(), kEventsFile);
}

void AnalyticsSdk::Initialize() {
    if (initialized_) return;
    // Set before the work below, so a listener that calls Initialize during the direct load
    // returns at once.
    initialized_ = true;
    nlohmann::json settings =
        SettingsFile::Read(eng::FileUtil::Join(eng::Application::persistentDataPath(), kSettingsFile),
                           "analytics.settings");
    // Both keys are needed; one alone counts as none. The result gates nothing here, since Write
    // does not look at it.
    hasKeys_ = !SettingsFile::Text(settings, "gameKey", "LINKHOME_ANALYTICS_GAME_KEY").empty() &&
               !SettingsFile::Text(settings, "secretKey", "LINKHOME_ANALYTICS_SECRET_KEY").empty();
    if (!hasKeys_)
        eng::Debug::LogWarning("analytics.keys_missing", "no analytics game key or secret configured; events stay local");
    // Values arrive like a download: at the next frame, or at once when no engine runs.
    if (eng::Engine::current())
        remoteDue_ = true;
    else
        LoadRemoteConfigs();
    // In the direct load the listeners have already run, so events they report stand before the
    // session_start line.
    StartSession();
}

// One session at a time: starting while one is open keeps it.
void AnalyticsSdk::StartSession() {
    if (session_) return;
    // Numbers start at 1, which leaves 0 free to mean no session; after an end the next start gets
    // 2. The count lives in memory, so a new instance begins at 1 again.
    session_ = ++sessionCount_;
    nlohmann::ordered_json e = Event("session_start");
    e["session"] = session_;
    e["build"] = eng::Application::version();
    Write(std::move(e));
}

void AnalyticsSdk::EndSession() {
    if (!session_) return;
    nlohmann::ordered_json e = Event("session_end");
    e["session"] = session_;
    // Cleared only after the event has taken the number, so the end line names the session it
    // closes.
    session_ = 0;
    Write(std::move(e));
}

void AnalyticsSdk::NewProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                       const std::string& progression02, const std::string& progression03) {
    Progression(status, progression01, progression02, progression03, nullptr);
}

void AnalyticsSdk::NewProgressionEvent(ProgressionStatus status, const std::string& progression01,
                                       const std::string& progression02, int score) {
    Progression(status, progression01, progression02, {}, &score);
}

// Both public forms end here. Empty second and third levels are left out, each on its own check.
// The score is a pointer so that a score of 0 is still written and only null omits the field.
void AnalyticsSdk::Progression(ProgressionStatus status, const std::string& p1, const std::string& p2,
                               const std::string& p3, const int* score) {
    nlohmann::ordered_json e = Event("progression");
    e["status"] = Name(status);
    e["progression01"] = p1;
    if (!p2.empty()) e["progression02"] = p2;
    if (!p3.empty()) e["progression03"] = p3;
    if (score) e["score"] = *score;
    Write(std::move(e));
}

void AnalyticsSdk::NewResourceEvent(ResourceFlowType flowType, const std::string& currency, float amount,
                                    const std::string& itemType, const std::string& itemId) {
    nlohmann::ordered_json e = Event("resource");
    e["flowType"] = Name(flowType);
    e["currency"] = currency;
    e["amount"] = Readable(amount);
    e["itemType"] = itemType;
    e["itemId"] = itemId;
    Write(std::move(e));
}

void AnalyticsSdk::NewDesignEvent(const std::string& eventName) {
    nlohmann::ordered_json e = Event("design");
    e["eventId"] = eventName;
    Write(std::move(e));
}

void AnalyticsSdk::NewDesignEvent(const std::string& eventName, float eventValue) {
    nlohmann::ordered_json e = Event("design");
    e["eventId"] = eventName;
    // Present only in this overload, so a reported 0 can be told from an event without a value.
    e["value"] = Readable(eventValue);
    Write(std::move(e));
}

void AnalyticsSdk::NewAdEvent(AdAction action, AdType type, const std::string& adSdkName,
                              const std::string& adPlacement) {
    nlohmann::ordered_json e = Event("ad");
    e["action"] = Name(action);
    e["adType"] = Name(type);
    e["adSdkName"] = adSdkName;
    e["adPlacement"] = adPlacement;
    Write(std::move(e));
}

void AnalyticsSdk::AdImpression(const std::string& adNetwork, const std::string& adFormat,
                                const std::string& adUnitId, double revenue) {
    nlohmann::ordered_json e = Event("impression");
    e["adNetwork"] = adNetwork;
    e["adFormat"] = adFormat;
    e["adUnitId"] = adUnitId;
    // Already a double, so it needs no detour through Readable as the float fields do.
    e["revenue"] = revenue;
    Write(std::move(e));
}

std::string AnalyticsSdk::GetRemoteConfigsValueAsString(const std::string& key,
                                                         const std::string& defaultValue) const {
    return remote_.GetValueAsString(key, defaultValue);
}

// A listener added after a delivery is not called for it; IsRemoteConfigsReady tells whether one
// has happened.
void AnalyticsSdk::AddRemoteConfigsUpdatedListener(std::function<void()> listener) {
    remote_.AddUpdatedListener(std::move(listener));
}

void AnalyticsSdk::OnPreUpdate() {
    if (!remoteDue_) return;
    // Cleared whatever the load brings, so a missing or unreadable file is not tried again on
    // every frame.
    remoteDue_ = false;
    LoadRemoteConfigs();
}

void AnalyticsSdk::LoadRemoteConfigs() {
    remote_.Load(eng::FileUtil::Join(eng::Application::persistentDataPath(), RemoteConfigs::kFileName));
}

// Events before initialisation are still kept: losing a designer's data helps nobody.
void AnalyticsSdk::Write(nlohmann::ordered_json event) {
    // A failed append is logged under this code and not passed on, so the reporting methods give
    // their callers no sign of it.
    JsonLinesFile::Append(EventsPath(), event, "analytics.write");
}

}  // namespace analyticssdk
