#pragma once
// The autoplayer's own random stream: a fixed generator and range mapping (the standard
// distributions differ between library vendors), so a seed replays the same choices anywhere.
#include <cstdint>

class SimRng {
public:
    explicit SimRng(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Whole number in [0, n); 0 when n is not positive.
    int Below(int n) { return n > 0 ? static_cast<int>(Next() % static_cast<std::uint64_t>(n)) : 0; }

    // True with probability p (0 to 1).
    bool Chance(double p) { return static_cast<double>(Next() >> 11) * 0x1.0p-53 < p; }

private:
    std::uint64_t state_;
};
