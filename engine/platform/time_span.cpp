/*
 * Converts fractional seconds to ticks, rounding to the nearest one.
 */
#include "engine/platform/time_span.h"

#include <cmath>

namespace eng {

TimeSpan TimeSpan::FromSeconds(double seconds) {
    return TimeSpan(static_cast<int64_t>(std::llround(seconds * kTicksPerSecond)));
}

}  // namespace eng
