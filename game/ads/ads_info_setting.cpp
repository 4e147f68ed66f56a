/*
 * Builds settings from JSON by starting with the defaults and overwriting only fields whose key is
 * present with the right type. FromJson pairs each key with its field, the field's type selects a
 * Read overload, and Find does the lookup and type check they share. Because the type is checked
 * before the value is taken, a bad member costs only its own field.
 */
#include "ads/ads_info_setting.h"

#include <nlohmann/json.hpp>

#include "ads/setting_limits.h"
#include "engine/core/debug.h"

namespace Pelk {
namespace {
using json = nlohmann::json;
using SettingLimits::kMaxCooldownSeconds;
using SettingLimits::kMaxStartLevel;

// The member, or null when it is missing; a member of the wrong type is reported and skipped.
const json* Find(const json& j, const char* key, bool (json::*isType)() const noexcept, const char* expected) {
    auto it = j.find(key);
    if (it == j.end()) return nullptr;
    // The type test arrives as a member function pointer, so one lookup serves strings, flags and
    // numbers. A key holding JSON null fails it and is reported, unlike a missing key, which is
    // silent.
    if (((*it).*isType)()) return &*it;
    eng::Debug::LogWarning("ads.setting_type", std::string(key) + " is not " + expected + "; keeping its default");
    return nullptr;
}

void Read(const json& j, const char* key, std::string& field) {
    if (const json* v = Find(j, key, &json::is_string, "a string")) field = v->get<std::string>();
}
void Read(const json& j, const char* key, bool& field) {
    if (const json* v = Find(j, key, &json::is_boolean, "true or false")) field = v->get<bool>();
}
// The value is clamped as a double and narrowed afterwards, so a number too large for a float is
// cut to the limit before the cast. An interstitialAdsCd of -5 becomes 0.
void Read(const json& j, const char* key, float& field, double hi) {
    if (const json* v = Find(j, key, &json::is_number, "a number"))
        field = static_cast<float>(SettingLimits::Clamp(key, v->get<double>(), 0, hi, field));
}
// The test accepts fractions as well, so 5.5 is not reported as a wrong type but goes to
// ClampWhole.
void Read(const json& j, const char* key, int& field, double hi) {
    if (const json* v = Find(j, key, &json::is_number, "a number"))
        field = SettingLimits::ClampWhole(key, v->get<double>(), 0, hi, field);
}
}  // namespace

AdsInfoSetting AdsInfoSetting::FromJson(const nlohmann::json& j) {
    AdsInfoSetting s;
    // In this library find() on an array or a number just returns end(), so without this check
    // such input would give the defaults with no warning.
    if (!j.is_object()) {
        eng::Debug::LogWarning("ads.setting_type", std::string("the settings hold ") + j.type_name() +
                                                       ", not an object; using the defaults");
        return s;
    }
    Read(j, "bannerId", s.bannerId);
    Read(j, "interstitialId", s.interstitialId);
    Read(j, "rewardId", s.rewardId);
    Read(j, "appOpenId", s.appOpenId);
    Read(j, "interstitialAdsCd", s.interstitialAdsCd, kMaxCooldownSeconds);
    Read(j, "forceAdsCd", s.forceAdsCd, kMaxCooldownSeconds);
    Read(j, "freshmanInterAdsCd", s.freshmanInterAdsCd, kMaxCooldownSeconds);
    Read(j, "needAppOpenAdsProtection", s.needAppOpenAdsProtection);
    Read(j, "appOpenAdsProtectionCd", s.appOpenAdsProtectionCd, SettingLimits::kMaxStartUpHoldSeconds);
    Read(j, "appOpenAdsStartLevel", s.appOpenAdsStartLevel, kMaxStartLevel);
    Read(j, "interstitialAdsStartLevel", s.interstitialAdsStartLevel, kMaxStartLevel);
    Read(j, "interstitialAdsSecondLevel", s.interstitialAdsSecondLevel, kMaxStartLevel);
    Read(j, "bannerAdsStartLevel", s.bannerAdsStartLevel, kMaxStartLevel);
    Read(j, "preinstalled", s.preinstalled);
    Read(j, "preinstalledSp", s.preinstalledSp);
    Read(j, "adsStartModel", s.adsStartModel);
    Read(j, "noRewardAd", s.noRewardAd);
    Read(j, "topBanner", s.topBanner);
    return s;
}

}  // namespace Pelk
