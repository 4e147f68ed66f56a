#pragma once
// How the simulated network behaves. Read from "ads_sdk.json" in the private data folder
// ({"sdkKey", "loadLatency", "failRate", "adDuration", "seed"}); the environment variable
// LINKHOME_ADS_SDK_KEY overrides the key. Tests set the fields directly.
#include <array>
#include <cstdint>
#include <string>

namespace adsdk {

enum class AdFormat { AppOpen = 0, Interstitial = 1, Rewarded = 2, Banner = 3 };

struct SimulatedAdsOptions {
    double loadLatency = 1.5;  // seconds of real time until a load completes
    std::array<double, 4> failRate{0.1, 0.1, 0.1, 0.1};  // chance that a load fails, per format
    double adDuration = 5;     // seconds a full-screen ad plays before it closes itself
    uint32_t seed = 12345;

    static SimulatedAdsOptions FromFile(const std::string& path);
    void SetFailRate(double rate) { failRate.fill(rate); }
};

// The SDK key never goes into the log or the code: environment first, then the settings file.
std::string ReadSdkKey(const std::string& settingsPath);

}  // namespace adsdk
