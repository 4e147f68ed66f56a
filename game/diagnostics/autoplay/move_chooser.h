#pragma once
// Picks the next link-mode move the way a decent player would: the chain that does most for the
// goals still open (colours, any colour, ice, water, pearls brought down), a closed square when
// clearing a whole colour pays more, and failing all that the longest chain low on the board.
#include <array>
#include <optional>
#include <vector>

#include "diagnostics/autoplay/board_snapshot.h"

struct ChosenMove {
    std::vector<std::array<int, 2>> cells;  // [row, col] in drag order; a square ends on its start
    bool square = false;
    double score = 0;
};

class MoveChooser {
public:
    static constexpr int kMaxChain = 14;
    // Path expansions allowed per move; a large one-colour field would otherwise explode.
    static constexpr int kSearchBudget = 40000;

    static std::optional<ChosenMove> Choose(const BoardSnapshot& board);
    // Worth of clearing `cells` (a chain, or every ball of a colour for a square).
    static double Score(const BoardSnapshot& board, const std::vector<std::array<int, 2>>& cells);
    // Whether any chain of three exists (the board must reshuffle otherwise).
    static bool HasChain(const BoardSnapshot& board);
    // The best chain of at most maxChain balls starting on (r, c), within `budget` expansions.
    static std::optional<ChosenMove> BestFrom(const BoardSnapshot& board, int r, int c, int maxChain, int budget);
    // The best closed square on the board, if squares close on this level.
    static std::optional<ChosenMove> BestSquare(const BoardSnapshot& board);

private:
    static double GoalScore(const BoardSnapshot& board, const std::vector<std::array<int, 2>>& cells);
    static double PearlScore(const BoardSnapshot& board, const std::vector<std::array<int, 2>>& cells);
    static double WaterScore(const BoardSnapshot& board, const std::vector<std::array<int, 2>>& cells);
    static void Search(const BoardSnapshot& board, std::vector<std::array<int, 2>>& path, std::vector<char>& used,
                       int maxChain, int& budget, std::optional<ChosenMove>& best);
    static void Offer(const BoardSnapshot& board, std::vector<std::array<int, 2>> cells, bool square,
                      std::optional<ChosenMove>& best);
    static void OfferSquares(const BoardSnapshot& board, std::optional<ChosenMove>& best);
};
