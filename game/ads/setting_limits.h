#pragma once
// The ranges the ads manager accepts for numbers from its settings asset and the remote
// configuration. A value outside is clamped with a warning naming the field: a cooldown of 68 years
// or a start-up hold that never ends must not come from a data file.
#include <string_view>

namespace SettingLimits {

constexpr double kMaxCooldownSeconds = 3600;     // interstitial, forced and new-player intervals
constexpr double kMaxStartUpHoldSeconds = 30;    // how long the loading screen holds for an app-open ad
constexpr double kMaxStartLevel = 100000;        // levels, or minutes of play time

// The value within lo..hi (a number that is not finite keeps `current`); warns when it changed.
double Clamp(std::string_view field, double value, double lo, double hi, double current);
// Whole numbers: the same, then truncated toward zero, so no float beyond an int reaches a cast.
int ClampWhole(std::string_view field, double value, double lo, double hi, int current);

}  // namespace SettingLimits
