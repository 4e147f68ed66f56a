/*
 * Draws every random result from one shared generator, so a given seed and call order repeat the
 * sequence, and one extra draw shifts all later ones.
 */
#include "engine/core/random.h"

#include <utility>

#include "engine/core/debug.h"

namespace eng {
namespace {
std::mt19937_64& Source() {
    static std::mt19937_64 source{20261223};
    return source;
}
}  // namespace

void Random::InitState(uint64_t seed) { Source().seed(seed); }

std::mt19937_64& Random::engine() { return Source(); }

int Random::Range(int minInclusive, int maxExclusive) {
    // Returns without drawing; otherwise maxExclusive - 1 would fall below the minimum.
    if (minInclusive == maxExclusive) return minInclusive;
    if (minInclusive > maxExclusive) {
        ENG_ASSERT(false, "Random::Range(int): min > max; pass the bounds in order");
        // Reversed bounds still work where the assertion lets execution continue: Range(5, 2)
        // draws from 2 to 4.
        std::swap(minInclusive, maxExclusive);
    }
    std::uniform_int_distribution<int> dist(minInclusive, maxExclusive - 1);
    return dist(Source());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (minInclusive > maxInclusive) std::swap(minInclusive, maxInclusive);
    return minInclusive + (maxInclusive - minInclusive) * value();
}

float Random::value() {
    // 24 random bits over 2^24 - 1 so both 0 and 1 can come out.
    uint64_t bits = Source()() >> 40;
    return static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
}

}  // namespace eng
