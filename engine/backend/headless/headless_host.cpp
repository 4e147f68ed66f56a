#include "engine/backend/headless/headless_host.h"

#include <cmath>

#include "engine/render/render_system.h"

namespace eng {

HeadlessHost::HeadlessHost(Engine& engine, Vector2 screenSize) : engine_(engine) {
    engine_.screenSize = screenSize;
    // Real time follows the virtual clock, so time-independent tweens stay deterministic.
    engine_.clock.realtime = [this] { return Clock::ToSeconds(engine_.clock.unscaledTime); };
    engine_.System<RenderSystem>().SetDevice(&device_);
}

HeadlessHost::~HeadlessHost() {
    // The engine may outlive the host; it must not keep drawing into a device that is gone.
    // (An engine already gone is no longer current, and is left alone.)
    if (Engine::current() != &engine_) return;
    if (RenderSystem* rs = engine_.FindSystem<RenderSystem>(); rs && rs->device() == &device_) rs->SetDevice(nullptr);
}

void HeadlessHost::StepFrames(int frames) {
    for (int i = 0; i < frames && !engine_.quitRequested; ++i) engine_.Frame(kFrame);
}

void HeadlessHost::StepSeconds(double seconds) { StepFrames(static_cast<int>(std::llround(seconds / kFrame))); }

void HeadlessHost::PointerDown(Vector2 s) {
    last_ = s;
    engine_.input.Push({InputEvent::Type::PointerDown, s, KeyCode::None});
}
void HeadlessHost::PointerMove(Vector2 s) {
    last_ = s;
    engine_.input.Push({InputEvent::Type::PointerMove, s, KeyCode::None});
}
void HeadlessHost::PointerUp(Vector2 s) {
    last_ = s;
    engine_.input.Push({InputEvent::Type::PointerUp, s, KeyCode::None});
}
void HeadlessHost::PointerUp() { PointerUp(last_); }

void HeadlessHost::KeyPress(KeyCode key) {
    engine_.input.Push({InputEvent::Type::KeyDown, {}, key});
    engine_.input.Push({InputEvent::Type::KeyUp, {}, key});
}

}  // namespace eng
