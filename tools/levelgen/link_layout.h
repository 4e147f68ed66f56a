#pragma once

#include <nlohmann/json.hpp>
#include <string_view>
#include <vector>

#include "level_table.h"

namespace levelgen {

// Ball codes of the link board's template list, in the order the board scene registers them.
enum BallCode : int {
    kBule = 0,
    kGreen = 1,
    kOrange = 2,
    kPurple = 3,
    kRed = 4,
    kPearl = 5,
    kRandom = -1,
    kHole = 9,
};

struct Cell {
    int row;
    int col;
    bool operator==(const Cell&) const = default;
};

// Cells of a named ice or water pattern on a rows x cols board; empty name, empty set.
// Unknown names throw, so a typo in the table stops the write.
std::vector<Cell> PatternCells(std::string_view kind, std::string_view name, int rows, int cols);

// The starting cell codes of a row (row-major, row 0 at the bottom); all kRandom when the
// row has no picture, no pearls and no tutorial.
std::vector<int> BallCodes(const LinkRow& row);

// The level file of a link slot, keys in the record's declaration order.
nlohmann::ordered_json BuildLinkLevel(const LinkRow& row);

// Chosen cells of the guided first move on the four tutorial levels, in the tutorial's order;
// empty for every other slot.
std::vector<Cell> TutorialCells(int slot);

}  // namespace levelgen
