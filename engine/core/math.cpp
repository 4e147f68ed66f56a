/*
 * Moves a value toward a target as a critically damped spring would, advancing the caller's
 * velocity by one time step.
 */
#include "engine/core/math.h"

namespace eng::Math {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTarget = target;
    float maxChange = maxSpeed * smoothTime;
    change = Clamp(change, -maxChange, maxChange);
    // Shifts the target to match the limited gap, so originalTarget is kept for the overshoot
    // test.
    target = current - change;
    float tmp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * tmp) * k;
    float out = target + (change + tmp) * k;
    // True once out has passed the real target, from either side.
    if ((originalTarget - current > 0.0f) == (out > originalTarget)) {
        out = originalTarget;
        velocity = (out - originalTarget) / deltaTime;
    }
    return out;
}

}  // namespace eng::Math
