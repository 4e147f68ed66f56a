#include "sdk/ads/simulated_ads_options.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/core/debug.h"
#include "engine/platform/file_util.h"

namespace adsdk {
namespace {
nlohmann::json ReadSettings(const std::string& path) {
    if (!eng::FileUtil::Exists(path)) return nlohmann::json::object();
    auto text = eng::FileUtil::ReadAll(path);
    auto j = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!j.is_object()) {
        eng::Debug::LogWarning("ads.sdk_settings", "ignoring unreadable ad network settings " + path);
        return nlohmann::json::object();
    }
    return j;
}
template <class T>
void Read(const nlohmann::json& j, const char* key, T& field) {
    auto it = j.find(key);
    if (it != j.end() && it->is_number()) field = it->get<T>();
}
}  // namespace

SimulatedAdsOptions SimulatedAdsOptions::FromFile(const std::string& path) {
    SimulatedAdsOptions o;
    nlohmann::json j = ReadSettings(path);
    Read(j, "loadLatency", o.loadLatency);
    double rate = o.failRate[0];
    Read(j, "failRate", rate);
    o.SetFailRate(rate);
    Read(j, "adDuration", o.adDuration);
    Read(j, "seed", o.seed);
    return o;
}

std::string ReadSdkKey(const std::string& settingsPath) {
    if (const char* env = std::getenv("LINKHOME_ADS_SDK_KEY"); env && *env) return env;
    nlohmann::json j = ReadSettings(settingsPath);
    auto it = j.find("sdkKey");
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace adsdk
