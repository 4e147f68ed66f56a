#pragma once

#include <span>

// The design table of the 150 level slots. Every number a designer or the balance
// pass may want to change lives here; the rest of levelgen only turns rows into files.
namespace levelgen {

// Goal value meaning "everything of that kind placed on the board" (pearls, ice).
inline constexpr int kAll = -9;

// One link-mode slot. Goal columns use the level file's convention: -1 no goal.
struct LinkRow {
    int slot;
    int rows;
    int cols;
    int moves;
    int diff;  // 0 normal, 1 hard, 2 super hard
    int red, green, blue, orange, purple, any;
    int pearl, water, ice;
    const char* picture;  // fixed starting colours, "" for a random board (see link_layout.cpp)
    int pearls;           // pearls placed in the top rows
    const char* ice_pattern;
    const char* water_pattern;  // starting water cells
};

// One connect-mode slot: the lattice the balls sit on and the colours of its pairs.
struct ConnectRow {
    int slot;
    int lattice_rows;
    int lattice_cols;
    int moves;
    int diff;
    const char* pairs;  // one letter per pair: B Bule, G Green, O Orange, K Pink, P Purple, R Red
    int crossings;      // how many pairs' straight joins should cut another pair's (see connect_board.cpp)
    int min_path;       // shortest solution path, in lattice cells including both balls
};

std::span<const LinkRow> LinkTable();
std::span<const ConnectRow> ConnectTable();

// Brushes paid for a win.
int BrushReward(int slot, int diff);

// Connect mode on level 1 of every 150 and on every fifth level.
constexpr bool IsConnectSlot(int slot) {
    return slot % 150 == 1 || slot % 5 == 0;
}

inline constexpr int kSlotCount = 150;
inline constexpr unsigned long long kSeed = 0x4C696E6B486F6D65ull;

}  // namespace levelgen
