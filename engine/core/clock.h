#pragma once
// Frame clock kept in integer ticks so fixed steps never drift (600 frames of 1/60 s are 10 s).
#include <cstdint>
#include <functional>

namespace eng {

struct Clock {
    // Divisible by the usual frame and audio rates (24, 25, 30, 50, 60, 120, 144, 240, 44100, 48000).
    static constexpr int64_t kTicksPerSecond = 705'600'000;
    static constexpr double kMaxDelta = 0.3333333;
    static constexpr int64_t kFixedStep = kTicksPerSecond / 50;  // 0.02 s

    static int64_t ToTicks(double seconds) { return static_cast<int64_t>(seconds * kTicksPerSecond + (seconds >= 0 ? 0.5 : -0.5)); }
    static double ToSeconds(int64_t ticks) { return static_cast<double>(ticks) / kTicksPerSecond; }

    int64_t time = 0;           // scaled, at the start of the frame
    int64_t unscaledTime = 0;
    int64_t delta = 0;
    int64_t unscaledDelta = 0;
    int64_t fixedAccumulator = 0;
    double timeScale = 1;
    uint64_t frameCount = 0;
    bool inFixedStep = false;
    std::function<double()> realtime;  // seconds since start; the headless backend uses the virtual clock

    void Advance(double dt) {
        if (dt < 0) dt = 0;
        if (dt > kMaxDelta) dt = kMaxDelta;
        unscaledDelta = ToTicks(dt);
        delta = timeScale == 1 ? unscaledDelta : static_cast<int64_t>(static_cast<double>(unscaledDelta) * timeScale);
        unscaledTime += unscaledDelta;
        time += delta;
        fixedAccumulator += delta;
        ++frameCount;
    }
};

}  // namespace eng
