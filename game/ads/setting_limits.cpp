/*
 * Brings configured numbers into a range as doubles, and narrows to int only after that.
 */
#include "ads/setting_limits.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/debug.h"

namespace SettingLimits {

double Clamp(std::string_view field, double value, double lo, double hi, double current) {
    // NaN compares false with both bounds, so std::clamp would pass it through. Infinities are
    // refused here too, instead of turning into a bound.
    if (!std::isfinite(value)) {
        eng::Debug::LogWarning("ads.setting_range", fmt::format("{} is not a finite number; keeping {}", field, current));
        return current;
    }
    double fixed = std::clamp(value, lo, hi);
    if (fixed != value)
        eng::Debug::LogWarning("ads.setting_range",
                               fmt::format("{} = {} is outside {}..{}; using {}", field, value, lo, hi, fixed));
    return fixed;
}

int ClampWhole(std::string_view field, double value, double lo, double hi, int current) {
    // With a range of 0 to 3600, 12.9 gives 12 and 5000 gives 3600. The bounds themselves must fit
    // an int.
    return static_cast<int>(std::trunc(Clamp(field, value, lo, hi, current)));
}

}  // namespace SettingLimits
