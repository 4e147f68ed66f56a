#include "debug/fps.h"

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"

// Shown again after the panel hid it: the time it was hidden is no frame.
void FPS::OnEnable() {
    lastSample = eng::Time::realtimeSinceStartup();
}

void FPS::Start() {
    // Under the debug root it survives with its root; only a root object can be kept alone.
    if (!transform()->parent()) eng::DontDestroyOnLoad(gameObject);
    timeRemaining = updateInterval;
    lastSample = eng::Time::realtimeSinceStartup();
}

void FPS::Update() {
    const float now = eng::Time::realtimeSinceStartup();
    const float dt = now - lastSample;
    lastSample = now;
    // Two frames can share a real time (always so headless at start): such a frame has no rate.
    if (dt > 0) Sample(dt);
    if (eng::Text* label = fpsText.get()) label->text = fmt::format("FPS:{:.2f}", fps);
}

void FPS::Sample(float dt) {
    frames += 1;
    timeRemaining -= dt;
    accumulated += 1 / dt;
    if (timeRemaining > 0) return;
    fps = accumulated / frames;
    accumulated = 0;
    frames = 0;
    timeRemaining = updateInterval;
}
