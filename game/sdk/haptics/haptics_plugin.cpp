/*
 * Keeps one on/off switch and one tap count for the whole process; an impact that arrives while
 * the switch is off is dropped, not deferred.
 */
#include "sdk/haptics/haptics_plugin.h"

namespace hapticsdk {

void HapticsPlugin::LightImpact() {
    if (active_) ++taps_;
}

void HapticsPlugin::SetHapticsActive(bool active) { active_ = active; }
bool HapticsPlugin::HapticsActive() { return active_; }
int HapticsPlugin::tapCount() { return taps_; }

void HapticsPlugin::Reset() {
    active_ = true;
    taps_ = 0;
}

}  // namespace hapticsdk
