#pragma once
// The profile's lives as the level screens spend them: never below 0, never above 5, and the
// refill interval starting when the first life of a full set is lost.
class UserData;

class Lives {
public:
    static constexpr int MAX = 5;

    // Takes one life if there is one; false when there was none to take. Does not write.
    static bool Spend(UserData& user);
    // Adds lives up to the maximum. Does not write.
    static void Grant(UserData& user, int count);
};
