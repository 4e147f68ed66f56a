/*
 * Clips each triangle against the four sides of a rectangle in turn and emits the remaining
 * polygon as triangles. ClipEdge rewrites the polygon in place, so each pass works on the result
 * of the one before.
 */
#include "engine/ui/triangle_clipper.h"

namespace eng {
namespace {
Vertex Mix(const Vertex& a, const Vertex& b, float t) {
    return {a.position + (b.position - a.position) * t, a.uv + (b.uv - a.uv) * t, a.color + (b.color - a.color) * t};
}

// One Sutherland-Hodgman pass: keeps the side where sign * (p[axis] - edge) >= 0.
void ClipEdge(std::vector<Vertex>& poly, int axis, float edge, float sign) {
    std::vector<Vertex> out;
    auto dist = [&](const Vertex& v) { return sign * ((axis == 0 ? v.position.x : v.position.y) - edge); };
    for (size_t i = 0; i < poly.size(); ++i) {
        const Vertex& a = poly[i];
        const Vertex& b = poly[(i + 1) % poly.size()];
        float da = dist(a), db = dist(b);
        if (da >= 0) out.push_back(a);
        // The edge crosses the line, so the crossing point is added. With da 3 and db -1, t is 3 /
        // 4; differing signs keep the divisor from being zero.
        if ((da >= 0) != (db >= 0)) out.push_back(Mix(a, b, da / (da - db)));
    }
    poly.swap(out);
}

bool Inside(const Vertex& v, Rect r) { return r.Contains(v.position); }
}  // namespace

void TriangleClipper::Clip(const std::vector<Vertex>& in, Rect clip, std::vector<Vertex>& out) {
    // One or two leftover vertices at the end are ignored.
    for (size_t i = 0; i + 2 < in.size(); i += 3) ClipTriangle(&in[i], clip, out);
}

void TriangleClipper::ClipTriangle(const Vertex* tri, Rect clip, std::vector<Vertex>& out) {
    if (Inside(tri[0], clip) && Inside(tri[1], clip) && Inside(tri[2], clip)) {
        out.insert(out.end(), tri, tri + 3);
        return;
    }
    std::vector<Vertex> poly(tri, tri + 3);
    ClipEdge(poly, 0, clip.xMin(), 1);
    ClipEdge(poly, 0, clip.xMax(), -1);
    ClipEdge(poly, 1, clip.yMin(), 1);
    ClipEdge(poly, 1, clip.yMax(), -1);
    // A fan from the first vertex: four corners give 0 1 2 and 0 2 3, and fewer than three give
    // nothing.
    for (size_t i = 1; i + 1 < poly.size(); ++i) {
        out.push_back(poly[0]);
        out.push_back(poly[i]);
        out.push_back(poly[i + 1]);
    }
}

}  // namespace eng
