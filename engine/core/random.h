#pragma once
// Seedable random source with the engine's range rules: int ranges exclude the maximum,
// float ranges include both ends.
#include <cstdint>
#include <random>

namespace eng {

class Random {
public:
    static void InitState(uint64_t seed);
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float value();  // [0, 1]
    static std::mt19937_64& engine();
};

}  // namespace eng
