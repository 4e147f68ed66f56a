/*
 * Tests the level generator from the design tables through to the files on disk. The checker tests
 * share one method: build a valid level or board from a table row, confirm that the checker
 * reports nothing, break one thing in a copy, and look for the expected words in the report. Other
 * tests compare shipped files with freshly built text, run the board generator on further seeds,
 * and pin down one simulated game whose result can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "connect_board.h"
#include "level_check.h"
#include "level_files.h"
#include "level_table.h"
#include "link_layout.h"
#include "link_sim.h"

namespace levelgen {
namespace {

using Json = nlohmann::ordered_json;

// Puts one problem on each line, so an empty result means a clean check, and a find() on the
// result matches part of any message in the list.
std::string Joined(const std::vector<std::string>& problems) {
    std::string out;
    for (const std::string& p : problems) out += p + "\n";
    return out;
}

// Returns a reference to the table's own row. A slot that belongs to the other mode throws, which
// fails the test at once instead of running it on a made-up row.
const LinkRow& LinkRowOf(int slot) {
    for (const LinkRow& row : LinkTable())
        if (row.slot == slot) return row;
    throw std::out_of_range("no link row");
}

const ConnectRow& ConnectRowOf(int slot) {
    for (const ConnectRow& row : ConnectTable())
        if (row.slot == slot) return row;
    throw std::out_of_range("no connect row");
}

TEST(LevelTable, CoversEverySlotInItsMode) {
    std::vector<int> slots;
    for (const LinkRow& row : LinkTable()) {
        EXPECT_FALSE(IsConnectSlot(row.slot)) << row.slot;
        slots.push_back(row.slot);
    }
    for (const ConnectRow& row : ConnectTable()) {
        EXPECT_TRUE(IsConnectSlot(row.slot)) << row.slot;
        slots.push_back(row.slot);
    }
    std::sort(slots.begin(), slots.end());
    // Checked as an assertion before the loop, because the loop indexes 150 entries. Once sorted,
    // slot i + 1 must sit at index i, so a slot listed twice pushes out another one and shows up
    // as a mismatch.
    ASSERT_EQ(slots.size(), 150u);
    for (int i = 0; i < 150; ++i) EXPECT_EQ(slots[static_cast<std::size_t>(i)], i + 1);
}

// The shipped files are exactly what the table produces, so a table edit without a
// regenerate (or a hand edit of a file) shows up here.
TEST(LevelFiles, ShippedDataMatchesTheTable) {
    const std::filesystem::path data = LEVELGEN_DATA_DIR;
    for (const auto& [rel, text] : BuildAllFiles()) {
        // Binary mode keeps line endings as they are stored, which makes the comparison byte for
        // byte.
        std::ifstream in(data / rel, std::ios::binary);
        // A missing file ends the test, while a stale one only records a failure, so a single run
        // lists the stale files it meets.
        ASSERT_TRUE(in) << rel << " is missing; run levelgen --write data";
        std::stringstream shipped;
        shipped << in.rdbuf();
        EXPECT_EQ(shipped.str(), text) << rel << " is stale; run levelgen --write data";
    }
    EXPECT_TRUE(CheckData(data).empty());
}

// One way to spoil a valid level. The mutation works in place on a private copy, and the expected
// text has to match the checker's wording, so rewording a message there means editing the case
// here.
struct LinkCase {
    const char* name;
    std::function<void(Json&)> mutate;
    const char* expect;  // part of the reported problem
};

TEST(LevelCheck, RejectsBrokenLinkLevels) {
    // 149 has pearls, ice and water, so every rule has something to bite on.
    const LinkCase cases[] = {
        {"short list", [](Json& l) { l["ballsList"].erase(0); }, "ballsList\" has 55 entries"},
        {"too many pearls wanted", [](Json& l) { l["pearlCount"] = 4; }, "pearlCount 4 exceeds the 3 pearls"},
        {"too much ice wanted", [](Json& l) { l["iceCount"] = 5; }, "iceCount 5 exceeds the 4 ice"},
        {"too much water wanted", [](Json& l) { l["waterCount"] = 55; }, "waterCount 55 exceeds the 54"},
        {"pearls never collected", [](Json& l) { l["haspearl"] = false; }, "haspearl is off"},
        {"ice flag without ice", [](Json& l) { l["iceList"] = std::vector<int>(56, -1); }, "places no ice"},
        {"bad cell code", [](Json& l) { l["ballsList"][3] = 7; }, "ballsList[3] is 7"},
        {"goal of zero", [](Json& l) { l["anyBallCount"] = 0; }, "a goal is -1 or at least 1"},
        {"line goal on a link level", [](Json& l) { l["redLine"] = 1; }, "belongs to connect levels"},
        {"wrong id", [](Json& l) { l["levelID"] = 12; }, "levelID differs"},
        {"too wide", [](Json& l) { l["columNum"] = 10; }, "columNum 10 is outside"},
        {"unknown key", [](Json& l) { l["comment"] = "x"; }, "unknown key \"comment\""},
        {"keys out of order",
         [](Json& l) {
             // An ordered_json object keeps insertion order, so erasing a key and setting it again
             // moves it to the end. Here moveNum lands after levelDiff: the key is present and
             // only its position is wrong.
             const Json d = l["levelDiff"];
             l.erase("levelDiff");
             l["levelDiff"] = d;
             l.erase("moveNum");
             l["moveNum"] = 20;
         },
         "\"moveNum\" is out of declaration order"},
        {"fixed board without a chain",
         [](Json& l) {
             // Colours the 7-wide board by (2 * row + column) % 5. A sideways step changes the
             // code by 1, an upward step by 2 and the diagonals by 3 or 1, none of them a multiple
             // of 5, so no two neighbouring balls match and no chain can start.
             for (int k = 0; k < 56; ++k) l["ballsList"][k] = (2 * (k / 7) + k % 7) % 5;
         },
         "offers no chain"},
        {"no goal",
         [](Json& l) {
             l["pearlCount"] = -1;
             l["waterCount"] = -1;
             l["iceCount"] = -1;
         },
         "no goal"},
    };
    const Json good = BuildLinkLevel(LinkRowOf(149));
    // The unbroken level must pass first; otherwise a case could succeed on a problem that was
    // there before its mutation.
    ASSERT_EQ(Joined(CheckLevel(good, 149)), "");
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh copy, so mutations do not pile up.
        Json level = good;
        c.mutate(level);
        EXPECT_NE(Joined(CheckLevel(level, 149)).find(c.expect), std::string::npos)
            << Joined(CheckLevel(level, 149));
    }
}

// Each case damages what a tutorial's guided move relies on: a ball's colour, nearby water or the
// ice under a cell. List indices are row * columns + column, so 2 * 6 + 3 is cell (2, 3) on a
// board six wide.
TEST(LevelCheck, GuidedFirstMovesNeedTheirBoards) {
    struct Case {
        int slot;
        std::function<void(Json&)> mutate;
        const char* expect;
    };
    const Case cases[] = {
        {103, [](Json& l) { l["ballsList"][2 * 6 + 3] = kGreen; }, "guided move cell (2, 3)"},
        {113,
         [](Json& l) {
             // Leaves a single water cell in the corner (0, 0). The nearest guided cell of slot
             // 113 is (2, 2), two rows and two columns away, so the chain no longer borders water.
             l["waterList"] = Json(std::vector<int>(35, -1));
             l["waterList"][0] = 0;
         },
         "does not touch water"},
        {131, [](Json& l) { l["ballsList"][5 * 5 + 1] = kRed; }, "guided move cell (5, 1)"},
        {144,
         [](Json& l) {
             l["iceList"][2 * 6 + 1] = -1;
             l["iceCount"] = 7;
         },
         "cell (2, 1) has no ice"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        Json level = BuildLinkLevel(LinkRowOf(c.slot));
        ASSERT_EQ(Joined(CheckLevel(level, c.slot)), "");
        c.mutate(level);
        EXPECT_NE(Joined(CheckLevel(level, c.slot)).find(c.expect), std::string::npos)
            << Joined(CheckLevel(level, c.slot));
    }
}

// A case may break the level, the board or the agreement between the two, so both are handed to
// the mutation and both reports are searched together.
TEST(LevelCheck, RejectsBrokenConnectBoards) {
    struct Case {
        const char* name;
        std::function<void(Json& level, Json& board)> mutate;
        const char* expect;
    };
    const Case cases[] = {
        {"missing line key", [](Json& l, Json&) { l.erase("pinkLine"); }, "missing \"pinkLine\""},
        {"too few moves", [](Json& l, Json&) { l["moveNum"] = 7; },
         "leaves less than 2 moves over the 6 pairs"},
        {"ball goal on a connect level", [](Json& l, Json&) { l["redBallCount"] = 5; },
         "belongs to link levels"},
        {"pair count differs", [](Json& l, Json&) { l["redLine"] = 2; }, "Red balls, but redLine 2 needs 4"},
        {"ball off the area", [](Json&, Json& b) { b["balls"][0]["x"] = -2.5; }, "outside the drawing area"},
        {"ball off the lattice",
         [](Json&, Json& b) { b["balls"][0]["y"] = b["balls"][0]["y"].get<double>() + 0.3; },
         "off the lattice"},
        {"path misses its ball", [](Json&, Json& b) { b["solution"][0]["cells"].erase(0); },
         "does not run from ball 0"},
        {"path jumps",
         [](Json&, Json& b) {
             // Puts the second cell two rows from the first, downwards if there is room and
             // upwards otherwise, so the row never becomes negative. Two rows is more than one
             // step in any direction.
             auto& c = b["solution"][1]["cells"];
             const int r = c[0][0].get<int>();
             c[1] = Json::array({r >= 2 ? r - 2 : r + 2, c[0][1]});
         },
         "solution 1 jumps"},
        {"paths share a cell",
         [](Json&, Json& b) {
             // Inserts the foreign cell after the first one, so the path still starts and ends on
             // its own balls.
             auto& c = b["solution"][2]["cells"];
             c.insert(c.begin() + 1, b["solution"][1]["cells"][1]);
         },
         "shares cell"},
        {"pair of two kinds", [](Json&, Json& b) { b["balls"][1]["kind"] = "Red"; }, "differ in kind"},
    };
    const ConnectRow& row = ConnectRowOf(50);
    // A fixed seed gives the same board on each run, which the mutations need because they address
    // balls and paths by index.
    Rng rng(7);
    const Json good_board = BoardJson(GenerateConnectBoard(row, rng), 50);
    const Json good_level = BuildConnectLevel(row);
    ASSERT_EQ(Joined(CheckLevel(good_level, 50)) + Joined(CheckConnectBoard(good_board, good_level, 50)), "");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Json level = good_level;
        Json board = good_board;
        c.mutate(level, board);
        const std::string all = Joined(CheckLevel(level, 50)) + Joined(CheckConnectBoard(board, level, 50));
        EXPECT_NE(all.find(c.expect), std::string::npos) << all;
    }
}

TEST(LevelCheck, DiagonalStepsMayNotCross) {
    // Bule runs (0,0)-(1,1), Red (0,1)-(1,0): the two diagonals of one square.
    const Lattice lattice = MakeLattice(4, 4);
    // Each path has two cells and no cell is used twice, so the sharing rule is not what trips
    // here; only the crossing between the cells is wrong.
    ConnectBoard board{lattice, {{"Bule", {{0, 0}, {1, 1}}}, {"Red", {{0, 1}, {1, 0}}}}};
    Json level = BuildConnectLevel({1, 4, 4, 6, 0, "BR", 0, 2});
    const std::string all = Joined(CheckConnectBoard(BoardJson(board, 1), level, 1));
    EXPECT_NE(all.find("crosses another diagonally"), std::string::npos) << all;
}

// The shipped boards are covered above; other seeds must give valid boards too, from the
// straight first board to the densest one.
TEST(ConnectBoard, AnySeedGivesItsPairsOnASolvableLayout) {
    for (int slot : {1, 10, 75, 150}) {
        SCOPED_TRACE(slot);
        const ConnectRow& row = ConnectRowOf(slot);
        // Adds the slot to the seed, where BuildAllFiles mixes it in by multiplication and xor, so
        // these boards come from different random streams than the shipped ones.
        Rng rng(kSeed + static_cast<unsigned>(row.slot));
        const ConnectBoard board = GenerateConnectBoard(row, rng);
        // The pairs string holds one letter per pair, so its length is the number of pairs
        // expected.
        ASSERT_EQ(board.pairs.size(), std::string(row.pairs).size());
        for (const ConnectPair& pair : board.pairs)
            EXPECT_GE(static_cast<int>(pair.path.size()), row.min_path);
        const Json level = BuildConnectLevel(row);
        EXPECT_EQ(Joined(CheckConnectBoard(BoardJson(board, row.slot), level, row.slot)), "");
    }
}

TEST(LinkSim, TakesAReadyChainAtOnce) {
    // Stripes put six red balls in row 4; six red wanted is one move every time.
    LinkRow row{2, 6, 6, 10, 0, 6, -1, -1, -1, -1, -1, -1, -1, -1, "stripes", 0, "", ""};
    // Each red ball weighs 1 + 10 because its goal is open, so the red row scores 66 against 6 for
    // any other row and is picked first. Slot 2 lies below 103, so closed squares play no part.
    const SimResult sim = SimulateLevel(BuildLinkLevel(row), 2, 50, 1);
    // Percentile 1.0 is the slowest of the 50 trials, so this covers the whole run.
    EXPECT_EQ(sim.Percentile(1.0), 1);
    EXPECT_DOUBLE_EQ(sim.WinRate(1), 1.0);
}

TEST(LinkLayout, UnknownPatternNamesStopTheWrite) {
    EXPECT_THROW(PatternCells("ice", "centr", 6, 6), std::invalid_argument);
    EXPECT_THROW(PatternCells("water", "corner2", 6, 6), std::invalid_argument);
    EXPECT_TRUE(PatternCells("ice", "", 6, 6).empty());
}

}  // namespace
}  // namespace levelgen
