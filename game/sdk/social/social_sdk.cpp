/*
 * Appends the SDK's events as JSON lines through one shared object, whose flag decides whether an
 * activation may be reported. Init sets the flag and writes its own event the first time only.
 */
#include "sdk/social/social_sdk.h"

#include <nlohmann/json.hpp>

#include "engine/platform/application.h"
#include "sdk/analytics/json_lines_file.h"

namespace socialsdk {

SocialSdk& SocialSdk::Get() {
    static SocialSdk sdk;
    return sdk;
}

std::string SocialSdk::EventsPath() { return eng::Application::persistentDataPath() + "/" + kEventsFile; }

bool SocialSdk::Write(const char* event) {
    nlohmann::ordered_json line;
    line["time"] = analyticssdk::JsonLinesFile::UtcStamp();
    line["event"] = event;
    line["app"] = eng::Application::identifier();
    return analyticssdk::JsonLinesFile::Append(EventsPath(), line, "social.write");
}

void SocialSdk::Init(const std::function<void()>& onInitComplete) {
    if (!initialized_) {
        // Set before the callback runs, so a callback that calls ActivateApp gets past its check;
        // a failed write does not undo the initialisation.
        initialized_ = true;
        Write("init");
    }
    if (onInitComplete) onInitComplete();
}

bool SocialSdk::ActivateApp() {
    if (!initialized_) return false;
    return Write("activate_app");
}

}  // namespace socialsdk
