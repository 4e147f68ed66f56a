/*
 * Builds the ad network's options and its SDK key from a JSON settings file. Each call reads the
 * file afresh, and a missing or unparsable one becomes an empty object, so the lookups that follow
 * find nothing and the built-in defaults stand. Numbers pass a range check that warns and carries
 * on with a usable value.
 */
#include "sdk/ads/simulated_ads_options.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/core/debug.h"
#include "engine/platform/file_util.h"
#include "engine/platform/json_mapper.h"

namespace adsdk {
namespace {
constexpr double kMaxSeconds = 300;  // a load or an ad longer than this is a broken file
constexpr double kMaxSeed = 4294967295.0;

nlohmann::json ReadSettings(const std::string& path) {
    if (!eng::FileUtil::Exists(path)) return nlohmann::json::object();
    auto text = eng::FileUtil::ReadAll(path);
    std::string why = "the file could not be read";
    auto j = text ? eng::JsonMapper::ParseObject(*text, &why) : std::nullopt;
    if (!j) {
        eng::Debug::LogWarning("ads.sdk_settings", "ignoring unreadable ad network settings " + path + ": " + why);
        return nlohmann::json::object();
    }
    return *j;
}

// A number within lo..hi; anything else keeps the field, with a warning naming it.
void Read(const nlohmann::json& j, const char* key, double& field, double lo, double hi) {
    auto it = j.find(key);
    if (it == j.end()) return;
    // A value of the wrong type becomes NaN, so the one finite check below turns it away too.
    double v = it->is_number() ? it->get<double>() : std::nan("");
    if (!std::isfinite(v)) {
        eng::Debug::LogWarning("ads.sdk_settings", fmt::format("{} is not a finite number; keeping {}", key, field));
        return;
    }
    double fixed = std::clamp(v, lo, hi);
    if (fixed != v)
        eng::Debug::LogWarning("ads.sdk_settings", fmt::format("{} = {} is outside {}..{}; using {}", key, v, lo, hi, fixed));
    field = fixed;
}
}  // namespace

SimulatedAdsOptions SimulatedAdsOptions::FromFile(const std::string& path) {
    SimulatedAdsOptions o;
    nlohmann::json j = ReadSettings(path);
    Read(j, "loadLatency", o.loadLatency, 0, kMaxSeconds);
    // One rate in the file serves all four formats; the first format's default is kept when the
    // key is absent. A rate of 1.7 is clamped to 1.
    double rate = o.failRate[0];
    Read(j, "failRate", rate, 0, 1);
    o.SetFailRate(rate);
    Read(j, "adDuration", o.adDuration, 0, kMaxSeconds);
    double seed = o.seed;
    Read(j, "seed", seed, 0, kMaxSeed);
    // The clamp above keeps this cast within 32 bits; a seed of 7.9 becomes 7.
    o.seed = static_cast<uint32_t>(std::trunc(seed));
    return o;
}

std::string ReadSdkKey(const std::string& settingsPath) {
    if (const char* env = std::getenv("LINKHOME_ADS_SDK_KEY"); env && *env) return env;
    nlohmann::json j = ReadSettings(settingsPath);
    auto it = j.find("sdkKey");
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace adsdk
