#pragma once
#include <cstdint>
#include <string>

namespace adsdk {

// What the network tells about one ad with each notification.
struct AdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;
    std::string networkName = "simulated";
    std::string placement;
    double revenue = 0;
    // Which showing of a full-screen ad this is about (0 for none); a reward names the ad it pays.
    uint64_t impressionId = 0;
};

}  // namespace adsdk
