/*
 * Measures whole seconds from a stored time to now, with both taken to UTC first. SignedSeconds
 * does the subtraction and stops at the limits on overflow; the other two interpret its sign.
 */
#include "profile/wall_clock.h"

#include <limits>

int64_t WallClock::SignedSeconds(const eng::DateTime& stored, const eng::DateTime& now) {
    int64_t to = now.ToUniversalTime().Ticks(), from = stored.ToUniversalTime().Ticks(), ticks = 0;
    if (__builtin_sub_overflow(to, from, &ticks))
        return to > from ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    // Division drops the fraction toward zero, so less than a second either way gives 0.
    return ticks / eng::TimeSpan::kTicksPerSecond;
}

int64_t WallClock::ElapsedSeconds(const eng::DateTime& stored, const eng::DateTime& now) {
    int64_t seconds = SignedSeconds(stored, now);
    return seconds > 0 ? seconds : 0;
}

bool WallClock::SetBack(const eng::DateTime& stored, const eng::DateTime& now) {
    return SignedSeconds(stored, now) < -SET_BACK_SECONDS;
}
