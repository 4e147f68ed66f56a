/*
 * Works out the starting board of a link slot and packs it, with the goals, into the level's JSON.
 * Named patterns and pictures from the table row become cell lists or colour codes. BallCodes lays
 * picture, pearls and tutorial balls over each other in that order, and BuildLinkLevel derives
 * flags and "everything placed" goals from the result, so they match what is on the board. Rows
 * count upwards from 0 at the bottom, and cell lists are row-major.
 */
#include "link_layout.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace levelgen {
namespace {

using Json = nlohmann::ordered_json;

// Both corners are inclusive, and the part outside the board is cut off, so a pattern may
// overshoot a small board. Cells that are already in the list are not filtered out.
void AddRect(std::vector<Cell>& out, int r0, int c0, int r1, int c1, int rows, int cols) {
    for (int r = std::max(r0, 0); r <= std::min(r1, rows - 1); ++r)
        for (int c = std::max(c0, 0); c <= std::min(c1, cols - 1); ++c) out.push_back({r, c});
}

std::vector<Cell> IceCells(std::string_view name, int rows, int cols) {
    std::vector<Cell> out;
    const int mr = rows / 2;
    const int mc = cols / 2;
    if (name == "centre") {
        // With halved sizes the block ends at (mr, mc): on a 6 x 6 board that is rows 2 to 3 and
        // columns 2 to 3, the exact middle.
        AddRect(out, mr - 1, mc - 1, mr, mc, rows, cols);
    } else if (name == "centre3") {
        AddRect(out, mr - 1, mc - 1, mr + 1, mc + 1, rows, cols);
    } else if (name == "bottom") {
        AddRect(out, 0, 0, 0, cols - 1, rows, cols);
    } else if (name == "bottom2") {
        AddRect(out, 0, 0, 1, cols - 1, rows, cols);
    } else if (name == "band") {
        AddRect(out, mr - 1, 0, mr, cols - 1, rows, cols);
    } else if (name == "corners") {
        // The four blocks stay apart only from 4 x 4 upwards. On a smaller board they would
        // overlap and list cells twice, which matters because a kAll ice goal is the length of
        // this list.
        AddRect(out, 0, 0, 1, 1, rows, cols);
        AddRect(out, 0, cols - 2, 1, cols - 1, rows, cols);
        AddRect(out, rows - 2, 0, rows - 1, 1, rows, cols);
        AddRect(out, rows - 2, cols - 2, rows - 1, cols - 1, rows, cols);
    } else if (name == "cross") {
        AddRect(out, mr, 0, mr, cols - 1, rows, cols);
        // Skips the crossing row, whose middle cell is already in the list; a second entry would
        // raise a kAll ice goal above the number of iced cells.
        for (int r = 0; r < rows; ++r)
            if (r != mr) out.push_back({r, mc});
    } else if (name == "frame") {
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                if (r == 0 || c == 0 || r == rows - 1 || c == cols - 1) out.push_back({r, c});
    } else if (name == "pillars") {
        // Stops at rows - 3, which leaves the top two rows free of ice.
        AddRect(out, 0, 1, rows - 3, 1, rows, cols);
        AddRect(out, 0, cols - 2, rows - 3, cols - 2, rows, cols);
    } else if (name == "checker") {
        for (int r = 0; r < mr; ++r)
            for (int c = 0; c < cols; ++c)
                if ((r + c) % 2 == 0) out.push_back({r, c});
    } else if (name == "tutorial") {
        AddRect(out, 1, 1, 2, 4, rows, cols);
    } else {
        throw std::invalid_argument("unknown ice pattern \"" + std::string(name) + "\"");
    }
    return out;
}

std::vector<Cell> WaterCells(std::string_view name, int rows, int cols) {
    const int mr = rows / 2;
    const int mc = cols / 2;
    if (name == "corner") return {{0, 0}};
    if (name == "corners") return {{0, 0}, {0, cols - 1}};
    if (name == "centre") return {{mr, mc}};
    if (name == "bottom") return {{0, mc}};
    if (name == "top") return {{rows - 1, mc}};
    if (name == "sides") return {{mr, 0}, {mr, cols - 1}};
    // Fixed cells on both sides of (3, 2), the middle of slot 113's guided chain. They ignore the
    // board size, so the board needs at least four rows and four columns.
    if (name == "tutorial") return {{3, 1}, {3, 3}};
    throw std::invalid_argument("unknown water pattern \"" + std::string(name) + "\"");
}

// Gives a colour code from 0 to 4 for one cell; the remainder by 5 makes a picture repeat on
// larger boards and keeps it clear of the pearl code.
int PictureCode(std::string_view name, int r, int c, int rows, int cols) {
    if (name == "stripes") return r % 5;
    if (name == "columns") return c % 5;
    if (name == "diagonal") return (r + c) % 5;
    // The smallest distance to an edge numbers the rings from the outside in, starting at 0.
    if (name == "rings") return std::min({r, c, rows - 1 - r, cols - 1 - c}) % 5;
    if (name == "checker") {
        const int band = c / 3;
        // Each band of three columns alternates two colours: band 0 uses 0 and 1, band 1 uses 2
        // and 3, band 2 uses 4 and 0.
        return (r + c) % 2 == 0 ? (2 * band) % 5 : (2 * band + 1) % 5;
    }
    if (name == "blocks") return (r / 2 + (c / 2) * 2) % 5;
    // These pictures start out random; BallCodes paints the guided cells afterwards by the full
    // name.
    if (name.starts_with("tutorial")) return kRandom;
    throw std::invalid_argument("unknown picture \"" + std::string(name) + "\"");
}

// Pearls sit in the top rows, spread evenly, every other column, so each one has a clear
// column of ordinary balls beneath it.
std::vector<Cell> PearlCells(int count, int rows, int cols) {
    std::vector<Cell> out;
    // Moves down a row once the current one is full and stops at half height, so a large count can
    // place fewer pearls than asked.
    for (int k = 0, depth = 0; k < count && depth < rows / 2; ++depth) {
        std::vector<int> free;  // odd columns in the top row, even ones below it, and so on
        for (int c = 0; c < cols; ++c)
            if ((c + depth) % 2 == 1) free.push_back(c);
        const int len = static_cast<int>(free.size());
        // Never more than the free columns, which keeps the index below within range and its picks
        // distinct. With 7 columns the top row offers 1, 3 and 5: one pearl takes index 3 / 2 = 1,
        // column 3, and two take indices 0 and 2, columns 1 and 5.
        const int here = std::min(count - k, len);
        for (int i = 0; i < here; ++i)
            out.push_back({rows - 1 - depth, free[static_cast<std::size_t>((2 * i + 1) * len / (2 * here))]});
        k += here;
    }
    return out;
}

int Count(const std::vector<int>& codes, int code) {
    return static_cast<int>(std::count(codes.begin(), codes.end(), code));
}

// Marks a listed cell with 0 and leaves -1 elsewhere; the simulator reads anything other than -1
// as present. Cells are written without a range check, so they must lie on the board.
Json CellList(const std::vector<Cell>& cells, int rows, int cols) {
    std::vector<int> list(static_cast<std::size_t>(rows * cols), -1);
    for (const Cell& cell : cells) list[static_cast<std::size_t>(cell.row * cols + cell.col)] = 0;
    return list;
}

}  // namespace

