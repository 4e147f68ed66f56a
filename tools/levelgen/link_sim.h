#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

namespace levelgen {

// Moves a greedy player needed in each simulated attempt of a link level (kGaveUp when
// the goals were not met in time). The player sees the whole board, takes the chain that
// does most for the open goals, and never plans ahead; closed squares are used from
// level 103 on. Boosters, stars and rockets are left out, so real play has some slack.
struct SimResult {
    static constexpr int kGaveUp = 120;
    std::vector<int> moves;  // sorted ascending

    double WinRate(int move_budget) const;
    int Percentile(double p) const;
};

SimResult SimulateLevel(const nlohmann::ordered_json& level, int slot, int trials, std::uint64_t seed);

}  // namespace levelgen
