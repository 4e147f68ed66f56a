#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "level_table.h"
#include "link_layout.h"
#include "rng.h"

namespace levelgen {

// Area the drawing circle is held in; balls must sit inside it to be reachable.
inline constexpr double kAreaXMin = -2.35;
inline constexpr double kAreaXMax = 2.35;
inline constexpr double kAreaYMin = -1.07;
inline constexpr double kAreaYMax = 3.6;

// Balls sit on the points of a lattice centred in the area.
struct Lattice {
    int rows = 0;
    int cols = 0;
    double spacing = 0;
    double x0 = 0;  // centre of cell (0, 0), the bottom-left one
    double y0 = 0;

    double X(int col) const;
    double Y(int row) const;
};

Lattice MakeLattice(int rows, int cols);

struct ConnectPair {
    std::string kind;        // EColor_Type name
    std::vector<Cell> path;  // from the first ball to the second, both included
};

struct ConnectBoard {
    Lattice lattice;
    std::vector<ConnectPair> pairs;
};

// Kind name of a pair letter of the table; throws on an unknown letter.
std::string KindName(char letter);

// Lays the table's pairs as one-cell-thick, non-crossing lattice walks and keeps the layout
// whose straight joins are blocked about as often as the row asks. Rows asking for no
// blocked join with few pairs get straight parallel lines (the first boards of the game).
ConnectBoard GenerateConnectBoard(const ConnectRow& row, Rng& rng);

// Pairs whose straight join crosses another pair's straight join or runs over another ball:
// the ones a player cannot just draw straight.
int BlockedStraightJoins(const ConnectBoard& board);

// The board template file and the line counts of the matching level file.
nlohmann::ordered_json BoardJson(const ConnectBoard& board, int slot);
nlohmann::ordered_json BuildConnectLevel(const ConnectRow& row);

}  // namespace levelgen
