#include "diagnostics/autoplay/path_search.h"

#include <algorithm>
#include <cmath>
#include <queue>

namespace {

struct Entry {
    float estimate;
    int cell;
    bool operator>(const Entry& o) const {
        return estimate > o.estimate || (estimate == o.estimate && cell > o.cell);
    }
};

constexpr int kSteps[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

}  // namespace

PathSearch::PathSearch(const RouteGrid& grid)
    : grid_(grid),
      cost_(static_cast<size_t>(grid.size()), 0),
      parent_(static_cast<size_t>(grid.size()), -1),
      seen_(static_cast<size_t>(grid.size()), 0),
      done_(static_cast<size_t>(grid.size()), 0) {}

// A diagonal step needs both cells beside it open, so no path slips through the corner where
// two keep-out areas meet.
bool PathSearch::Step(int at, int dc, int dr, std::pair<int, int> pair, int& next) const {
    const int col = grid_.Col(at) + dc, row = grid_.Row(at) + dr;
    if (!grid_.Inside(col, row)) return false;
    next = grid_.Index(col, row);
    if (!grid_.Open(next, pair)) return false;
    if (dc != 0 && dr != 0)
        return grid_.Open(grid_.Index(col, grid_.Row(at)), pair) &&
               grid_.Open(grid_.Index(grid_.Col(at), row), pair);
    return true;
}

std::vector<int> PathSearch::Find(std::pair<int, int> pair, int from, int to,
                                  const std::function<float(int)>& price) {
    if (grid_.empty() || from < 0 || to < 0 || from >= grid_.size() || to >= grid_.size()) return {};
    const unsigned token = ++token_;
    const eng::Vector2 goal = grid_.Centre(to);
    auto estimate = [&](int cell) { return eng::Vector2::Distance(grid_.Centre(cell), goal); };
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> open;
    auto reach = [&](int cell, float cost, int parent) {
        const auto c = static_cast<size_t>(cell);
        if (seen_[c] == token && cost_[c] <= cost) return;
        seen_[c] = token;
        cost_[c] = cost;
        parent_[c] = parent;
        open.push({cost + estimate(cell), cell});
    };
    reach(from, 0, -1);
    while (!open.empty()) {
        const int at = open.top().cell;
        open.pop();
        const auto a = static_cast<size_t>(at);
        if (done_[a] == token) continue;
        done_[a] = token;
        if (at == to) break;
        for (const auto& step : kSteps) {
            int next = 0;
            if (!Step(at, step[0], step[1], pair, next) || done_[static_cast<size_t>(next)] == token)
                continue;
            const float length = grid_.cell() * (step[0] != 0 && step[1] != 0 ? std::sqrt(2.0f) : 1.0f);
            reach(next, cost_[a] + length * price(next), at);
        }
    }
    if (done_[static_cast<size_t>(to)] != token) return {};
    std::vector<int> path;
    for (int c = to; c >= 0; c = parent_[static_cast<size_t>(c)]) path.push_back(c);
    std::reverse(path.begin(), path.end());
    return path;
}
