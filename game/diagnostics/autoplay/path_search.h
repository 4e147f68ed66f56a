#pragma once
// The cheapest eight-way path over a RouteGrid's open cells for one pair. What a cell costs to
// enter is the caller's (the router prices claimed and often-fought-over cells higher).
#include <cstdint>
#include <utility>
#include <vector>

#include "diagnostics/autoplay/route_grid.h"

class PathSearch {
public:
    explicit PathSearch(const RouteGrid& grid);

    // Cells from `from` to `to`, both included; empty when `to` cannot be reached. `price(cell)`
    // is at least 1 for every cell, so the straight distance stays a fair estimate. A plain
    // function object: the search calls it for every cell it reaches.
    template <class Price>
    std::vector<int> Find(std::pair<int, int> pair, int from, int to, const Price& price);

private:
    // Straight steps first, then diagonals; a step's bit in a cell's moves is its index here.
    static constexpr int kSteps[8][2] = {{1, 0}, {-1, 0}, {0, 1},  {0, -1},
                                         {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

    struct Node {
        float cost = 0;
        int parent = -1;
        unsigned seen = 0, done = 0;  // search tokens, so nothing is cleared between searches
    };
    // Open cells ordered by estimate, then by cell: the estimate is never negative, so its bits
    // above the cell's compare as the pair does, in one integer compare.
    using Entry = std::uint64_t;

    // Per pair, the steps open from each cell, worked out when a search first leaves the cell
    // (most searches see a small part of the board); the walls never move.
    static constexpr std::uint16_t kKnown = 1u << 8;
    struct PairMoves {
        std::pair<int, int> pair;
        std::vector<std::uint16_t> moves;
    };

    bool Begin(int from, int to);
    std::uint16_t* Moves(std::pair<int, int> pair);
    std::uint16_t CellMoves(std::pair<int, int> pair, int col, int row) const;
    void Reach(int cell, eng::Vector2 centre, float cost, int parent);
    void Place(size_t i, Entry entry);
    void Rise(size_t i, Entry entry);
    Entry Pop();
    int Next();
    std::vector<int> Trace(int to) const;

    const RouteGrid& grid_;
    std::vector<Node> nodes_;
    std::vector<Entry> heap_;    // a four-way min-heap of the open cells
    std::vector<size_t> slots_;  // where each open cell stands in it
    std::vector<PairMoves> moves_;
    int offset_[8] = {};
    float length_[8] = {};
    eng::Vector2 goal_{};
    unsigned token_ = 0;
};

template <class Price>
std::vector<int> PathSearch::Find(std::pair<int, int> pair, int from, int to, const Price& price) {
    if (!Begin(from, to)) return {};
    std::uint16_t* moves = Moves(pair);
    Reach(from, grid_.Centre(from), 0, -1);
    for (int at = Next(); at >= 0 && at != to; at = Next()) {
        const auto a = static_cast<size_t>(at);
        const int col = grid_.Col(at), row = grid_.Row(at);
        if (!(moves[a] & kKnown)) moves[a] = CellMoves(pair, col, row);
        for (int d = 0; d < 8; ++d) {
            if (!(moves[a] & (1u << d))) continue;
            const int next = at + offset_[d];
            if (nodes_[static_cast<size_t>(next)].done == token_) continue;
            const eng::Vector2 centre = grid_.Centre(col + kSteps[d][0], row + kSteps[d][1]);
            Reach(next, centre, nodes_[a].cost + length_[d] * price(next), at);
        }
    }
    return Trace(to);
}
