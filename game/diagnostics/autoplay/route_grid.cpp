/*
 * Lays square cells over a board's drawing area and records what stands in a stroke's way. The
 * constructor fixes the grid size and then marks the lasting obstacles, balls and finished lines,
 * which Open tests for a given pair. Claim, Unclaim and Reclaim change only the per-cell claim
 * counts; Open ignores these, so a caller reads them through Claims. Cell sets are worked out by
 * ForCellsNear for a disc and ForCellsAlong for a polyline. With an unusable area or cell size the
 * grid stays empty and marking does nothing.
 */
#include "diagnostics/autoplay/route_grid.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kMaxCells = 1 << 20;  // a board this fine would take longer to route than to play

// Whole cells that fit, or 0 for a reversed, non-finite or oversized span: 0 to 10.5 with cell 1
// gives 10. The range is tested first because casting an out-of-range float to int is undefined.
int CellsAcross(float from, float to, float cell) {
    float n = std::floor((to - from) / cell);
    return std::isfinite(n) && n >= 1 && n <= kMaxCells ? static_cast<int>(n) : 0;
}

bool Finite(eng::Vector2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

}  // namespace

RouteGrid::RouteGrid(const ConnectLayout& layout, float cell, float ballMargin, float lineGap)
    : cell_(cell), lineGap_(lineGap) {
    // Written as a negation so that a NaN cell size is refused too.
    if (!(cell > 0) || !Finite(layout.areaMin) || !Finite(layout.areaMax)) return;
    cols_ = CellsAcross(layout.areaMin.x, layout.areaMax.x, cell);
    rows_ = CellsAcross(layout.areaMin.y, layout.areaMax.y, cell);
    // Multiplied as floats: each side may reach 2^20, and the product of two such ints would
    // overflow.
    if (cols_ == 0 || rows_ == 0 || static_cast<float>(cols_) * static_cast<float>(rows_) > kMaxCells) {
        cols_ = rows_ = 0;
        return;
    }
    // Centred in the area, so the outermost cell centres keep half a cell inside it.
    const float spareX = layout.areaMax.x - layout.areaMin.x - static_cast<float>(cols_) * cell;
    const float spareY = layout.areaMax.y - layout.areaMin.y - static_cast<float>(rows_) * cell;
    // A width of 10.5 with cell 1 leaves 0.5 spare, so the first and last centres both lie 0.75
    // from their edges.
    origin_ = {layout.areaMin.x + (spareX + cell) / 2, layout.areaMin.y + (spareY + cell) / 2};
    const auto n = static_cast<size_t>(size());
    coverA_.assign(n, -1);
    coverB_.assign(n, -1);
    coverCount_.assign(n, 0);
    lineBlocked_.assign(n, 0);
    claims_.assign(n, 0);
    mark_.assign(n, 0);
    CoverBalls(layout, ballMargin);
    for (const auto& line : layout.lines)
        ForCellsAlong(line, lineGap_, [this](int i) { lineBlocked_[static_cast<size_t>(i)] = 1; });
}

void RouteGrid::CoverBalls(const ConnectLayout& layout, float ballMargin) {
    for (size_t b = 0; b < layout.balls.size(); ++b) {
        const ConnectLayout::Ball& ball = layout.balls[b];
        ForCellsNear(ball.centre, ball.radius + ballMargin, [&](int i) {
            const auto c = static_cast<size_t>(i);
            if (coverCount_[c] == 0) coverA_[c] = static_cast<int>(b);
            if (coverCount_[c] == 1) coverB_[c] = static_cast<int>(b);
            // Stops at 3, which already closes the cell; an unsigned char left counting would wrap
            // to 0 after 256 balls and read as open.
            if (coverCount_[c] < 3) ++coverCount_[c];
        });
    }
}

// Rounds to the closest centre: with origin 1 and cell 2, 6.2 gives 2.6 and so index 3, centre 7.
// The grid must not be empty, as the clamp needs n - 1 to be at least 0.
int RouteGrid::Nearest(eng::Vector2 p) const {
    auto axis = [this](float v, float o, int n) {
        float k = std::round((v - o) / cell_);
        if (!std::isfinite(k)) return 0;
        return static_cast<int>(std::clamp(k, 0.0f, static_cast<float>(n - 1)));
    };
    return Index(axis(p.x, origin_.x, cols_), axis(p.y, origin_.y, rows_));
}

