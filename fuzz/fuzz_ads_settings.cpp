// The shipped ad settings and the ad network's settings file: any content gives settings within
// their ranges.
#include "ads/ads_info_setting.h"
#include "engine/platform/file_util.h"
#include "engine/platform/json_mapper.h"
#include "fuzz_support.h"
#include "sdk/ads/simulated_ads_options.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    // The first call creates the folder and points the persistent data path at it, so it happens
    // before any input runs.
    fuzz::Scratch();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text = fuzz::Text(data, size);
    // Text that is not a JSON object skips these checks but still reaches the file reader below.
    if (auto doc = eng::JsonMapper::ParseObject(text, nullptr)) {
        Pelk::AdsInfoSetting s = Pelk::AdsInfoSetting::FromJson(*doc);
        // Written as a negated range so that NaN fails too: each comparison with NaN is false,
        // which a plain "< 0 or > 30" test would let through.
        if (!(s.appOpenAdsProtectionCd >= 0 && s.appOpenAdsProtectionCd <= 30)) fuzz::Fail("protection hold range");
        if (!(s.interstitialAdsCd >= 0 && s.interstitialAdsCd <= 3600)) fuzz::Fail("interstitial range");
        if (s.appOpenAdsStartLevel < 0 || s.bannerAdsStartLevel < 0) fuzz::Fail("start level range");
    }
    const std::string path = eng::FileUtil::Join(fuzz::Scratch(), "ads_sdk.json");
    // Truncates the file, so nothing of a longer previous input remains.
    fuzz::WriteFile(path, text);
    adsdk::SimulatedAdsOptions o = adsdk::SimulatedAdsOptions::FromFile(path);
    if (!(o.adDuration >= 0 && o.adDuration <= 300 && o.loadLatency >= 0 && o.loadLatency <= 300)) fuzz::Fail("sdk range");
    if (!(o.failRate[0] >= 0 && o.failRate[0] <= 1)) fuzz::Fail("fail rate range");
    (void)adsdk::ReadSdkKey(path);
    return 0;
}
