#include "scripted_drag.h"

#include <cmath>

#include "engine/core/engine.h"

namespace demo {

using namespace eng;

void ScriptedDrag::Update() {
    Engine& engine = Engine::Get();
    Vector2 screen = engine.screenSize;
    float t = static_cast<float>(frame_) / 40.0f;
    // Across the ball rows and back up, in screen pixels, never released.
    Vector2 p{screen.x * (0.12f + 0.76f * std::fmin(t, 1.0f)), screen.y * (0.69f + 0.05f * std::sin(t * 9.0f))};
    auto type = frame_ == 0 ? InputEvent::Type::PointerDown : InputEvent::Type::PointerMove;
    if (frame_ <= 40) engine.input.Push({type, p, KeyCode::None});
    ++frame_;
}

}  // namespace demo
