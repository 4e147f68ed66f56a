/*
 * Builds world-space shapes and answers point, circle, shape and ray queries on them. A polygon
 * shape is built by BeginPolygons, then points and ClosePolygon for each outline, then
 * FinishBounds, which sets the box the queries depend on. Point and overlap queries reject by that
 * box first and only then run exact tests. Polygon tests walk the edges of each outline, pairing
 * every corner with the one before it, so the last corner joins the first without being stored
 * twice.
 */
#include "engine/physics/world_shape.h"

#include <cmath>

namespace eng {
namespace {
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

// Projects p onto the line through a and b and clamps to the segment; a zero-length segment counts
// as the point a. For p (3,4), a (0,0), b (2,0), t is 6/4, clamped to 1, so the nearest point is
// (2,0) and the result is 17.
float SegmentDistanceSq(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float len = ab.sqrMagnitude();
    float t = len > 0 ? Math::Clamp01(Vector2::Dot(p - a, ab) / len) : 0;
    return (a + ab * t - p).sqrMagnitude();
}

bool SegmentsCross(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    float d1 = Cross(b - a, c - a), d2 = Cross(b - a, d - a);
    float d3 = Cross(d - c, a - c), d4 = Cross(d - c, b - c);
    // A proper crossing needs c and d strictly on opposite sides of ab, and a and b strictly on
    // opposite sides of cd. One condition alone would also accept segments that only cross when
    // extended.
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
    // Touching counts as overlapping.
    return (d1 == 0 && SegmentDistanceSq(c, a, b) == 0) || (d2 == 0 && SegmentDistanceSq(d, a, b) == 0) ||
           (d3 == 0 && SegmentDistanceSq(a, c, d) == 0) || (d4 == 0 && SegmentDistanceSq(b, c, d) == 0);
}

// Distance along the ray to segment ab, negative when it misses.
float RaySegment(Vector2 o, Vector2 dir, Vector2 a, Vector2 b) {
    Vector2 e = b - a;
    float denom = Cross(dir, e);
    // A parallel ray or a zero-length edge has no single crossing point and counts as a miss; this
    // also keeps the divisions below away from zero.
    if (std::fabs(denom) < 1e-12f) return -1;
    Vector2 ao = a - o;
    // Solves o + dir * t = a + e * u. Here t is a distance only if dir has unit length, and u
    // between 0 and 1 means the crossing lies on the edge itself.
    float t = Cross(ao, e) / denom;
    float u = Cross(ao, dir) / denom;
    return t >= 0 && u >= 0 && u <= 1 ? t : -1;
}
}  // namespace

bool WorldShape::operator==(const WorldShape& o) const {
    if (kind != o.kind || z != o.z || min != o.min || max != o.max) return false;
    if (kind == Kind::Circle) return center == o.center && radius == o.radius;
    return points == o.points && ends == o.ends;
}

void WorldShape::SetCircle(Vector2 c, float r) {
    kind = Kind::Circle;
    center = c;
    // The sign is dropped so that min never ends up above max.
    radius = std::fabs(r);
    points.clear();
    ends.clear();
    min = {c.x - radius, c.y - radius};
    max = {c.x + radius, c.y + radius};
}

void WorldShape::BeginPolygons() {
    kind = Kind::Polygons;
    points.clear();
    ends.clear();
}

void WorldShape::ClosePolygon() {
    // The open outline starts where the last closed one ended. With ends {4} and 7 points it owns
    // indices 4 to 6, which is three corners, so 7 is appended to ends.
    uint32_t start = ends.empty() ? 0 : ends.back();
    if (points.size() - start < 3) {
        points.resize(start);  // fewer than three corners enclose nothing
        return;
    }
    ends.push_back(static_cast<uint32_t>(points.size()));
}

void WorldShape::FinishBounds() {
    if (kind != Kind::Polygons) return;
    // No outline survived, so the shape becomes None. The box keeps its old values, which is why
    // the queries check the kind before reading it.
    if (points.empty()) {
        kind = Kind::None;
        return;
    }
    min = max = points.front();
    for (const Vector2& p : points) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y)};
    }
}

