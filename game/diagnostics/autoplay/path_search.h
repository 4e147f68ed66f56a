#pragma once
// The cheapest eight-way path over a RouteGrid's open cells for one pair. What a cell costs to
// enter is the caller's (the router prices claimed and often-fought-over cells higher).
#include <functional>
#include <utility>
#include <vector>

#include "diagnostics/autoplay/route_grid.h"

class PathSearch {
public:
    explicit PathSearch(const RouteGrid& grid);

    // Cells from `from` to `to`, both included; empty when `to` cannot be reached. `price` is at
    // least 1 for every cell, so the straight distance stays a fair estimate.
    std::vector<int> Find(std::pair<int, int> pair, int from, int to, const std::function<float(int)>& price);

private:
    bool Step(int at, int dc, int dr, std::pair<int, int> pair, int& next) const;

    const RouteGrid& grid_;
    std::vector<float> cost_;
    std::vector<int> parent_;
    std::vector<unsigned> seen_, done_;
    unsigned token_ = 0;
};
