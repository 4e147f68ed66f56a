#pragma once

#include <cstdint>

namespace levelgen {

// Our own generator and range mapping: the standard distributions differ between
// library vendors, and the shipped files must come out byte for byte the same everywhere.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Whole number in [0, n); n must be positive.
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

    // Whole number in [lo, hi], both ends included.
    int Between(int lo, int hi) { return lo + Below(hi - lo + 1); }

    // True with probability percent / 100.
    bool Chance(int percent) { return Below(100) < percent; }

private:
    std::uint64_t state_;
};

}  // namespace levelgen
