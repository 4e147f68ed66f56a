/*
 * Resolves a hit to its collider's transform, or null when there is no collider.
 */
#include "engine/physics/raycast_hit.h"

#include "engine/physics/collider_2d.h"

namespace eng {

Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }

}  // namespace eng
