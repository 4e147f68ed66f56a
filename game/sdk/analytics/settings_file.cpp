/*
 * Reads a settings object from a file and picks single texts out of it, with an environment
 * variable taking precedence over the file's member.
 */
#include "sdk/analytics/settings_file.h"

#include <cstdlib>

#include "engine/core/debug.h"
#include "engine/platform/file_util.h"
#include "engine/platform/json_mapper.h"

namespace analyticssdk {

nlohmann::json SettingsFile::Read(const std::string& path, const std::string& code) {
    if (!eng::FileUtil::Exists(path)) return nlohmann::json::object();
    auto text = eng::FileUtil::ReadAll(path);
    std::string why = "the file could not be read";
    auto parsed = text ? eng::JsonMapper::ParseObject(*text, &why) : std::nullopt;
    if (!parsed) {
        eng::Debug::LogWarning(code, "ignoring unreadable settings " + path + ": " + why);
        return nlohmann::json::object();
    }
    return *parsed;
}

std::string SettingsFile::Text(const nlohmann::json& settings, const char* key, const char* environmentName) {
    // A variable set to nothing counts as unset, and the file's value is used.
    if (const char* env = std::getenv(environmentName); env && *env) return env;
    auto it = settings.find(key);
    if (it == settings.end()) return {};
    if (it->is_string()) return it->get<std::string>();
    // An unquoted 12345 is accepted as the text "12345"; fractions, flags and null give an empty
    // text.
    if (it->is_number_integer()) return it->dump();
    return {};
}

}  // namespace analyticssdk
