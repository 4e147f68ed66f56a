/*
 * Builds the session identity from the settings file in the persistent data folder, handing each
 * lookup the name of its override, and turns the app id from text into a number.
 */
#include "sdk/session/session_settings.h"

#include <charconv>

#include "engine/core/debug.h"
#include "engine/platform/application.h"
#include "engine/platform/file_util.h"
#include "sdk/analytics/settings_file.h"

namespace sessionsdk {
namespace {
int64_t ParseId(const std::string& text) {
    // Empty text gives 0 without the warning, so an absent id is not reported as a malformed one.
    if (text.empty()) return 0;
    int64_t id = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The whole text must be one number: "12x" stops at the x and " 12" fails on the space, so
    // both give 0, as does a value too large for 64 bits.
    if (ec != std::errc() || end != text.data() + text.size()) {
        eng::Debug::LogWarning("session.settings", "the session app id is not a whole number; using 0");
        return 0;
    }
    return id;
}
}  // namespace

SessionSettings SessionSettings::Load() {
    using analyticssdk::SettingsFile;
    auto j = SettingsFile::Read(eng::FileUtil::Join(eng::Application::persistentDataPath(), kFileName),
                                "session.settings");
    SessionSettings s;
    s.appId = ParseId(SettingsFile::Text(j, "appId", "LINKHOME_SESSION_APP_ID"));
    s.appKey = SettingsFile::Text(j, "appKey", "LINKHOME_SESSION_APP_KEY");
    s.appSecret = SettingsFile::Text(j, "appSecret", "LINKHOME_SESSION_APP_SECRET");
    return s;
}

}  // namespace sessionsdk
