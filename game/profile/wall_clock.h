#pragma once
// Time passed on the wall clock between a date-time kept in the profile and now, for the clocks
// that outlive a scene (life refill, shop day, task week). Both are compared in UTC, since the
// profile keeps local times: a daylight-saving change then gains or loses nothing.
#include <cstdint>

#include "engine/platform/date_time.h"

class WallClock {
public:
    // A clock this far behind the stored time was set back by hand, not merely off by a little.
    static constexpr int64_t SET_BACK_SECONDS = 60;

    // Whole seconds from stored to now, never negative. A span too long to count reads as the
    // longest one, so it passes any interval.
    static int64_t ElapsedSeconds(const eng::DateTime& stored, const eng::DateTime& now);
    // True when now is more than SET_BACK_SECONDS before stored: the caller grants nothing and
    // starts its interval again from now.
    static bool SetBack(const eng::DateTime& stored, const eng::DateTime& now);

private:
    // now - stored in seconds, signed; the end of the int64 range when it does not fit.
    static int64_t SignedSeconds(const eng::DateTime& stored, const eng::DateTime& now);
};
