#pragma once
// A circle; its radius grows with the larger of the object's X and Y scale.
#include "engine/physics/collider_2d.h"

namespace eng {

class CircleCollider2D : public Collider2D {
public:
    Marked<float> radius = 0.5f;
    void BuildShape(WorldShape& out, const Affine2D& world) const override;
    using Collider2D::BuildShape;
};

}  // namespace eng
