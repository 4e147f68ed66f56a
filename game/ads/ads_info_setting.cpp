#include "ads/ads_info_setting.h"

#include <nlohmann/json.hpp>

namespace Pelk {
namespace {
template <class T>
void Read(const nlohmann::json& j, const char* key, T& field) {
    if (auto it = j.find(key); it != j.end()) field = it->get<T>();
}
}  // namespace

AdsInfoSetting AdsInfoSetting::FromJson(const nlohmann::json& j) {
    AdsInfoSetting s;
    Read(j, "bannerId", s.bannerId);
    Read(j, "interstitialId", s.interstitialId);
    Read(j, "rewardId", s.rewardId);
    Read(j, "appOpenId", s.appOpenId);
    Read(j, "interstitialAdsCd", s.interstitialAdsCd);
    Read(j, "forceAdsCd", s.forceAdsCd);
    Read(j, "freshmanInterAdsCd", s.freshmanInterAdsCd);
    Read(j, "needAppOpenAdsProtection", s.needAppOpenAdsProtection);
    Read(j, "appOpenAdsProtectionCd", s.appOpenAdsProtectionCd);
    Read(j, "appOpenAdsStartLevel", s.appOpenAdsStartLevel);
    Read(j, "interstitialAdsStartLevel", s.interstitialAdsStartLevel);
    Read(j, "interstitialAdsSecondLevel", s.interstitialAdsSecondLevel);
    Read(j, "bannerAdsStartLevel", s.bannerAdsStartLevel);
    Read(j, "preinstalled", s.preinstalled);
    Read(j, "preinstalledSp", s.preinstalledSp);
    Read(j, "adsStartModel", s.adsStartModel);
    Read(j, "noRewardAd", s.noRewardAd);
    Read(j, "topBanner", s.topBanner);
    return s;
}

}  // namespace Pelk
