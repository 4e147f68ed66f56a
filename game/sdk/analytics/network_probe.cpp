/*
 * Decides reachability in two steps: a replaceable check or the system's interface list can rule
 * the network out, and otherwise the engine's setting answers.
 */
#include "sdk/analytics/network_probe.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace analyticssdk {
namespace {
std::function<bool()>& Check() {
    static std::function<bool()> check;
    return check;
}
}  // namespace

eng::NetworkReachability NetworkProbe::Reachability() {
    bool up = Check() ? Check()() : AnyInterfaceUp();
    return up ? eng::Application::internetReachability() : eng::NetworkReachability::NotReachable;
}

bool NetworkProbe::AnyInterfaceUp() {
    ifaddrs* list = nullptr;
    // A list that cannot be obtained counts as no interface up.
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    // Entries without an address are passed over, even when flagged up.
    for (ifaddrs* a = list; a && !up; a = a->ifa_next)
        up = (a->ifa_flags & IFF_UP) && !(a->ifa_flags & IFF_LOOPBACK) && a->ifa_addr;
    freeifaddrs(list);
    return up;
}

void NetworkProbe::SetInterfaceCheck(std::function<bool()> check) { Check() = std::move(check); }

}  // namespace analyticssdk
