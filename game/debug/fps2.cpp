#include "debug/fps2.h"

#include <fmt/format.h>

#include "engine/core/debug.h"
#include "engine/core/time.h"

void FPS2::Start() {
    _timeLeft = _updateInterval;
}

void FPS2::Update() {
    // A frame at time scale 0 (the consent panel, an ad) lasts no scaled time and has no rate.
    const float dt = eng::Time::deltaTime();
    if (dt > 0) Sample(dt);
    if (eng::Text* t = label.get(); t && t->text != fpsFormat) t->text = fpsFormat;
}

void FPS2::Sample(float dt) {
    _timeLeft -= dt;
    _accum += eng::Time::timeScale() / dt;
    ++_frames;
    if (_timeLeft > 0) return;
    fpsFormat = fmt::format("{:.2f}FPS", _accum / static_cast<float>(_frames));
    eng::Debug::LogError(fpsFormat);
    _accum = 0;
    _frames = 0;
    _timeLeft = _updateInterval;
}
