#pragma once
// What the autoplayer sees of a link-mode board: kinds, ice and water per cell, and how much each
// goal still needs. Plain data, so the move chooser can be tested without a running game.
#include <array>
#include <cstddef>
#include <vector>

class BallManager;
class Player;

struct BoardSnapshot {
    static constexpr int kEmpty = -1;
    static constexpr int kPearl = 6;  // EColor_Type::Pearl
    static constexpr int kPink = 3;   // EColor_Type::Pink, counts toward no goal
    // Added to the kind of a ball a running tutorial keeps out of the chain.
    static constexpr int kBlocked = 16;

    int rows = 0;
    int cols = 0;
    std::vector<int> kind;    // EColor_Type value per cell, kEmpty for none; index row * cols + col
    std::vector<int> ice;     // ice state 0-2, or -1 where there is none
    std::vector<char> water;  // 1 where there is water
    bool squares = false;     // loops close squares on this level

    // Remaining need per goal, -1 or 0 when there is nothing to do. Colours by EColor_Type value.
    std::array<int, 6> colourNeed{-1, -1, -1, -1, -1, -1};
    int anyNeed = -1;
    int pearlNeed = -1;
    int waterNeed = -1;
    int iceNeed = -1;
    int movesLeft = 0;

    static BoardSnapshot Empty(int rows, int cols);
    // The running board and counters.
    static BoardSnapshot Read(const BallManager& board, const Player& player, int level);

    bool In(int r, int c) const { return r >= 0 && r < rows && c >= 0 && c < cols; }
    int At(int r, int c) const { return kind[static_cast<std::size_t>(r * cols + c)]; }
    int& At(int r, int c) { return kind[static_cast<std::size_t>(r * cols + c)]; }
    int IceAt(int r, int c) const { return ice[static_cast<std::size_t>(r * cols + c)]; }
    bool WaterAt(int r, int c) const { return water[static_cast<std::size_t>(r * cols + c)] != 0; }
    static bool Linkable(int k) { return k >= 0 && k < kPearl; }
};
