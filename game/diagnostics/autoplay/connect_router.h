#pragma once
// Plans the strokes of a connect board: one pointer path per open pair, none touching another,
// a finished line or a foreign ball. Pairs are routed on a fine grid all at once and re-routed
// round after round, each round pricing the cells two paths fought over higher, until every
// path keeps its distance (negotiated congestion). A naive one-at-a-time router paints itself
// into corners on the crowded boards; negotiation lets an early pair give way to a later one.
#include <optional>
#include <utility>
#include <vector>

#include "diagnostics/autoplay/connect_layout.h"

class RouteGrid;

class ConnectRouter {
public:
    using Stroke = std::vector<eng::Vector2>;
    struct Options {
        float cell = 0.03f;           // grid cell side
        float ballMargin = 0.035f;    // kept from a foreign ball beyond its radius
        float lineClearance = 0.05f;  // kept between two lines beyond the line's half width
        float minStep = 0.12f;        // between pointer points: the board ignores moves under 0.1
        float maxStep = 0.3f;
        int rounds = 60;
    };

    ConnectRouter();
    explicit ConnectRouter(Options options);

    // One stroke per pair of the layout, in its order, from the first ball's centre into the
    // second ball; empty when the layout has no open pair, nullopt when no plan was found.
    std::optional<std::vector<Stroke>> Route(const ConnectLayout& layout) const;

private:
    using Path = std::vector<int>;
    std::optional<std::vector<Path>> Negotiate(RouteGrid& grid, const ConnectLayout& layout,
                                               const std::vector<std::pair<int, int>>& ends) const;
    std::vector<Stroke> Shape(RouteGrid& grid, const ConnectLayout& layout, const std::vector<Path>& paths,
                              bool pull) const;
    Stroke Pull(const RouteGrid& grid, std::pair<int, int> pair, const Stroke& points) const;
    Stroke Resample(const Stroke& points, eng::Vector2 start, eng::Vector2 goal) const;

    Options options_;
};
