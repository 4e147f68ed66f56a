/*
 * Loads a JSON object into a map of texts and tells the listeners, who then look values up by key
 * with a default of their own.
 */
#include "sdk/analytics/remote_configs.h"

#include <nlohmann/json.hpp>

#include "engine/core/debug.h"
#include "engine/platform/file_util.h"
#include "engine/platform/json_mapper.h"

namespace analyticssdk {
namespace {
// Strings as they stand; numbers and flags in their JSON spelling ("30", "30.5", "true").
std::string AsText(const nlohmann::json& v) {
    // Null becomes the text "null", and arrays and objects their compact JSON.
    return v.is_string() ? v.get<std::string>() : v.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
}  // namespace

bool RemoteConfigs::Load(const std::string& path) {
    if (!eng::FileUtil::Exists(path)) return false;
    auto text = eng::FileUtil::ReadAll(path);
    std::string why = "the file could not be read";
    auto parsed = text ? eng::JsonMapper::ParseObject(*text, &why) : std::nullopt;
    if (!parsed) {
        eng::Debug::LogWarning("analytics.remote_config", "ignoring unreadable remote configuration " + path + ": " + why);
        return false;
    }
    // Each delivery replaces the whole set, so a key gone from the file falls back to the caller's
    // default.
    values_.clear();
    for (auto& [key, value] : parsed->items()) values_[key] = AsText(value);
    ready_ = true;
    // The values and the ready flag are in place by now, so listeners can read them from inside
    // the call.
    auto copy = listeners_;  // a listener may add another
    for (auto& listener : copy) listener();
    return true;
}

std::string RemoteConfigs::GetValueAsString(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

}  // namespace analyticssdk
