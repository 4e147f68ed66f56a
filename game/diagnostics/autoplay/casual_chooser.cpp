/*
 * Collects at most one chain per start cell, perhaps with a square in front, then takes the first
 * whose score reaches a set share of the top score.
 */
#include "diagnostics/autoplay/casual_chooser.h"

#include <algorithm>
#include <vector>

CasualChooser::CasualChooser(const PlayerModel& model, unsigned long long seed)
    : model_(model), rng_(seed ^ 0x63617375616CULL) {}

std::optional<ChosenMove> CasualChooser::Choose(const BoardSnapshot& b) {
    const int cells = b.rows * b.cols;
    if (cells <= 0) return std::nullopt;
    const int reach = rng_.Chance(model_.mediumChance) ? model_.mediumChain : model_.shortChain;
    // The search budget is split evenly over the cells; the extra one keeps it above zero on large
    // boards.
    const int budget = MoveChooser::kSearchBudget / cells + 1;
    // The best chain from each cell, in the order the eye meets them: from a random cell on.
    std::vector<ChosenMove> seen;
    const int start = rng_.Below(cells);
    for (int k = 0; k < cells; ++k) {
        int i = (start + k) % cells;
        if (auto m = MoveChooser::BestFrom(b, i / b.cols, i % b.cols, reach, budget)) seen.push_back(std::move(*m));
    }
    if (rng_.Chance(model_.squareChance))
        if (auto square = MoveChooser::BestSquare(b)) seen.insert(seen.begin(), std::move(*square));
    if (seen.empty()) return std::nullopt;
    double top = 0;
    for (const auto& m : seen) top = std::max(top, m.score);
    // With goodEnough 0.8 and a top of 10, a 9 met first is taken before a later 10.
    for (auto& m : seen)
        if (m.score >= model_.goodEnough * top) return std::move(m);
    // Reached when every score is negative, for instance, since top never drops below 0.
    return std::move(seen.front());
}
