#pragma once
// Reachability as a desktop can tell it: with no network interface up there is no internet;
// otherwise the engine's setting answers (local network by default, tests may pose as carrier data).
#include <functional>

#include "engine/platform/application.h"

namespace analyticssdk {

class NetworkProbe {
public:
    static eng::NetworkReachability Reachability();
    // True when an interface other than loopback is up.
    static bool AnyInterfaceUp();
    // Replaces the interface check (tests); null restores it.
    static void SetInterfaceCheck(std::function<bool()> check);
};

}  // namespace analyticssdk
