/*
 * Turns a mesh's triangles into separate polygons of one world shape, so a point or circle is
 * tested against the whole mesh at once.
 */
#include "engine/physics/mesh_collider.h"

namespace eng {

void MeshCollider::BuildShape(WorldShape& out, const Affine2D& world) const {
    out.BeginPolygons();
    const auto& v = sharedMesh.vertices;
    const auto& tri = sharedMesh.triangles;
    // Stops at the last whole triple: seven indices give two triangles and the seventh is ignored.
    for (size_t i = 0; i + 2 < tri.size(); i += 3) {
        bool valid = true;
        for (size_t k = 0; k < 3; ++k) valid = valid && tri[i + k] >= 0 && static_cast<size_t>(tri[i + k]) < v.size();
        if (!valid) continue;  // a broken index drops its triangle, never reads past the vertices
        for (size_t k = 0; k < 3; ++k) out.AddPoint(world.Apply(offset + Vector2(v[static_cast<size_t>(tri[i + k])])));
        out.ClosePolygon();
    }
    out.FinishBounds();
    out.z = world.z();
}

}  // namespace eng
