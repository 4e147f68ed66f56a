/*
 * Turns the local outline into one world-space polygon, shifting each point by offset before the
 * transform; the bounds come last because they are taken from the stored points.
 */
#include "engine/physics/polygon_collider_2d.h"

namespace eng {

void PolygonCollider2D::BuildShape(WorldShape& out, const Affine2D& world) const {
    out.BeginPolygons();
    for (const Vector2& p : points) out.AddPoint(world.Apply(offset + p));
    out.ClosePolygon();
    out.FinishBounds();
    out.z = world.z();
}

}  // namespace eng
