/*
 * Copies the board and the player's open goals into flat arrays, so later reads need not touch the
 * game's objects. Empty sizes and fills the arrays, and Read then overwrites cells that hold
 * something; row r, column c sits at r * cols + c in each array.
 */
#include "diagnostics/autoplay/board_snapshot.h"

#include "board/ball_manager.h"
#include "level/player.h"
#include "level/tutorial_manager.h"

BoardSnapshot BoardSnapshot::Empty(int rows, int cols) {
    BoardSnapshot s;
    s.rows = rows;
    s.cols = cols;
    size_t n = static_cast<size_t>(rows * cols);
    s.kind.assign(n, kEmpty);
    // Minus one marks a cell without ice, since 0 and up are read as ice states.
    s.ice.assign(n, -1);
    s.water.assign(n, 0);
    return s;
}

BoardSnapshot BoardSnapshot::Read(const BallManager& board, const Player& player, int level) {
    BoardSnapshot s = Empty(board.rowCount(), board.columnCount());
    s.squares = level >= BallManager::kSquareLevel;
    for (int r = 0; r < s.rows; ++r) {
        for (int c = 0; c < s.cols; ++c) {
            size_t i = static_cast<size_t>(r * s.cols + c);
            if (const Ball* b = board.BallAt(r, c)) {
                s.kind[i] = static_cast<int>(b->type);
                // Pearls are exempt from the kBlocked offset, so a plain comparison with kPearl
                // still finds them.
                if (b->type != EColor_Type::Pearl && !TutorialManager::Allows(b)) s.kind[i] += kBlocked;
            }
            // The bounds checks allow an ice grid smaller than the board.
            if (r < static_cast<int>(board.ices.size()) && c < static_cast<int>(board.ices[r].size()) && board.ices[r][c])
                s.ice[i] = board.ices[r][c]->nowState;
            if (r < static_cast<int>(board.waters.size()) && c < static_cast<int>(board.waters[r].size()))
                s.water[i] = board.waters[r][c] ? 1 : 0;
        }
    }
    s.colourNeed = {player.currentBlueBall, player.currentGreenBall, player.currentOrangeBall, -1,
                    player.currentPurpleBall, player.currentRedBall};
    s.anyNeed = player.currentAnyBall;
    s.pearlNeed = player.pearl;
    s.waterNeed = player.water;
    s.iceNeed = player.ice;
    s.movesLeft = player.currentMove;
    return s;
}
