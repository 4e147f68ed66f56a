/*
 * Turns recorded attempts into a move budget by trying candidates from small to large and scoring
 * the casual win rate each would have given. WinRateAt supplies the rate for both players, and
 * Suggest keeps the best candidate so far.
 */
#include "diagnostics/autoplay/budget_advisor.h"

#include <algorithm>
#include <cmath>
#include <limits>

double BudgetAdvisor::WinRateAt(const std::vector<AttemptResult>& runs, int budget) {
    if (runs.empty()) return 0;
    // A continued win earns nothing but stays in the divisor: with wins in 5, 8 and 12 moves and a
    // continued one in 6, a budget of 8 gives 2/4.
    auto wins = std::count_if(runs.begin(), runs.end(),
                              [budget](const AttemptResult& r) { return r.won && !r.continued && r.moves <= budget; });
    return static_cast<double>(wins) / static_cast<double>(runs.size());
}

std::optional<int> BudgetAdvisor::Suggest(const std::vector<AttemptResult>& casual,
                                          const std::vector<AttemptResult>& strong,
                                          const DifficultyBands::Band& band) {
    if (casual.empty()) return std::nullopt;
    int lowest = 1;
    if (casual.front().mode == "Connect") {
        // Nobody joins the pairs in fewer moves than there are pairs.
        int pairs = std::numeric_limits<int>::max();
        for (const auto* runs : {&casual, &strong})
            for (const auto& r : *runs)
                if (r.won) pairs = std::min(pairs, r.moves);
        if (pairs == std::numeric_limits<int>::max()) return std::nullopt;
        lowest = pairs + kConnectSlack;
    }
    std::optional<int> best;
    bool bestInside = false;
    double bestGap = 0;
    for (int m = lowest; m <= kMaxMoves; ++m) {
        if (!strong.empty() && WinRateAt(strong, m) == 0) continue;
        const double rate = WinRateAt(casual, m);
        const bool inside = rate >= band.low && rate <= band.high;
        const double gap = std::abs(rate - band.aim);
        // A rate inside the band beats one outside whatever their gaps; otherwise the smaller gap
        // wins, and a tie keeps the smaller budget.
        if (!best || (inside && !bestInside) || (inside == bestInside && gap < bestGap))
            best = m, bestInside = inside, bestGap = gap;
    }
    return best;
}
