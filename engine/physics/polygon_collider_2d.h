#pragma once
// One closed outline in local units (convex or not).
#include <vector>

#include "engine/physics/collider_2d.h"

namespace eng {

class PolygonCollider2D : public Collider2D {
public:
    std::vector<Vector2> points;
    void BuildShape(WorldShape& out, const Affine2D& world) const override;
    using Collider2D::BuildShape;
};

}  // namespace eng
