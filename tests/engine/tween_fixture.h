#pragma once
// Tween tests: a fresh engine, a transform to move and an event log read by frame number.
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "engine/tween/tween_shortcuts.h"
#include "test_engine.h"

namespace eng::test {

class TweenTest : public EngineTest {
protected:
    Transform* MakeTransform(Vector3 at = {}) {
        Transform* t = GameObject::Create("tweened")->transform();
        t->SetPosition(at);
        return t;
    }
    // Records "tag@frame", the frame being the one the callback fired in.
    std::function<void()> Note(std::string tag) {
        return [this, tag] { events.push_back(tag + "@" + std::to_string(Time::frameCount())); };
    }
    std::vector<std::string> events;
};

}  // namespace eng::test
