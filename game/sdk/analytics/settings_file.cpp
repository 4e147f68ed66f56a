#include "sdk/analytics/settings_file.h"

#include <cstdlib>

#include "engine/core/debug.h"
#include "engine/platform/file_util.h"

namespace analyticssdk {

nlohmann::json SettingsFile::Read(const std::string& path, const std::string& code) {
    if (!eng::FileUtil::Exists(path)) return nlohmann::json::object();
    auto text = eng::FileUtil::ReadAll(path);
    auto j = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!j.is_object()) {
        eng::Debug::LogWarning(code, "ignoring unreadable settings " + path);
        return nlohmann::json::object();
    }
    return j;
}

std::string SettingsFile::Text(const nlohmann::json& settings, const char* key, const char* environmentName) {
    if (const char* env = std::getenv(environmentName); env && *env) return env;
    auto it = settings.find(key);
    if (it == settings.end()) return {};
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number_integer()) return it->dump();
    return {};
}

}  // namespace analyticssdk