bool RouteGrid::Open(int index, std::pair<int, int> pair) const {
    const auto c = static_cast<size_t>(index);
    if (lineBlocked_[c]) return false;
    auto own = [pair](int ball) { return ball == pair.first || ball == pair.second; };
    switch (coverCount_[c]) {
        case 0:
            return true;
        case 1:
            return own(coverA_[c]);
        case 2:
            // Both covering balls must belong to the pair: for (2, 5), a cell under 2 and 5 is
            // open, one under 2 and 7 is not.
            return own(coverA_[c]) && own(coverB_[c]);
        default:
            return false;
    }
}

void RouteGrid::Claim(int stroke, const std::vector<eng::Vector2>& points) {
    if (stroke < 0 || empty()) return;
    if (claimed_.size() <= static_cast<size_t>(stroke)) claimed_.resize(static_cast<size_t>(stroke) + 1);
    // Must come before the list is cleared, since the old cells are what tells Unclaim which
    // counts to take back.
    Unclaim(stroke);
    Claimed& claim = claimed_[static_cast<size_t>(stroke)];
    claim.cells.clear();
    claim.held = true;
    // A new token makes the marks of earlier claims stale without wiping the array.
    const unsigned token = ++markToken_;
    ForCellsAlong(points, lineGap_, [&](int i) {
        const auto c = static_cast<size_t>(i);
        if (mark_[c] == token) return;
        mark_[c] = token;
        ++claims_[c];
        claim.cells.push_back(i);
    });
}

void RouteGrid::Unclaim(int stroke) {
    if (stroke < 0 || static_cast<size_t>(stroke) >= claimed_.size()) return;
    Claimed& claim = claimed_[static_cast<size_t>(stroke)];
    // A second Unclaim would otherwise take the same counts off twice.
    if (!claim.held) return;
    for (int i : claim.cells) --claims_[static_cast<size_t>(i)];
    claim.held = false;
}

void RouteGrid::Reclaim(int stroke) {
    if (stroke < 0 || static_cast<size_t>(stroke) >= claimed_.size()) return;
    Claimed& claim = claimed_[static_cast<size_t>(stroke)];
    if (claim.held) return;
    for (int i : claim.cells) ++claims_[static_cast<size_t>(i)];
    claim.held = true;
}

// Calls f once for each cell whose centre lies within radius, the rim included. A bounding box
// narrows the search before the distance test.
template <class F>
void RouteGrid::ForCellsNear(eng::Vector2 p, float radius, F&& f) const {
    if (empty() || !Finite(p) || !(radius >= 0) || !std::isfinite(radius)) return;
    auto range = [this, radius](float v, float o, int n, int& lo, int& hi) {
        // With origin 0.5, cell 1, v 3 and radius 1 this gives ceil(1.5) = 2 and floor(3.5) = 3,
        // the centres 2.5 and 3.5.
        float a = std::ceil((v - radius - o) / cell_), b = std::floor((v + radius - o) / cell_);
        // The bounds reach one past the grid on purpose: a disc wholly outside ends with lo above
        // hi, so the loops do not run.
        lo = static_cast<int>(std::clamp(a, 0.0f, static_cast<float>(n)));
        hi = static_cast<int>(std::clamp(b, -1.0f, static_cast<float>(n - 1)));
    };
    int c0, c1, r0, r1;
    range(p.x, origin_.x, cols_, c0, c1);
    range(p.y, origin_.y, rows_, r0, r1);
    const float r2 = radius * radius;
    // Row by row from the cell's own coordinates: no index is split back into column and row.
    for (int row = r0; row <= r1; ++row) {
        const float dy = Centre(0, row).y - p.y;
        for (int col = c0; col <= c1; ++col) {
            const float dx = Centre(col, row).x - p.x;
            if (dx * dx + dy * dy <= r2) f(Index(col, row));
        }
    }
}

// Neighbouring discs overlap, so f can get the same cell many times; a caller that counts must
// filter repeats, as Claim does.
template <class F>
void RouteGrid::ForCellsAlong(const std::vector<eng::Vector2>& points, float radius, F&& f) const {
    // Discs at half-cell steps cover the segment's reach to within a hair.
    for (size_t i = 0; i < points.size(); ++i) {
        if (i == 0) {
            ForCellsNear(points[0], radius, f);
            continue;
        }
        const eng::Vector2 a = points[i - 1], b = points[i];
        const float n = std::ceil(eng::Vector2::Distance(a, b) / (cell_ / 2));
        // The negated test also skips a NaN length, before the cast to int.
        if (!(n <= static_cast<float>(size()))) continue;  // far longer than the board: not a real line
        // At least one step, so a repeated point does not divide by zero.
        const int steps = std::max(1, static_cast<int>(n));
        for (int k = 1; k <= steps; ++k)
            ForCellsNear(a + (b - a) * (static_cast<float>(k) / static_cast<float>(steps)), radius, f);
    }
}
