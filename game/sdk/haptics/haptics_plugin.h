#pragma once
// Desktop stand-in for the phone's haptics plug-in: a light impact and a process-wide on/off
// switch. There is no motor here, so each accepted impact is counted for tests and the driver.
#include <atomic>

namespace hapticsdk {

class HapticsPlugin {
public:
    // Counts one light impact unless the switch is off.
    static void LightImpact();
    static void SetHapticsActive(bool active);
    static bool HapticsActive();
    static int tapCount();
    // Switch on and count back to zero (tests).
    static void Reset();

private:
    static inline std::atomic<bool> active_{true};
    static inline std::atomic<int> taps_{0};
};

}  // namespace hapticsdk
