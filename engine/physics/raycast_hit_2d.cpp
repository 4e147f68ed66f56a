/*
 * Resolves a 2D hit to its collider's transform, or null when there is none.
 */
#include "engine/physics/raycast_hit_2d.h"

#include "engine/physics/collider_2d.h"

namespace eng {

Transform* RaycastHit2D::transform() const { return collider ? collider->transform() : nullptr; }

}  // namespace eng