std::vector<Cell> PatternCells(std::string_view kind, std::string_view name, int rows, int cols) {
    if (name.empty()) return {};
    // Any kind other than "ice" is looked up as water, so a misspelt kind is not caught the way a
    // misspelt name is.
    return kind == "ice" ? IceCells(name, rows, cols) : WaterCells(name, rows, cols);
}

std::vector<Cell> TutorialCells(int slot) {
    switch (slot) {
        case 103:
            return {{3, 2}, {2, 2}, {2, 3}, {3, 3}};
        case 113:
            return {{4, 2}, {3, 2}, {2, 2}};
        case 131:
            // The order matters, since BallCodes makes the first three cells green and the rest
            // pearls. The greens fill column 2 from row 2 to row 0 with a pearl at (3, 2), so
            // clearing them drops that pearl to the bottom row.
            return {{2, 2}, {1, 2}, {0, 2}, {3, 2}, {5, 1}, {5, 3}};
        case 144:
            return {{2, 1}, {1, 1}, {1, 2}, {2, 2}};
        default:
            return {};
    }
}

std::vector<int> BallCodes(const LinkRow& row) {
    std::vector<int> codes(static_cast<std::size_t>(row.rows * row.cols), kRandom);
    auto at = [&](Cell cell) -> int& {
        return codes[static_cast<std::size_t>(cell.row * row.cols + cell.col)];
    };
    const std::string_view picture = row.picture;
    if (!picture.empty())
        for (int r = 0; r < row.rows; ++r)
            for (int c = 0; c < row.cols; ++c) at({r, c}) = PictureCode(picture, r, c, row.rows, row.cols);
    // Written over the picture, so a pearl replaces the colour planned for its cell.
    for (const Cell& cell : PearlCells(row.pearls, row.rows, row.cols)) at(cell) = kPearl;

    // The guided first move needs its chosen balls in one colour (and, on 131, the pearls).
    const std::vector<Cell> tutorial = TutorialCells(row.slot);
    if (picture == "tutorial_square") {
        for (const Cell& cell : tutorial) at(cell) = kRed;
    } else if (picture == "tutorial_water") {
        for (const Cell& cell : tutorial) at(cell) = kBule;
    } else if (picture == "tutorial_pearl") {
        for (std::size_t i = 0; i < tutorial.size(); ++i) at(tutorial[i]) = i < 3 ? kGreen : kPearl;
    } else if (picture == "tutorial_ice") {
        for (const Cell& cell : tutorial) at(cell) = kPurple;
    }
    return codes;
}

