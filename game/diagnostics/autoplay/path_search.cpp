/*
 * Runs an A* search: reached cells wait in a heap ordered by cost so far plus straight distance to
 * the goal, and the cheapest is settled until the goal itself comes up or none is left. Begin has
 * to run before Reach, since it sets the goal and the token that ties node marks to the current
 * search. The step tables of a pair outlive the search, so later searches for that pair reuse
 * them.
 */
#include "diagnostics/autoplay/path_search.h"

#include <algorithm>
#include <bit>
#include <cmath>

PathSearch::PathSearch(const RouteGrid& grid)
    : grid_(grid), nodes_(static_cast<size_t>(grid.size())), slots_(static_cast<size_t>(grid.size())) {
    for (int d = 0; d < 8; ++d) {
        const bool diagonal = kSteps[d][0] != 0 && kSteps[d][1] != 0;
        // Cells are numbered row by row: with 20 columns, the step (1, -1) adds -19.
        offset_[d] = kSteps[d][1] * grid.cols() + kSteps[d][0];
        length_[d] = grid.cell() * (diagonal ? std::sqrt(2.0f) : 1.0f);
    }
}

bool PathSearch::Begin(int from, int to) {
    if (grid_.empty() || from < 0 || to < 0 || from >= grid_.size() || to >= grid_.size()) return false;
    // A new token makes all older marks stale at once. The first search gets 1, so untouched nodes
    // holding 0 count as unseen.
    ++token_;
    heap_.clear();
    goal_ = grid_.Centre(to);
    return true;
}

std::uint16_t* PathSearch::Moves(std::pair<int, int> pair) {
    for (PairMoves& m : moves_)
        if (m.pair == pair) return m.moves.data();
    moves_.push_back({pair, std::vector<std::uint16_t>(static_cast<size_t>(grid_.size()), 0)});
    return moves_.back().moves.data();
}

// A diagonal step needs both cells beside it open, so no path slips through the corner where
// two keep-out areas meet.
std::uint16_t PathSearch::CellMoves(std::pair<int, int> pair, int col, int row) const {
    bool open[3][3];  // [dc + 1][dr + 1]
    for (int dc = -1; dc <= 1; ++dc)
        for (int dr = -1; dr <= 1; ++dr) {
            const int c = col + dc, r = row + dr;
            open[dc + 1][dr + 1] = grid_.Inside(c, r) && grid_.Open(grid_.Index(c, r), pair);
        }
    // Set even when no step is open, or a walled-in cell would be worked out again on every visit.
    unsigned bits = kKnown;
    for (int d = 0; d < 8; ++d) {
        const int dc = kSteps[d][0], dr = kSteps[d][1];
        const bool diagonal = dc != 0 && dr != 0;
        if (open[dc + 1][dr + 1] && (!diagonal || (open[dc + 1][1] && open[1][dr + 1]))) bits |= 1u << d;
    }
    return static_cast<std::uint16_t>(bits);
}

// A cell already waiting moves up the heap in place, so the heap holds each open cell once.
void PathSearch::Reach(int cell, eng::Vector2 centre, float cost, int parent) {
    // A settled cell must not come in here, because its slot no longer points at its own entry;
    // Find skips those first.
    Node& node = nodes_[static_cast<size_t>(cell)];
    const bool waiting = node.seen == token_;
    if (waiting && node.cost <= cost) return;
    node.seen = token_;
    node.cost = cost;
    node.parent = parent;
    const float estimate = cost + eng::Vector2::Distance(centre, goal_);
    // Bits of non-negative floats sort like their values: 1.0 is 0x3f800000 and 2.0 is 0x40000000.
    // Equal estimates fall back to the lower cell number.
    const Entry entry =
        (static_cast<Entry>(std::bit_cast<std::uint32_t>(estimate)) << 32) | static_cast<std::uint32_t>(cell);
    if (!waiting) heap_.push_back(entry);
    // A lower cost only makes the key smaller, so a waiting entry never needs to sink.
    Rise(waiting ? slots_[static_cast<size_t>(cell)] : heap_.size() - 1, entry);
}

void PathSearch::Place(size_t i, Entry entry) {
    heap_[i] = entry;
    slots_[entry & 0xffffffffu] = i;
}

// Four children a node: half the levels of a binary heap, and a node's children share a cache line.
void PathSearch::Rise(size_t i, Entry entry) {
    while (i > 0) {
        // Slots 5 to 8 share parent 1, and slots 1 to 4 share the root.
        const size_t parent = (i - 1) / 4;
        if (heap_[parent] <= entry) break;
        Place(i, heap_[parent]);
        i = parent;
    }
    Place(i, entry);
}

PathSearch::Entry PathSearch::Pop() {
    // Needs a heap that is not empty, which Next checks. The last entry fills the gap at the root,
    // sinking while a child is smaller.
    const Entry top = heap_.front(), last = heap_.back();
    heap_.pop_back();
    const size_t n = heap_.size();
    if (n == 0) return top;
    size_t i = 0;
    for (size_t child = 1; child < n; child = 4 * i + 1) {
        size_t best = child;
        for (size_t k = child + 1; k < std::min(child + 4, n); ++k)
            if (heap_[k] < heap_[best]) best = k;
        if (last <= heap_[best]) break;
        Place(i, heap_[best]);
        i = best;
    }
    Place(i, last);
    return top;
}

// The cheapest open cell, now settled; -1 once none is left.
int PathSearch::Next() {
    if (heap_.empty()) return -1;
    const auto cell = static_cast<int>(Pop() & 0xffffffffu);
    nodes_[static_cast<size_t>(cell)].done = token_;
    return cell;
}

std::vector<int> PathSearch::Trace(int to) const {
    // Reached is not enough: the parent chain is final only once the cell is settled.
    if (nodes_[static_cast<size_t>(to)].done != token_) return {};
    std::vector<int> path;
    // The start has parent -1, which ends the walk; when start and goal are one cell, the path is
    // that cell.
    for (int c = to; c >= 0; c = nodes_[static_cast<size_t>(c)].parent) path.push_back(c);
    std::reverse(path.begin(), path.end());
    return path;
}
