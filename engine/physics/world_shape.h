#pragma once
// A collider's shape in world space for one query or step: a circle, or a set of polygons
// (a box is one, a baked line mesh is many triangles). Buffers are reused between builds.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace eng {

struct WorldShape {
    enum class Kind { None, Circle, Polygons };
    Kind kind = Kind::None;
    Vector2 center;
    float radius = 0;
    std::vector<Vector2> points;
    std::vector<uint32_t> ends;  // polygon i is points [ends[i-1], ends[i])
    Vector2 min, max;           // bounding box
    float z = 0;

    // The same shape: what its kind uses (a polygon leaves the circle's fields as they were).
    bool operator==(const WorldShape& o) const;
    void SetCircle(Vector2 c, float r);
    void BeginPolygons();
    void AddPoint(Vector2 p) { points.push_back(p); }
    void ClosePolygon();
    void FinishBounds();

    bool Contains(Vector2 p) const;
    bool OverlapsCircle(Vector2 c, float r) const;
    bool Overlaps(const WorldShape& other) const;
    bool BoundsOverlap(const WorldShape& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
    // Distance along a unit direction at which the ray enters; 0 from inside, negative for a miss.
    float RayEntry(Vector2 origin, Vector2 dir, float maxDistance) const;

private:
    size_t polygonCount() const { return ends.size(); }
    uint32_t begin(size_t i) const { return i == 0 ? 0 : ends[i - 1]; }
    bool PolygonContains(size_t i, Vector2 p) const;
    bool PolygonNearCircle(size_t i, Vector2 c, float r) const;
    bool PolygonsOverlap(size_t i, const WorldShape& o, size_t j) const;
};

}  // namespace eng
