/*
 * Builds the matching lists of offsets and segment durations for a shake or a punch. Both builders
 * pick a segment count, add one duration per offset, end on a zero offset and rescale the
 * durations to the requested total. Entry i of one list belongs to entry i of the other, so the
 * two must stay the same length.
 */
#include "engine/tween/shake_steps.h"

#include <algorithm>
#include <cmath>

#include "engine/core/random.h"

namespace eng {
namespace {

// Truncates, so vibrato 10 over 0.55 seconds gives 5. The minimum of 2 leaves one offset before
// the closing zero and keeps Punch's division by n - 1 valid.
int StepCount(float duration, int vibrato) {
    return std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
}

// Rescales so the segments add up to the duration.
void FitDurations(std::vector<float>& durations, float duration) {
    float sum = 0;
    for (float d : durations) sum += d;
    // A zero duration makes Shake's sum 0, which cannot be divided by.
    if (sum <= 0) return;
    for (float& d : durations) d *= duration / sum;
}

Vector3 ClampLength(Vector3 v, float length) {
    float m = v.magnitude();
    return m > length && m > 0 ? v * (length / m) : v;
}

// A point on a circle of radius m at angle a, tilted b degrees about the up axis.
Vector3 CirclePoint(float m, float a, float b) {
    float ar = a * Math::Deg2Rad, br = b * Math::Deg2Rad;
    float x = m * std::cos(ar);
    return {x * std::cos(br), m * std::sin(ar), -x * std::sin(br)};
}

// Each axis limited by the strength's own axis, then scaled to the current radius.
Vector3 LimitToStrength(Vector3 point, Vector3 strength, float m) {
    Vector3 v;
    for (int i = 0; i < 3; ++i) v[i] = std::clamp(point[i], -std::fabs(strength[i]), std::fabs(strength[i]));
    return v.normalized() * m;
}

}  // namespace

ShakeSteps ShakeSteps::Shake(float duration, Vector3 strength, bool vectorStrength, int vibrato, float randomness,
                             bool fadeOut) {
    ShakeSteps out;
    float m = vectorStrength ? strength.magnitude() : strength.x;
    int n = StepCount(duration, vibrato);
    float decay = m / static_cast<float>(n);
    // When fading, later segments last longer: duration 1 with n = 4 gives 0.25, 0.5, 0.75, 1,
    // which FitDurations scales to 0.1, 0.2, 0.3, 0.4.
    for (int i = 0; i < n; ++i)
        out.durations.push_back(fadeOut ? duration * static_cast<float>(i + 1) / static_cast<float>(n)
                                        : duration / static_cast<float>(n));
    FitDurations(out.durations, duration);
    float angle = Random::Range(0.0f, 360.0f);
    for (int i = 0; i < n - 1; ++i) {
        // Swings to the opposite side, give or take the randomness. The order of the random draws
        // decides what a given seed produces.
        if (i > 0) angle = angle - 180 + Random::Range(-randomness, randomness);
        float tilt = Random::Range(-randomness, randomness);
        Vector3 point = CirclePoint(m, angle, tilt);
        out.offsets.push_back(vectorStrength ? LimitToStrength(point, strength, m) : point);
        if (!fadeOut) continue;
        // With m = 4 and n = 4 the radii are 4, 3, 2, then the closing zero.
        m -= decay;
        if (vectorStrength) strength = ClampLength(strength, m);
    }
    out.offsets.push_back({});
    return out;
}

ShakeSteps ShakeSteps::Punch(float duration, Vector3 punch, int vibrato, float elasticity) {
    ShakeSteps out;
    int n = StepCount(duration, vibrato);
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    for (int i = 0; i < n - 1; ++i) {
        // For n = 5 and elasticity 0.5 the factors on punch are 1, -0.375, 0.5, -0.125, then the
        // closing zero.
        float strength = 1 - static_cast<float>(i) / static_cast<float>(n - 1);
        float side = i % 2 == 0 ? 1.0f : -elasticity;
        out.offsets.push_back(punch * (strength * side));
        out.durations.push_back(1);
    }
    out.offsets.push_back({});
    out.durations.push_back(1);
    FitDurations(out.durations, duration);
    return out;
}

}  // namespace eng
