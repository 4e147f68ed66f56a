#pragma once
// The shipped advertisement settings ("Pelk/AdsSetting"); the initialisers are the values of a
// freshly created asset, which a key missing from the file keeps.
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace Pelk {

class AdsInfoSetting {
public:
    std::string bannerId;
    std::string interstitialId;
    std::string rewardId;
    std::string appOpenId;
    float interstitialAdsCd = 30;
    float forceAdsCd = 60;
    float freshmanInterAdsCd = 90;
    bool needAppOpenAdsProtection = false;
    float appOpenAdsProtectionCd = 5;
    int appOpenAdsStartLevel = 15;
    int interstitialAdsStartLevel = 5;
    int interstitialAdsSecondLevel = 15;
    int bannerAdsStartLevel = 6;
    bool preinstalled = false;
    bool preinstalledSp = false;
    bool adsStartModel = false;
    bool noRewardAd = false;
    bool topBanner = false;

    // A member of the wrong type keeps its value, a number out of its range is clamped, and
    // anything but an object gives the defaults; each is logged with the field's name.
    static AdsInfoSetting FromJson(const nlohmann::json& j);
};

}  // namespace Pelk
