#pragma once
// Frame time of the running engine.
#include <cstdint>

namespace eng {

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static float unscaledTime();
    static double timeAsDouble();
    static float realtimeSinceStartup();
    static float timeScale();
    // Applies from the next frame.
    static void SetTimeScale(float scale);
    static uint64_t frameCount();
    static float fixedDeltaTime() { return 0.02f; }
};

}  // namespace eng
