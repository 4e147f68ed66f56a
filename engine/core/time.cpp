/*
 * Reads frame times from the engine's clock and converts them to seconds; only the time scale is
 * written, through a pending value.
 */
#include "engine/core/time.h"

#include "engine/core/engine.h"

namespace eng {
namespace {
const Clock& C() { return Engine::Get().clock; }
}

float Time::deltaTime() {
    const Clock& c = C();
    // Inside a fixed step this is the fixed interval, or 0 while time is stopped, not the frame's
    // delta.
    return static_cast<float>(Clock::ToSeconds(c.inFixedStep ? (c.timeScale > 0 ? Clock::kFixedStep : 0) : c.delta));
}
float Time::unscaledDeltaTime() { return static_cast<float>(Clock::ToSeconds(C().unscaledDelta)); }
float Time::time() { return static_cast<float>(Clock::ToSeconds(C().time)); }
double Time::timeAsDouble() { return Clock::ToSeconds(C().time); }
float Time::unscaledTime() { return static_cast<float>(Clock::ToSeconds(C().unscaledTime)); }
float Time::realtimeSinceStartup() {
    const Clock& c = C();
    // Without a realtime source, falls back to the unscaled frame time.
    return static_cast<float>(c.realtime ? c.realtime() : Clock::ToSeconds(c.unscaledTime));
}
// Reads the pending scale, so a value just set is seen at once.
float Time::timeScale() { return static_cast<float>(Engine::Get().pendingTimeScale()); }
void Time::SetTimeScale(float scale) { Engine::Get().SetPendingTimeScale(scale < 0 ? 0 : scale); }
uint64_t Time::frameCount() { return C().frameCount; }

}  // namespace eng
