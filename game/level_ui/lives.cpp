/*
 * Changes the life count of a profile in memory and pulls negative counts back to zero.
 */
#include "level_ui/lives.h"

#include <algorithm>

#include "engine/platform/date_time.h"

bool Lives::Spend(UserData& user) {
    if (user.live <= 0) {
        user.live = 0;
        return false;
    }
    // Later losses leave lastTime alone, so they don't restart a refill already under way.
    if (user.live >= MAX) user.lastTime = eng::DateTime::Now();
    user.live -= 1;
    return true;
}

void Lives::Grant(UserData& user, int count) {
    if (count <= 0 || user.live >= MAX) return;  // a full set is left as it is
    // Limiting the count first keeps a huge one from overflowing the sum.
    user.live = std::min(std::max(user.live, 0) + std::min(count, MAX), MAX);
}
