/*
 * Builds the rectangle as one polygon in world space. The offset is added before the transform, so
 * it turns and scales with the object.
 */
#include "engine/physics/box_collider_2d.h"

namespace eng {

void BoxCollider2D::BuildShape(WorldShape& out, const Affine2D& world) const {
    Vector2 h = size / 2;
    out.BeginPolygons();
    // Corners follow the outline in order, so edges don't cross.
    out.AddPoint(world.Apply(offset + Vector2{-h.x, -h.y}));
    out.AddPoint(world.Apply(offset + Vector2{-h.x, h.y}));
    out.AddPoint(world.Apply(offset + Vector2{h.x, h.y}));
    out.AddPoint(world.Apply(offset + Vector2{h.x, -h.y}));
    out.ClosePolygon();
    out.FinishBounds();
    out.z = world.z();
}

}  // namespace eng
