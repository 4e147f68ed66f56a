#include "engine/render/line_mesh_builder.h"

#include <cmath>

namespace eng {
namespace {
constexpr float kSamePoint = 1e-6f;
constexpr int kMaxFanVertices = 90;  // past this a round end looks no rounder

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
}

void LineMeshBuilder::Build(const std::vector<Vector3>& points, const LineStyle& style) {
    vertices_.clear();
    colors_.clear();
    Prepare(points, style);
    if (pts_.size() < 2) return;  // a single point draws nothing
    size_t last = pts_.size() - 1;
    int corner = std::clamp(style.cornerVertices, 0, kMaxFanVertices);
    int cap = std::clamp(style.capVertices, 0, kMaxFanVertices);
    for (size_t i = 0; i < last; ++i) Segment(i);
    for (size_t i = 1; i < last; ++i) Corner(i, Direction(i - 1), Direction(i), corner);
    bool closed = style.loop && pts_.size() > 3;
    if (closed) {
        Corner(last, Direction(last - 1), Direction(0), corner);
    } else if (cap > 0) {
        Cap(0, Perp(Direction(0)), cap);
        Cap(last, -Perp(Direction(last - 1)), cap);
    }
}

Vector2 LineMeshBuilder::Direction(size_t i) const { return (Vector2(pts_[i + 1]) - Vector2(pts_[i])).normalized(); }

void LineMeshBuilder::Segment(size_t i) {
    Vector2 n = Perp(Direction(i));
    Vector3 a = Offset(pts_[i], n * half_[i]), b = Offset(pts_[i], n * -half_[i]);
    Vector3 c = Offset(pts_[i + 1], n * -half_[i + 1]), d = Offset(pts_[i + 1], n * half_[i + 1]);
    Tri(a, b, c, col_[i], col_[i], col_[i + 1]);
    Tri(a, c, d, col_[i], col_[i + 1], col_[i + 1]);
}

void LineMeshBuilder::Corner(size_t i, Vector2 dirIn, Vector2 dirOut, int vertices) {
    float turn = Cross(dirIn, dirOut);
    if (std::fabs(turn) < 1e-5f && Vector2::Dot(dirIn, dirOut) > 0) return;  // straight on
    // The gap opens on the outside of the turn.
    float side = turn > 0 ? -1.0f : 1.0f;
    Vector2 from = Perp(dirIn) * side, to = Perp(dirOut) * side;
    float sweep = std::atan2(Cross(from, to), Vector2::Dot(from, to));
    Fan(pts_[i], col_[i], from, sweep, half_[i], vertices + 1);
}

void LineMeshBuilder::Cap(size_t i, Vector2 from, int vertices) { Fan(pts_[i], col_[i], from, Math::PI, half_[i], vertices + 1); }

void LineMeshBuilder::Fan(Vector3 centre, Color c, Vector2 from, float sweep, float radius, int steps) {
    Vector3 prev = Offset(centre, from * radius);
    for (int s = 1; s <= steps; ++s) {
        Vector3 next = Offset(centre, Rotate(from, sweep * static_cast<float>(s) / static_cast<float>(steps)) * radius);
        Tri(centre, prev, next, c, c, c);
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
