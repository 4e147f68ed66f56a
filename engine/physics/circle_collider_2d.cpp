/*
 * Builds a circle that stays round under uneven scale: radius 0.5 at scale (2, 3) becomes 1.5.
 */
#include "engine/physics/circle_collider_2d.h"

#include <algorithm>

namespace eng {

void CircleCollider2D::BuildShape(WorldShape& out, const Affine2D& world) const {
    out.SetCircle(world.Apply(offset), radius * std::max(world.ScaleX(), world.ScaleY()));
    out.z = world.z();
}

}  // namespace eng
