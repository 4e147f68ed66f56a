#pragma once
// Projection of a world-space canvas onto the screen. The render system installs Main() for its
// main camera; a canvas can carry its own.
#include <functional>

#include "engine/core/math.h"

namespace eng {

struct UICamera {
    std::function<Vector2(Vector3)> worldToScreen;
    std::function<Vector3(Vector2)> screenToWorld;

    explicit operator bool() const { return worldToScreen && screenToWorld; }
    static UICamera& Main();
};

}  // namespace eng
