#pragma once
// Result of a ray query through the scene.
#include "engine/core/math.h"

namespace eng {

class Collider2D;
class Transform;

struct RaycastHit {
    Collider2D* collider = nullptr;
    Vector3 point;
    float distance = 0;
    Transform* transform() const;
};

}  // namespace eng
