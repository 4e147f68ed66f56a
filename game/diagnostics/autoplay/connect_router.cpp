#include "diagnostics/autoplay/connect_router.h"

#include <cmath>
#include <utility>

#include "diagnostics/autoplay/path_search.h"
#include "diagnostics/autoplay/route_check.h"
#include "diagnostics/autoplay/route_grid.h"

namespace {

constexpr float kFirstPressure = 0.5f;   // what entering a claimed cell costs at first, per claim
constexpr float kPressureGrowth = 1.5f;  // per round, so paths that keep fighting must part
constexpr float kHistoryGain = 0.4f;     // added to a fought-over cell for good

std::vector<eng::Vector2> Centres(const RouteGrid& grid, const std::vector<int>& path) {
    std::vector<eng::Vector2> out;
    out.reserve(path.size());
    for (int c : path) out.push_back(grid.Centre(c));
    return out;
}

bool Finite(eng::Vector2 p) {
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// Numbers the board itself could never hold would make every distance meaningless.
bool Finite(const ConnectLayout& layout) {
    if (!std::isfinite(layout.lineHalfWidth) || layout.lineHalfWidth < 0) return false;
    for (const auto& ball : layout.balls)
        if (!Finite(ball.centre) || !std::isfinite(ball.radius) || ball.radius < 0) return false;
    for (const auto& line : layout.lines)
        for (eng::Vector2 p : line)
            if (!Finite(p)) return false;
    return true;
}

bool ValidPair(const ConnectLayout& layout, std::pair<int, int> p) {
    const int n = static_cast<int>(layout.balls.size());
    return p.first >= 0 && p.second >= 0 && p.first < n && p.second < n && p.first != p.second;
}

}  // namespace

ConnectRouter::ConnectRouter() : ConnectRouter(Options{}) {}

ConnectRouter::ConnectRouter(Options options) : options_(options) {
    // A stroke must move at all, and a long piece may not be shorter than the least one.
    if (!(options_.minStep > 0)) options_.minStep = Options{}.minStep;
    if (!(options_.maxStep >= options_.minStep)) options_.maxStep = options_.minStep;
}

std::optional<std::vector<ConnectRouter::Stroke>> ConnectRouter::Route(const ConnectLayout& layout) const {
    if (layout.pairs.empty()) return std::vector<Stroke>{};
    if (!Finite(layout)) return std::nullopt;
    RouteGrid grid(layout, options_.cell, options_.ballMargin, layout.lineHalfWidth + options_.lineClearance);
    if (grid.empty()) return std::nullopt;
    std::vector<std::pair<int, int>> ends;
    for (auto pair : layout.pairs) {
        if (!ValidPair(layout, pair)) return std::nullopt;
        const int from = grid.Nearest(layout.balls[static_cast<size_t>(pair.first)].centre);
        const int to = grid.Nearest(layout.balls[static_cast<size_t>(pair.second)].centre);
        if (!grid.Open(from, pair) || !grid.Open(to, pair)) return std::nullopt;
        ends.emplace_back(from, to);
    }
    auto paths = Negotiate(grid, layout, ends);
    if (!paths) return std::nullopt;
    // Pulled taut the strokes are short and smooth; should that shave a corner too close, the
    // paths as found are drawn instead.
    for (bool pull : {true, false}) {
        std::vector<Stroke> strokes = Shape(grid, layout, *paths, pull);
        if (RouteCheck::Problem(layout, strokes).empty()) return strokes;
    }
    return std::nullopt;
}

std::optional<std::vector<ConnectRouter::Path>> ConnectRouter::Negotiate(
    RouteGrid& grid, const ConnectLayout& layout, const std::vector<std::pair<int, int>>& ends) const {
    const size_t n = ends.size();
    std::vector<Path> paths(n);
    std::vector<float> history(static_cast<size_t>(grid.size()), 0);
    float pressure = kFirstPressure;
    PathSearch search(grid);
    auto price = [&](int c) {
        return 1 + history[static_cast<size_t>(c)] + pressure * static_cast<float>(grid.Claims(c));
    };
    for (int round = 0; round < options_.rounds; ++round) {
        for (size_t i = 0; i < n; ++i) {
            const int stroke = static_cast<int>(i);
            grid.Unclaim(stroke);
            Path found = search.Find(layout.pairs[i], ends[i].first, ends[i].second, price);
            if (found.empty()) return std::nullopt;  // walled in even with every other path ignored
            if (found == paths[i]) {
                grid.Reclaim(stroke);
                continue;
            }
            paths[i] = std::move(found);
            grid.Claim(stroke, Centres(grid, paths[i]));
        }
        bool clear = true;
        for (const Path& path : paths)
            for (int c : path)
                if (grid.Claims(c) > 1) {
                    history[static_cast<size_t>(c)] += kHistoryGain;
                    clear = false;
                }
        if (clear) return paths;
        pressure *= kPressureGrowth;
    }
    return std::nullopt;
}

std::vector<ConnectRouter::Stroke> ConnectRouter::Shape(RouteGrid& grid, const ConnectLayout& layout,
                                                        const std::vector<Path>& paths, bool pull) const {
    std::vector<Stroke> strokes;
    for (size_t i = 0; i < paths.size(); ++i) {
        const int stroke = static_cast<int>(i);
        const auto pair = layout.pairs[i];
        Stroke points = Centres(grid, paths[i]);
        if (pull) {
            // Each path is pulled against the others as they stand, the pulled ones included.
            grid.Unclaim(stroke);
            points = Pull(grid, pair, points);
            grid.Claim(stroke, points);
        }
        strokes.push_back(Resample(points, layout.balls[static_cast<size_t>(pair.first)].centre,
                                   layout.balls[static_cast<size_t>(pair.second)].centre));
    }
    return strokes;
}

// String pulling: from each kept point, jump to the farthest later point still in plain sight.
ConnectRouter::Stroke ConnectRouter::Pull(const RouteGrid& grid, std::pair<int, int> pair,
                                          const Stroke& points) const {
    auto clear = [&](eng::Vector2 a, eng::Vector2 b) {
        const int steps = static_cast<int>(std::ceil(eng::Vector2::Distance(a, b) / (grid.cell() / 2)));
        for (int k = 1; k < steps; ++k) {
            const int c = grid.Nearest(a + (b - a) * (static_cast<float>(k) / static_cast<float>(steps)));
            if (!grid.Open(c, pair) || grid.Claims(c) > 0) return false;
        }
        return true;
    };
    if (points.size() < 3) return points;
    Stroke out{points.front()};
    size_t at = 0;
    while (at + 1 < points.size()) {
        size_t next = at + 1;
        while (next + 1 < points.size() && clear(points[at], points[next + 1])) ++next;
        out.push_back(points[next]);
        at = next;
    }
    return out;
}

// Pointer points along the path: none closer than minStep to the one before (the board would
// drop it), none farther than maxStep, starting and ending on the balls' centres.
ConnectRouter::Stroke ConnectRouter::Resample(const Stroke& points, eng::Vector2 start,
                                              eng::Vector2 goal) const {
    Stroke out{start};
    for (size_t i = 1; i < points.size(); ++i) {
        const bool last = i + 1 == points.size();
        const eng::Vector2 to = last ? goal : points[i];
        const eng::Vector2 from = out.back();
        const float length = eng::Vector2::Distance(from, to);
        if (!last && length < options_.minStep) continue;
        const int pieces = std::max(1, static_cast<int>(std::ceil(length / options_.maxStep)));
        for (int k = 1; k <= pieces; ++k)
            out.push_back(from + (to - from) * (static_cast<float>(k) / static_cast<float>(pieces)));
    }
    if (out.size() == 1) out.push_back(goal);
    return out;
}
