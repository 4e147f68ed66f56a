/*
 * Turns a time and a duration into an eased fraction by looking up one curve function in a table
 * indexed by the enum. EvaluateEase settles the start, the end and zero durations itself, so the
 * curves only see x strictly between 0 and 1 and need not be exact at the ends. In-curves start
 * slowly, out-curves mirror them, and in-out curves join two half-size pieces at x = 0.5.
 */
#include "engine/tween/ease.h"

#include <array>
#include <cmath>

namespace eng {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kHalfPi = kPi * 0.5f;
constexpr float kTwoPi = kPi * 2;

// x = time / duration; t and d are kept for the elastic period, which is in seconds.
using EaseFn = float (*)(float x, float t, float d, float s, float p);

float Linear(float x, float, float, float, float) { return x; }
float InSine(float x, float, float, float, float) { return 1 - std::cos(x * kHalfPi); }
float OutSine(float x, float, float, float, float) { return std::sin(x * kHalfPi); }
float InOutSine(float x, float, float, float, float) { return -0.5f * (std::cos(kPi * x) - 1); }

float InQuad(float x, float, float, float, float) { return x * x; }
float OutQuad(float x, float, float, float, float) { return 1 - (1 - x) * (1 - x); }
// Doubles x so that each half runs over one unit. For x = 0.75, u becomes 1.5 and then 0.5, giving
// -0.5 * (0.5 * -1.5 - 1) = 0.875.
float InOutQuad(float x, float, float, float, float) {
    float u = x * 2;
    if (u < 1) return 0.5f * u * u;
    u -= 1;
    return -0.5f * (u * (u - 2) - 1);
}

float InCubic(float x, float, float, float, float) { return x * x * x; }
float OutCubic(float x, float, float, float, float) { float y = x - 1; return y * y * y + 1; }
// The second half is measured back from the end: x = 0.75 gives u = -0.5 and 0.5 * (-0.125 + 2) =
// 0.9375.
float InOutCubic(float x, float, float, float, float) {
    float u = x * 2;
    if (u < 1) return 0.5f * u * u * u;
    u -= 2;
    return 0.5f * (u * u * u + 2);
}

float InQuart(float x, float, float, float, float) { return x * x * x * x; }
float OutQuart(float x, float, float, float, float) { float y = x - 1; return -(y * y * y * y - 1); }
// An even power loses the sign of the negative u, so the second half is negated here, unlike in
// the cubic and quintic curves.
float InOutQuart(float x, float, float, float, float) {
    float u = x * 2;
    if (u < 1) return 0.5f * u * u * u * u;
    u -= 2;
    return -0.5f * (u * u * u * u - 2);
}

float InQuint(float x, float, float, float, float) { return x * x * x * x * x; }
float OutQuint(float x, float, float, float, float) { float y = x - 1; return y * y * y * y * y + 1; }
float InOutQuint(float x, float, float, float, float) {
    float u = x * 2;
    if (u < 1) return 0.5f * u * u * u * u * u;
    u -= 2;
    return 0.5f * (u * u * u * u * u + 2);
}

// The formula gives 2^-10, about 0.001, at x = 0 rather than 0; OutExpo misses 1 by the same
// amount at x = 1. The end checks in EvaluateEase hide both steps.
float InExpo(float x, float, float, float, float) { return std::pow(2.0f, 10 * (x - 1)); }
float OutExpo(float x, float, float, float, float) { return 1 - std::pow(2.0f, -10 * x); }
float InOutExpo(float x, float, float, float, float) {
    float u = x * 2;
    if (u < 1) return 0.5f * std::pow(2.0f, 10 * (u - 1));
    return 0.5f * (2 - std::pow(2.0f, -10 * (u - 1)));
}

// The root needs x within -1 to 1, which the range checks in EvaluateEase ensure.
float InCirc(float x, float, float, float, float) { return -(std::sqrt(1 - x * x) - 1); }
float OutCirc(float x, float, float, float, float) { float y = x - 1; return std::sqrt(1 - y * y); }
float InOutCirc(float x, float, float, float, float) {
    float u = x * 2;
    if (u < 1) return -0.5f * (std::sqrt(1 - u * u) - 1);
    u -= 2;
    return 0.5f * (std::sqrt(1 - u * u) + 1);
}

// Amplitude below 1 is raised to 1 with a quarter-period phase.
float ElasticPhase(float& a, float p) {
    if (a < 1) {
        a = 1;
        return p / 4;
    }
    return p / kTwoPi * std::asin(1 / a);
}
// The slot that carries the overshoot for the back curves is the amplitude here. A period of 0
// becomes 0.3 of the duration, so a 2 second tween swings every 0.6 seconds.
float InElastic(float x, float, float d, float a, float p) {
    if (p == 0) p = d * 0.3f;
    float s = ElasticPhase(a, p);
    float y = x - 1;
    return -(a * std::pow(2.0f, 10 * y) * std::sin((y * d - s) * kTwoPi / p));
}
float OutElastic(float x, float, float d, float a, float p) {
    if (p == 0) p = d * 0.3f;
    float s = ElasticPhase(a, p);
    return a * std::pow(2.0f, -10 * x) * std::sin((x * d - s) * kTwoPi / p) + 1;
}
float InOutElastic(float x, float, float d, float a, float p) {
    if (p == 0) p = d * 0.45f;
    float s = ElasticPhase(a, p);
    float y = x * 2 - 1;
    float wave = std::sin((y * d - s) * kTwoPi / p);
    if (y < 0) return -0.5f * (a * std::pow(2.0f, 10 * y) * wave);
    return a * std::pow(2.0f, -10 * y) * wave * 0.5f + 1;
}

// Negative while x is below s / (s + 1). With the default overshoot that is up to about 0.63, and
// the curve dips to about -0.1.
float InBack(float x, float, float, float s, float) { return x * x * ((s + 1) * x - s); }
float OutBack(float x, float, float, float s, float) {
    float y = x - 1;
    return y * y * ((s + 1) * y + s) + 1;
}
float InOutBack(float x, float, float, float s, float) {
    // Each half is scaled by 0.5, which would halve the overshoot too; the larger factor brings it
    // back to about 0.1 for the default.
    float s2 = s * 1.525f;
    float u = x * 2;
    if (u < 1) return 0.5f * (u * u * ((s2 + 1) * u - s2));
    u -= 2;
    return 0.5f * (u * u * ((s2 + 1) * u + s2) + 2);
}

float BounceOut(float x) {
    if (x < 1 / 2.75f) return 7.5625f * x * x;
    if (x < 2 / 2.75f) { x -= 1.5f / 2.75f; return 7.5625f * x * x + 0.75f; }
    if (x < 2.5f / 2.75f) { x -= 2.25f / 2.75f; return 7.5625f * x * x + 0.9375f; }
    x -= 2.625f / 2.75f;
    return 7.5625f * x * x + 0.984375f;
}
float InBounce(float x, float, float, float, float) { return 1 - BounceOut(1 - x); }
float OutBounce(float x, float, float, float, float) { return BounceOut(x); }
float InOutBounce(float x, float, float, float, float) {
    if (x < 0.5f) return (1 - BounceOut(1 - x * 2)) * 0.5f;
    return BounceOut(x * 2 - 1) * 0.5f + 0.5f;
}

// Indexed by Ease; keep in enum order.
constexpr std::array<EaseFn, 31> kTable{
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// Compares the count only, so the order within the table must be kept by hand.
static_assert(static_cast<size_t>(Ease::InOutBounce) + 1 == kTable.size(), "ease table out of step with the enum");

}  // namespace

// The duration test comes first: it guards the division and makes a zero duration give 1 even at
// time 0. For OutQuad at 1.5 of 2 seconds, x is 0.75 and the result is 1 - 0.0625 = 0.9375.
float EvaluateEase(Ease ease, float time, float duration, float overshoot, float period) {
    if (duration <= 0 || time >= duration) return 1;
    if (time <= 0) return 0;
    auto index = static_cast<size_t>(ease);
    // A negative enum value turns into a very large index, so this one test covers both sides of
    // the range.
    EaseFn fn = index < kTable.size() ? kTable[index] : OutQuad;
    return fn(time / duration, time, duration, overshoot, period);
}

}  // namespace eng
