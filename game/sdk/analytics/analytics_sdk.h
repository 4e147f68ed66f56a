#pragma once
// The analytics service as a desktop can have it: every event is appended as one JSON line, with
// a time stamp and each field the call carried, to "analytics_events.jsonl" in the private data
// folder, so a designer can read what the game reports. Remote configuration comes from
// "remote_config.json" there and is delivered at the first frame after initialisation.
// The game and secret keys come from "analytics_sdk.json" ({"gameKey", "secretKey"}) or the
// environment (LINKHOME_ANALYTICS_GAME_KEY, LINKHOME_ANALYTICS_SECRET_KEY); they are never logged
// or written to the event file.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/engine_system.h"
#include "sdk/analytics/analytics_vocabulary.h"
#include "sdk/analytics/remote_configs.h"

namespace analyticssdk {

class AnalyticsSdk : public eng::EngineSystem {
public:
    static constexpr const char* kEventsFile = "analytics_events.jsonl";
    static constexpr const char* kSettingsFile = "analytics_sdk.json";

    // The service of the running engine (a process-wide one when no engine runs).
    static AnalyticsSdk& Get();
    static std::string EventsPath();

    // Also opens a session. A second call changes nothing: the boot scene and the ads manager
    // both initialise.
    void Initialize();
    bool IsInitialized() const { return initialized_; }
    bool HasKeys() const { return hasKeys_; }
    void StartSession();
    void EndSession();

    void NewProgressionEvent(ProgressionStatus status, const std::string& progression01,
                             const std::string& progression02 = {}, const std::string& progression03 = {});
    void NewProgressionEvent(ProgressionStatus status, const std::string& progression01,
                             const std::string& progression02, int score);
    void NewResourceEvent(ResourceFlowType flowType, const std::string& currency, float amount,
                          const std::string& itemType, const std::string& itemId);
    void NewDesignEvent(const std::string& eventName);
    void NewDesignEvent(const std::string& eventName, float eventValue);
    void NewAdEvent(AdAction action, AdType type, const std::string& adSdkName, const std::string& adPlacement);
    // The impression-revenue feed of the ad network.
    void AdImpression(const std::string& adNetwork, const std::string& adFormat, const std::string& adUnitId,
                      double revenue);

    bool IsRemoteConfigsReady() const { return remote_.IsReady(); }
    std::string GetRemoteConfigsValueAsString(const std::string& key, const std::string& defaultValue) const;
    void AddRemoteConfigsUpdatedListener(std::function<void()> listener);

    void OnPreUpdate() override;
    // Back to the state before Initialize, with no values or listeners.
    void Reset() { *this = AnalyticsSdk(); }

private:
    void Write(nlohmann::ordered_json event);
    void LoadRemoteConfigs();
    void Progression(ProgressionStatus status, const std::string& p1, const std::string& p2,
                     const std::string& p3, const int* score);

    RemoteConfigs remote_;
    bool initialized_ = false;
    bool hasKeys_ = false;
    bool remoteDue_ = false;
    int session_ = 0;  // 0: no session open
    int sessionCount_ = 0;
};

}  // namespace analyticssdk
