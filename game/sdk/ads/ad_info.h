#pragma once
#include <string>

namespace adsdk {

// What the network tells about one ad with each notification.
struct AdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;
    std::string networkName = "simulated";
    std::string placement;
    double revenue = 0;
};

}  // namespace adsdk