// Even-odd test: a line running from p towards +x flips the flag at each edge it crosses, which
// also works for concave outlines. In the square (0,0) to (4,4), p (1,2) crosses only the edge at
// x = 4, so it is inside.
bool WorldShape::PolygonContains(size_t i, Vector2 p) const {
    bool inside = false;
    uint32_t b = begin(i), e = ends[i];
    for (uint32_t k = b, prev = e - 1; k < e; prev = k++) {
        Vector2 u = points[k], v = points[prev];
        // The height test comes first and lets through only edges whose ends differ in y, so the
        // division never sees zero.
        if ((u.y > p.y) != (v.y > p.y) && p.x < (v.x - u.x) * (p.y - u.y) / (v.y - u.y) + u.x) inside = !inside;
    }
    if (inside) return true;
    // Points on an edge belong to the shape, so neighbouring triangles leave no seam.
    for (uint32_t k = b, prev = e - 1; k < e; prev = k++)
        if (SegmentDistanceSq(p, points[prev], points[k]) < 1e-12f) return true;
    return false;
}

bool WorldShape::Contains(Vector2 p) const {
    if (kind == Kind::None || p.x < min.x || p.x > max.x || p.y < min.y || p.y > max.y) return false;
    if (kind == Kind::Circle) return (p - center).sqrMagnitude() <= radius * radius;
    for (size_t i = 0; i < polygonCount(); ++i)
        if (PolygonContains(i, p)) return true;
    return false;
}

bool WorldShape::PolygonNearCircle(size_t i, Vector2 c, float r) const {
    // Covers a circle lying wholly inside the polygon, where no edge is within r.
    if (PolygonContains(i, c)) return true;
    uint32_t b = begin(i), e = ends[i];
    for (uint32_t k = b, prev = e - 1; k < e; prev = k++)
        if (SegmentDistanceSq(c, points[prev], points[k]) <= r * r) return true;
    return false;
}

bool WorldShape::OverlapsCircle(Vector2 c, float r) const {
    if (kind == Kind::None || c.x + r < min.x || c.x - r > max.x || c.y + r < min.y || c.y - r > max.y) return false;
    if (kind == Kind::Circle) return (c - center).sqrMagnitude() <= (r + radius) * (r + radius);
    for (size_t i = 0; i < polygonCount(); ++i)
        if (PolygonNearCircle(i, c, r)) return true;
    return false;
}

bool WorldShape::PolygonsOverlap(size_t i, const WorldShape& o, size_t j) const {
    uint32_t b = begin(i), e = ends[i], ob = o.begin(j), oe = o.ends[j];
    // Testing one corner of each outline finds the case where one lies entirely within the other
    // and no edges cross. Every other overlap shows up as a crossing or touching pair of edges.
    if (PolygonContains(i, o.points[ob]) || o.PolygonContains(j, points[b])) return true;
    for (uint32_t k = b, prev = e - 1; k < e; prev = k++)
        for (uint32_t m = ob, oprev = oe - 1; m < oe; oprev = m++)
            if (SegmentsCross(points[prev], points[k], o.points[oprev], o.points[m])) return true;
    return false;
}

bool WorldShape::Overlaps(const WorldShape& o) const {
    if (kind == Kind::None || o.kind == Kind::None || !BoundsOverlap(o)) return false;
    // The circle is handed to the other shape, whose OverlapsCircle deals with both circles and
    // polygons.
    if (kind == Kind::Circle) return o.OverlapsCircle(center, radius);
    if (o.kind == Kind::Circle) return OverlapsCircle(o.center, o.radius);
    for (size_t i = 0; i < polygonCount(); ++i)
        for (size_t j = 0; j < o.polygonCount(); ++j)
            if (PolygonsOverlap(i, o, j)) return true;
    return false;
}

float WorldShape::RayEntry(Vector2 o, Vector2 dir, float maxDistance) const {
    if (kind == Kind::None) return -1;
    // Must come before the edge tests, which from inside would report the far side as the entry.
    if (Contains(o)) return 0;
    float best = -1;
    if (kind == Kind::Circle) {
        Vector2 oc = o - center;
        // With a unit dir the hit solves t² + 2bt + c = 0, and the smaller root is the entry. From
        // (-5,0) along (1,0) to a circle of radius 2 at the origin, b is -5, c is 21 and disc is
        // 4, so best is 5 - 2 = 3. A circle behind the origin gives a negative root, which the
        // last line turns into a miss.
        float b = Vector2::Dot(oc, dir), c = oc.sqrMagnitude() - radius * radius;
        float disc = b * b - c;
        if (disc >= 0) best = -b - std::sqrt(disc);
    } else {
        for (size_t i = 0; i < polygonCount(); ++i)
            for (uint32_t k = begin(i), prev = ends[i] - 1; k < ends[i]; prev = k++) {
                float t = RaySegment(o, dir, points[prev], points[k]);
                if (t >= 0 && (best < 0 || t < best)) best = t;
            }
    }
    return best >= 0 && best <= maxDistance ? best : -1;
}

}  // namespace eng
