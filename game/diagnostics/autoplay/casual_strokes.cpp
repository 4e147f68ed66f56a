/*
 * Builds the straight strokes of a casual player from the layout alone, without touching the
 * board. Straight and Slip each choose two ball centres, give up if PassesOwnColour finds a free
 * ball of the stroke's colour near the segment, and let Line cut the rest into pointer points.
 * Ball numbers are indexes into layout.balls and are checked before use.
 */
#include "diagnostics/autoplay/casual_strokes.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "diagnostics/autoplay/route_check.h"

namespace {

bool IsPairBall(const ConnectLayout& layout, int i) {
    return std::any_of(layout.pairs.begin(), layout.pairs.end(),
                       [i](const std::pair<int, int>& p) { return p.first == i || p.second == i; });
}

}  // namespace

bool CasualStrokes::Valid(const ConnectLayout& layout, int ball) {
    return ball >= 0 && static_cast<size_t>(ball) < layout.balls.size();
}

// Rounds the number of pieces up so that none is longer than kStep: a length of 0.4 gives 3 pieces
// and 4 points, about 0.133 apart. At least one piece is kept, so coinciding ends still give two
// points and no division by zero.
CasualStrokes::Stroke CasualStrokes::Line(eng::Vector2 a, eng::Vector2 b) {
    const float length = eng::Vector2::Distance(a, b);
    const int pieces = std::max(1, static_cast<int>(std::ceil(length / kStep)));
    Stroke s;
    for (int k = 0; k <= pieces; ++k) s.push_back(a + (b - a) * (static_cast<float>(k) / static_cast<float>(pieces)));
    return s;
}

// Only balls still in some open pair are free; a joined ball of the colour would just fail.
bool CasualStrokes::PassesOwnColour(const ConnectLayout& layout, eng::Vector2 a, eng::Vector2 b, int kind, int skipA,
                                    int skipB) {
    for (size_t i = 0; i < layout.balls.size(); ++i) {
        const int index = static_cast<int>(i);
        const ConnectLayout::Ball& ball = layout.balls[i];
        if (index == skipA || index == skipB || ball.kind != kind || !IsPairBall(layout, index)) continue;
        // The margin makes this test stricter than the one in Blocked: for a radius of 0.3, a ball
        // 0.34 from the segment counts here but does not block there.
        if (RouteCheck::PointToSegment(ball.centre, a, b) <= ball.radius + 0.05f) return true;
    }
    return false;
}

bool CasualStrokes::Blocked(const ConnectLayout& layout, std::pair<int, int> pair) {
    // An invalid pair counts as not blocked, which makes Straight return before it indexes the
    // balls.
    if (!Valid(layout, pair.first) || !Valid(layout, pair.second)) return false;
    const eng::Vector2 a = layout.balls[static_cast<size_t>(pair.first)].centre;
    const eng::Vector2 b = layout.balls[static_cast<size_t>(pair.second)].centre;
    for (size_t i = 0; i < layout.balls.size(); ++i) {
        if (static_cast<int>(i) == pair.first || static_cast<int>(i) == pair.second) continue;
        if (RouteCheck::PointToSegment(layout.balls[i].centre, a, b) < layout.balls[i].radius) return true;
    }
    // Segments are taken between neighbouring points, so a line of a single point blocks nothing.
    for (const auto& line : layout.lines)
        for (size_t k = 1; k < line.size(); ++k)
            if (RouteCheck::SegmentToSegment(a, b, line[k - 1], line[k]) < layout.lineHalfWidth) return true;
    return false;
}

std::optional<CasualStrokes::Stroke> CasualStrokes::Straight(const ConnectLayout& layout, std::pair<int, int> pair) {
    if (!Blocked(layout, pair)) return std::nullopt;
    const ConnectLayout::Ball& from = layout.balls[static_cast<size_t>(pair.first)];
    const ConnectLayout::Ball& to = layout.balls[static_cast<size_t>(pair.second)];
    if (PassesOwnColour(layout, from.centre, to.centre, from.kind, pair.first, pair.second)) return std::nullopt;
    return Line(from.centre, to.centre);
}

std::optional<CasualStrokes::Stroke> CasualStrokes::Slip(const ConnectLayout& layout, int from) {
    if (!Valid(layout, from)) return std::nullopt;
    const ConnectLayout::Ball& start = layout.balls[static_cast<size_t>(from)];
    int nearest = -1;
    float best = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i < layout.balls.size(); ++i) {
        // Skipping the start's kind also skips the start ball itself, which would otherwise win at
        // distance 0.
        if (layout.balls[i].kind == start.kind) continue;
        const float d = eng::Vector2::Distance(start.centre, layout.balls[i].centre);
        if (d < best) best = d, nearest = static_cast<int>(i);
    }
    if (nearest < 0) return std::nullopt;
    const eng::Vector2 target = layout.balls[static_cast<size_t>(nearest)].centre;
    // The target has another kind and needs no exemption, so -1, which matches no index, fills the
    // second place.
    if (PassesOwnColour(layout, start.centre, target, start.kind, from, -1)) return std::nullopt;
    return Line(start.centre, target);
}
