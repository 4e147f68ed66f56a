#include "level_ui/lives.h"

#include <algorithm>

#include "engine/platform/date_time.h"
#include "profile/user_data.h"

bool Lives::Spend(UserData& user) {
    if (user.live <= 0) {
        user.live = 0;
        return false;
    }
    if (user.live >= MAX) user.lastTime = eng::DateTime::Now();
    user.live -= 1;
    return true;
}

void Lives::Grant(UserData& user, int count) { user.live = std::clamp(user.live + count, 0, std::max(MAX, user.live)); }
