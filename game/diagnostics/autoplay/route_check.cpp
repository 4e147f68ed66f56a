/*
 * Checks planned strokes against a layout with plain distance geometry and reports the first
 * problem as text. Problem takes the strokes in order, first each on its own through
 * StrokeProblem, then against the later strokes and the finished lines. Nearly all the clearance
 * tests come down to PolylineDistance, which takes the smallest gap over all pairs of segments.
 */
#include "diagnostics/autoplay/route_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Positive when b lies to the left of the line from o to a, negative to the right, zero when the
// three are in line.
float Cross(eng::Vector2 o, eng::Vector2 a, eng::Vector2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Each segment must have its ends strictly on opposite sides of the other. For (0,0)-(2,2) and
// (0,2)-(2,0) the signs are -4, 4 and 4, -4, so they cross. Mere touching gives false here, but
// SegmentToSegment still gets 0 from an end point's distance.
bool Crosses(eng::Vector2 a, eng::Vector2 b, eng::Vector2 c, eng::Vector2 d) {
    const float d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

bool InArea(const ConnectLayout& layout, eng::Vector2 p) {
    return p.x >= layout.areaMin.x && p.x <= layout.areaMax.x && p.y >= layout.areaMin.y &&
           p.y <= layout.areaMax.y;
}

bool Within(eng::Vector2 p, const ConnectLayout::Ball& ball) {
    return eng::Vector2::Distance(p, ball.centre) <= ball.radius;
}

}  // namespace

float RouteCheck::PointToSegment(eng::Vector2 p, eng::Vector2 a, eng::Vector2 b) {
    const eng::Vector2 ab = b - a;
    const float len2 = ab.sqrMagnitude();
    // The place of the nearest point along the segment, as a share of its length. For a segment
    // from (0,0) to (4,0) and p at (6,0) it is 24 / 16 = 1.5, clamped to 1, so the distance is 2.
    // A segment of no length uses a.
    float t = len2 > 0 ? eng::Vector2::Dot(p - a, ab) / len2 : 0;
    t = std::clamp(t, 0.0f, 1.0f);
    return eng::Vector2::Distance(p, a + ab * t);
}

float RouteCheck::SegmentToSegment(eng::Vector2 a, eng::Vector2 b, eng::Vector2 c, eng::Vector2 d) {
    if (Crosses(a, b, c, d)) return 0;
    // Segments that do not cross are nearest at an end of one of them, so four point distances are
    // enough.
    return std::min(
        {PointToSegment(a, c, d), PointToSegment(b, c, d), PointToSegment(c, a, b), PointToSegment(d, a, b)});
}

float RouteCheck::PolylineDistance(const Stroke& a, const Stroke& b) {
    // Infinity means that an empty polyline touches nothing. Problem relies on this when a later
    // stroke is empty, which is reported only on that stroke's own turn.
    float best = std::numeric_limits<float>::infinity();
    if (a.empty() || b.empty()) return best;
    // A lone point is a segment of no length.
    const size_t na = std::max<size_t>(a.size(), 2) - 1, nb = std::max<size_t>(b.size(), 2) - 1;
    for (size_t i = 0; i < na; ++i)
        for (size_t j = 0; j < nb; ++j)
            best = std::min(best, SegmentToSegment(a[i], a[std::min(i + 1, a.size() - 1)], b[j],
                                                   b[std::min(j + 1, b.size() - 1)]));
    return best;
}

std::string RouteCheck::Problem(const ConnectLayout& layout, const std::vector<Stroke>& strokes) {
    return Problem(layout, strokes, Limits{});
}

std::string RouteCheck::Problem(const ConnectLayout& layout, const std::vector<Stroke>& strokes,
                                Limits limits) {
    // Checked first, because the loop uses one index for both strokes and pairs.
    if (strokes.size() != layout.pairs.size())
        return fmt::format("{} strokes for {} pairs", strokes.size(), layout.pairs.size());
    const float apart = layout.lineHalfWidth + limits.lineSlack;
    for (size_t i = 0; i < strokes.size(); ++i) {
        std::string problem = StrokeProblem(layout, i, strokes[i], limits);
        if (!problem.empty()) return problem;
        // Starting at i + 1 compares each two strokes once and never a stroke with itself.
        for (size_t j = i + 1; j < strokes.size(); ++j)
            if (PolylineDistance(strokes[i], strokes[j]) <= apart)
                return fmt::format("strokes {} and {} touch", i, j);
        for (size_t l = 0; l < layout.lines.size(); ++l)
            if (PolylineDistance(strokes[i], layout.lines[l]) <= apart)
                return fmt::format("stroke {} touches finished line {}", i, l);
    }
    return {};
}

std::string RouteCheck::StrokeProblem(const ConnectLayout& layout, size_t pair, const Stroke& stroke,
                                      Limits limits) {
    auto [from, to] = layout.pairs[pair];
    const int count = static_cast<int>(layout.balls.size());
    // Guards the ball lookups below against bad indices.
    if (from < 0 || to < 0 || from >= count || to >= count || from == to)
        return fmt::format("pair {} is not two balls", pair);
    if (stroke.empty()) return fmt::format("stroke {} is empty", pair);
    const ConnectLayout::Ball& start = layout.balls[static_cast<size_t>(from)];
    const ConnectLayout::Ball& goal = layout.balls[static_cast<size_t>(to)];
    if (!Within(stroke.front(), start)) return fmt::format("stroke {} does not start on its ball", pair);
    if (!Within(stroke.back(), goal)) return fmt::format("stroke {} does not end in its partner", pair);
    for (size_t k = 0; k < stroke.size(); ++k) {
        // Testing the points alone is enough: the area is an upright box, so a straight piece
        // between two inside points stays inside.
        if (!InArea(layout, stroke[k])) return fmt::format("stroke {} leaves the area at point {}", pair, k);
        // Once inside the partner the line is finished; later moves are not drawn.
        if (k > 0 && !Within(stroke[k - 1], goal) &&
            eng::Vector2::Distance(stroke[k - 1], stroke[k]) < limits.minStep)
            return fmt::format("stroke {} moves too little at point {}", pair, k);
    }
    for (int b = 0; b < count; ++b) {
        // The stroke has to begin and end in its own two balls, so only the others are obstacles.
        if (b == from || b == to) continue;
        const ConnectLayout::Ball& ball = layout.balls[static_cast<size_t>(b)];
        // The ball's centre goes in as a polyline of one point, which measures the stroke's
        // nearest approach to it; a radius of 0.3 needs more than 0.305 by default.
        const Stroke one{ball.centre};
        if (PolylineDistance(stroke, one) <= ball.radius + limits.ballSlack)
            return fmt::format("stroke {} touches ball {}", pair, b);
    }
    return {};
}
