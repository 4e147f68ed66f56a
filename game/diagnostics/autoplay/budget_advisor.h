#pragma once
// The move budget that puts a level's casual win rate where its band aims, read off a run that
// gave every attempt extra moves (--extra-moves): an attempt that won within m moves would have
// won on a budget of m, since nothing in an attempt depends on the moves left. The strong player
// must still win at least once, and a connect board keeps two moves over its pairs.
#include <optional>
#include <vector>

#include "diagnostics/autoplay/attempt_result.h"
#include "diagnostics/autoplay/difficulty_bands.h"

class BudgetAdvisor {
public:
    static constexpr int kMaxMoves = 60;
    static constexpr int kConnectSlack = 2;

    // nullopt without casual attempts or when no budget up to kMaxMoves lets the strong player win.
    static std::optional<int> Suggest(const std::vector<AttemptResult>& casual, const std::vector<AttemptResult>& strong,
                                      const DifficultyBands::Band& band);
    // Share of the attempts won within `budget` moves.
    static double WinRateAt(const std::vector<AttemptResult>& runs, int budget);
};
