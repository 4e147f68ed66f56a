#pragma once
// A collider made of a mesh's triangles, such as a baked line. The mesh is local to this
// object: its transform is applied to the vertices (so a mesh baked in world space belongs on
// an object at the origin). Queries see it from either side.
#include "engine/physics/collider_2d.h"
#include "engine/render/mesh.h"

namespace eng {

class MeshCollider : public Collider2D {
public:
    Mesh sharedMesh;
    void BuildShape(WorldShape& out, const Affine2D& world) const override;
    using Collider2D::BuildShape;
};

}  // namespace eng
