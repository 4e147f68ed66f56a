#pragma once
// The offsets and segment durations of a shake or a punch, drawn at creation from eng::Random
// (seed it for repeatable runs). The last offset is always zero.
#include <vector>

#include "engine/core/math.h"

namespace eng {

struct ShakeSteps {
    std::vector<Vector3> offsets;
    std::vector<float> durations;

    // vectorStrength: strength limits each axis; otherwise strength.x is the radius.
    static ShakeSteps Shake(float duration, Vector3 strength, bool vectorStrength, int vibrato, float randomness,
                            bool fadeOut);
    // Back and forth along `punch`, shrinking; elasticity scales the swing back (0 = none).
    static ShakeSteps Punch(float duration, Vector3 punch, int vibrato, float elasticity);
};

}  // namespace eng
