#pragma once
// The leaderboard's random steps: by the current position (1 is best), a band gives the range of
// places to move, both ends included.
#include <array>
#include <climits>

class RankBands {
public:
    struct Band {
        int maxRank;  // the band covers positions up to this one
        int lo;
        int hi;
    };
    using Table = std::array<Band, 4>;

    static constexpr Table DOWN{{{10, 1, 2}, {30, 1, 5}, {60, 5, 10}, {INT_MAX, 10, 20}}};
    static constexpr Table UP{{{10, 1, 5}, {30, 6, 10}, {60, 11, 20}, {INT_MAX, 21, 30}}};
    static constexpr Table DAILY{{{10, 21, 30}, {30, 11, 20}, {60, 6, 10}, {INT_MAX, 1, 5}}};

    static constexpr int BEST = 1;
    static constexpr int WORST = 100;

    // A uniform draw from the band that holds rank.
    static int Draw(const Table& table, int rank);
};
