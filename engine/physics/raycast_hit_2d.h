#pragma once
// Result of a 2D query; converts to false when nothing was hit.
#include "engine/core/math.h"

namespace eng {

class Collider2D;
class Transform;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Vector2 point;
    float distance = 0;
    float fraction = 0;
    explicit operator bool() const { return collider != nullptr; }
    Transform* transform() const;
};

}  // namespace eng
