#include "engine/render/line_mesh_builder.h"

#include <cmath>

namespace eng {
namespace {
constexpr float kSamePoint = 1e-6f;
constexpr int kMaxFanVertices = 90;  // past this a round end looks no rounder
constexpr float kStraight = 1e-5f;   // sine of a turn too small to see
constexpr float kMiterTurn = 0.35f;   // radians (20 degrees): a mitre overshoots the round join by 1.5%

Vector2 Perp(Vector2 d) { return {-d.y, d.x}; }
Vector2 Rotate(Vector2 v, float rad) {
    float c = std::cos(rad), s = std::sin(rad);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
Vector3 Offset(Vector3 p, Vector2 v) { return {p.x + v.x, p.y + v.y, p.z}; }
Color LerpColor(Color a, Color b, float t) { return a + (b - a) * t; }
}  // namespace

void LineMeshBuilder::Prepare(const std::vector<Vector3>& points, const LineStyle& style) {
    pts_.clear();
    for (const Vector3& p : points)
        if (pts_.empty() || (Vector2(p) - Vector2(pts_.back())).sqrMagnitude() > kSamePoint * kSamePoint) pts_.push_back(p);
    if (style.loop && pts_.size() > 2) pts_.push_back(pts_.front());
    half_.clear();
    col_.clear();
    float total = 0;
    for (size_t i = 1; i < pts_.size(); ++i) total += Vector2::Distance(pts_[i - 1], pts_[i]);
    float run = 0;
    for (size_t i = 0; i < pts_.size(); ++i) {
        if (i > 0) run += Vector2::Distance(pts_[i - 1], pts_[i]);
        float t = total > 0 ? run / total : 0;
        half_.push_back(std::fabs(Math::LerpUnclamped(style.startWidth, style.endWidth, t)) / 2);
        col_.push_back(LerpColor(style.startColor, style.endColor, t));
    }
    DropStraightPoints();
}

// A point where the line runs straight on adds nothing but a seam where two quads meet (an
// upright one is drawn as a rectangle, whose edges round on their own); width and colour run
// linearly along the length, so the points either side carry them alike.
void LineMeshBuilder::DropStraightPoints() {
    if (pts_.size() < 3) return;
    size_t kept = 1;
    for (size_t i = 1; i + 1 < pts_.size(); ++i) {
        Vector2 in = (Vector2(pts_[i]) - Vector2(pts_[kept - 1])).normalized();
        Vector2 out = (Vector2(pts_[i + 1]) - Vector2(pts_[i])).normalized();
        if (std::fabs(Cross(in, out)) < kStraight && Vector2::Dot(in, out) > 0 && pts_[i].z == pts_[kept - 1].z) continue;
        pts_[kept] = pts_[i];
        half_[kept] = half_[i];
        col_[kept] = col_[i];
        ++kept;
    }
    pts_[kept] = pts_.back();
    half_[kept] = half_.back();
    col_[kept] = col_.back();
    ++kept;
    pts_.resize(kept);
    half_.resize(kept);
    col_.resize(kept);
}

void LineMeshBuilder::Build(const std::vector<Vector3>& points, const LineStyle& style) {
    vertices_.clear();
    colors_.clear();
    Prepare(points, style);
    if (pts_.size() < 2) return;  // a single point draws nothing
    size_t last = pts_.size() - 1;
    int corner = std::clamp(style.cornerVertices, 0, kMaxFanVertices);
    int cap = std::clamp(style.capVertices, 0, kMaxFanVertices);
    bool closed = style.loop && pts_.size() > 3;
    joins_.assign(pts_.size(), {});
    joins_[0] = End(0, Direction(0));
    joins_[last] = End(last, Direction(last - 1));
    for (size_t i = 1; i < last; ++i) joins_[i] = Join(i, i - 1, i, corner);
    if (closed) {
        Edges e = Join(0, last - 1, 0, corner);  // the loop's first point is its last one
        joins_[0].outL = e.outL;
        joins_[0].outR = e.outR;
        joins_[last].inL = e.inL;
        joins_[last].inR = e.inR;
        joins_[0].hinge = joins_[last].hinge = e.hinge;
        joins_[0].centre = joins_[last].centre = e.centre;
    }
    for (size_t i = 0; i < last; ++i) Segment(i);
    if (!closed && cap > 0) {
        Cap(0, Perp(Direction(0)), cap);
        Cap(last, -Perp(Direction(last - 1)), cap);
    }
}

Vector2 LineMeshBuilder::Direction(size_t i) const { return (Vector2(pts_[i + 1]) - Vector2(pts_[i])).normalized(); }

float LineMeshBuilder::Length(size_t i) const { return Vector2::Distance(pts_[i], pts_[i + 1]); }

// Consecutive segments share the vertices where they meet, so the ribbon has no seams. At a
// hinge the segment's end edge is split at the centre point, which the join's fan starts from.
void LineMeshBuilder::Segment(size_t i) {
    const Edges& f = joins_[i];
    const Edges& t = joins_[i + 1];
    const Color c0 = col_[i], c1 = col_[i + 1];
    if (f.hinge) {
        Tri(f.centre, f.outR, t.inR, c0, c0, c1);
        if (t.hinge) {
            Tri(f.centre, t.inR, t.centre, c0, c1, c1);
            Tri(f.centre, t.centre, t.inL, c0, c1, c1);
        } else {
            Tri(f.centre, t.inR, t.inL, c0, c1, c1);
        }
        Tri(f.centre, t.inL, f.outL, c0, c1, c0);
    } else if (t.hinge) {
        Tri(t.centre, t.inL, f.outL, c1, c1, c0);
        Tri(t.centre, f.outL, f.outR, c1, c0, c0);
        Tri(t.centre, f.outR, t.inR, c1, c0, c1);
    } else {
        Tri(f.outL, f.outR, t.inR, c0, c0, c1);
        Tri(f.outL, t.inR, t.inL, c0, c1, c1);
    }
}

LineMeshBuilder::Edges LineMeshBuilder::End(size_t i, Vector2 dir) const {
    Vector2 n = Perp(dir) * half_[i];
    Vector3 l = Offset(pts_[i], n), r = Offset(pts_[i], -n);
    return {l, r, l, r, false, {}};
}

// Point i between segments in and out. A slight turn is mitred. A sharper one keeps the inner
// corner mitred and rounds the outer one with a fan from that inner corner; where the mitre would
// reach past half a segment the point becomes a hinge: both segments end square on it, their
// inner halves overlap, and the fan starts from the centre. Either way the join shares its edges
// with both segments.
LineMeshBuilder::Edges LineMeshBuilder::Join(size_t i, size_t in, size_t out, int vertices) {
    const Vector2 a = Direction(in), b = Direction(out);
    const Vector3 p = pts_[i];
    const float h = half_[i];
    const float turn = std::atan2(Cross(a, b), Vector2::Dot(a, b));  // > 0 turning left
    const Vector2 na = Perp(a), nb = Perp(b), sum = na + nb;
    const float cosHalf = sum.sqrMagnitude() > 1e-12f ? Vector2::Dot(sum.normalized(), na) : 0;
    const float reach = cosHalf > 1e-3f ? h * std::sqrt(std::max(0.0f, 1 - cosHalf * cosHalf)) / cosHalf : 0;
    const bool fits = cosHalf > 1e-3f && reach <= 0.5f * std::min(Length(in), Length(out)) + 1e-6f;
    const Vector2 miter = fits ? sum.normalized() * (h / cosHalf) : Vector2{};
    if (fits && std::fabs(turn) <= kMiterTurn) {
        Vector3 l = Offset(p, miter), r = Offset(p, -miter);
        return {l, r, l, r, false, {}};
    }
    const float side = turn > 0 ? -1.0f : 1.0f;  // the outer side of the turn
    const Vector3 inner = fits ? Offset(p, miter * -side) : p;
    const Vector2 from = na * side, to = nb * side;
    const Vector3 first = Offset(p, from * h), end = Offset(p, to * h);
    Vector3 prev = first;
    const int steps = vertices + 1;
    for (int s = 1; s <= steps; ++s) {
        float f = static_cast<float>(s) / static_cast<float>(steps);
        Vector3 next = s == steps ? end : Offset(p, Rotate(from, turn * f) * h);
        Tri(inner, prev, next, col_[i], col_[i], col_[i]);
        prev = next;
    }
    if (!fits) {
        return {Offset(p, na * h), Offset(p, -na * h), Offset(p, nb * h), Offset(p, -nb * h), true, p};
    }
    if (turn > 0) return {inner, first, inner, end, false, {}};
    return {first, inner, end, inner, false, {}};
}

// A half disc fanned from the end's own corner vertex, so it shares the segment's end edge
// whole; one more arc step than triangles keeps the count at vertices + 1.
void LineMeshBuilder::Cap(size_t i, Vector2 from, int vertices) {
    const Vector3 p = pts_[i];
    const float h = half_[i];
    const Color c = col_[i];
    const Vector3 corner = i == 0 ? joins_[0].outL : joins_[i].inR;  // the arc's first point
    const Vector3 other = i == 0 ? joins_[0].outR : joins_[i].inL;    // and its last
    const int steps = vertices + 2;
    Vector3 prev = Offset(p, Rotate(from, Math::PI / static_cast<float>(steps)) * h);
    for (int s = 2; s <= steps; ++s) {
        Vector3 next = s == steps ? other : Offset(p, Rotate(from, Math::PI * static_cast<float>(s) / static_cast<float>(steps)) * h);
        Tri(corner, prev, next, c, c, c);
        prev = next;
    }
}

void LineMeshBuilder::Tri(Vector3 a, Vector3 b, Vector3 c, Color ca, Color cb, Color cc) {
    vertices_.push_back(a);
    vertices_.push_back(b);
    vertices_.push_back(c);
    colors_.push_back(ca);
    colors_.push_back(cb);
    colors_.push_back(cc);
}

}  // namespace eng