nlohmann::ordered_json BuildLinkLevel(const LinkRow& row) {
    const std::vector<int> codes = BallCodes(row);
    const std::vector<Cell> ice = PatternCells("ice", row.ice_pattern, row.rows, row.cols);
    const std::vector<Cell> water = PatternCells("water", row.water_pattern, row.rows, row.cols);
    // One fixed cell is enough to make the level special, and then the whole list is written, with
    // kRandom for the cells left open.
    const bool special = std::any_of(codes.begin(), codes.end(), [](int code) { return code != kRandom; });
    // Counted from the finished codes and not taken from row.pearls, because the tutorial adds
    // pearls of its own and PearlCells may place fewer than asked.
    const int pearls = Count(codes, kPearl);

    Json level;
    // Keys are stored in the order they are set, and the level check rejects a wrong order, so
    // these statements must keep theirs.
    level["levelID"] = row.slot;
    level["rowNum"] = row.rows;
    level["columNum"] = row.cols;
    level["moveNum"] = row.moves;
    level["redBallCount"] = row.red;
    level["greenBallCount"] = row.green;
    level["blueBallCount"] = row.blue;
    level["orangeBallCount"] = row.orange;
    level["purpleBallCount"] = row.purple;
    level["anyBallCount"] = row.any;
    level["pearlCount"] = row.pearl == kAll ? pearls : row.pearl;
    level["waterCount"] = row.water;
    level["iceCount"] = row.ice == kAll ? static_cast<int>(ice.size()) : row.ice;
    level["isSpecialLevel"] = special;
    level["haspearl"] = pearls > 0;
    level["hasWater"] = !water.empty();
    level["hasIce"] = !ice.empty();
    level["brush"] = BrushReward(row.slot, row.diff);
    if (special) level["ballsList"] = codes;
    if (!ice.empty()) level["iceList"] = CellList(ice, row.rows, row.cols);
    if (!water.empty()) level["waterList"] = CellList(water, row.rows, row.cols);
    level["levelDiff"] = row.diff;
    return level;
}

}  // namespace levelgen
