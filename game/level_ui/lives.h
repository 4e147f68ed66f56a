#pragma once
// The profile's lives as every screen changes them: never below 0, never above 5, and the
// refill interval starting when the first life of a full set is lost.
#include "profile/user_data.h"

class Lives {
public:
    static constexpr int MAX = UserData::LIVE_MAX;

    // Takes one life if there is one; false when there was none to take. Does not write.
    static bool Spend(UserData& user);
    // Adds lives up to the maximum. Does not write.
    static void Grant(UserData& user, int count);
};
