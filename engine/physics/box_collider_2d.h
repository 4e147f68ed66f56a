#pragma once
// A rectangle of size (local units) centred on the offset; rotates and scales with the object.
#include "engine/physics/collider_2d.h"

namespace eng {

class BoxCollider2D : public Collider2D {
public:
    Marked<Vector2> size{{1, 1}};
    void BuildShape(WorldShape& out, const Affine2D& world) const override;
    using Collider2D::BuildShape;
};

}  // namespace eng
