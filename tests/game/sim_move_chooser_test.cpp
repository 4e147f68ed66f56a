// The autoplayer's move chooser on hand-built boards: legal chains only, and the chain a decent
// player would take for the goals still open.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>

#include "diagnostics/autoplay/move_chooser.h"

namespace {

// Rows from the top of the picture down to row 0; one letter per cell:
// B G O K(pink) P R, '*' pearl, '.' empty.
BoardSnapshot Board(const std::vector<std::string>& picture) {
    // The first row sets the width, so a picture needs at least one row and none shorter than the
    // first.
    int rows = static_cast<int>(picture.size()), cols = static_cast<int>(picture[0].size());
    BoardSnapshot b = BoardSnapshot::Empty(rows, cols);
    // A letter's position is its kind number, from B at 0 to the pearl at 6; the constants below
    // rely on this order.
    const std::string letters = "BGOKPR*";
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            // Turns the picture over: with three rows, board row 0 reads picture[2] and row 2
            // reads picture[0].
            char ch = picture[static_cast<size_t>(rows - 1 - r)][static_cast<size_t>(c)];
            size_t k = letters.find(ch);
            // Any character outside the letters becomes an empty cell, not only '.'.
            b.At(r, c) = k == std::string::npos ? BoardSnapshot::kEmpty : static_cast<int>(k);
        }
    return b;
}

constexpr int kBule = 0, kOrange = 2, kPurple = 4, kRed = 5;

// The first cell speaks for the whole chain, so the move must have one; ExpectLegal checks that
// the others match it.
int KindOf(const BoardSnapshot& b, const ChosenMove& m) { return b.At(m.cells[0][0], m.cells[0][1]); }

// A failed ASSERT leaves only this function, so the calling test runs on.
void ExpectLegal(const BoardSnapshot& b, const ChosenMove& m) {
    ASSERT_GE(m.cells.size(), 3u);
    int kind = KindOf(b, m);
    EXPECT_TRUE(BoardSnapshot::Linkable(kind));
    std::set<std::array<int, 2>> seen;
    // A closed square lists its first cell again at the end: four corners make five entries, and
    // only the first four must differ.
    size_t distinct = m.square ? m.cells.size() - 1 : m.cells.size();
    for (size_t i = 0; i < m.cells.size(); ++i) {
        auto [r, c] = m.cells[i];
        ASSERT_TRUE(b.In(r, c));
        EXPECT_EQ(b.At(r, c), kind);
        if (i < distinct) {
            EXPECT_TRUE(seen.insert(m.cells[i]).second) << "cell used twice";
        }
        // A step may go to any of the eight neighbours, diagonals included.
        if (i > 0) {
            auto [pr, pc] = m.cells[i - 1];
            EXPECT_LE(std::abs(pr - r), 1);
            EXPECT_LE(std::abs(pc - c), 1);
        }
    }
    if (m.square) {
        EXPECT_EQ(m.cells.front(), m.cells.back());
    }
}

TEST(SimMoveChooser, ChainsOnRandomBoardsAreLegal) {
    std::mt19937 rng(7);
    for (int round = 0; round < 200; ++round) {
        BoardSnapshot b = BoardSnapshot::Empty(7, 7);
        // The draw runs from 0 to 7 and 7 folds back to 0, so blue comes twice as often as any
        // other kind, and 6 gives the pearls.
        for (int& k : b.kind) k = std::uniform_int_distribution<int>(0, 7)(rng) % 7;  // some pearls
        b.squares = round % 2 == 0;
        b.anyNeed = 20;
        auto move = MoveChooser::Choose(b);
        // The two functions must agree: a move comes back exactly when the board has a chain.
        EXPECT_EQ(move.has_value(), MoveChooser::HasChain(b));
        if (move) ExpectLegal(b, *move);
    }
}

TEST(SimMoveChooser, PrefersTheColourAGoalNeeds) {
    BoardSnapshot b = Board({
        "GOKPGO",
        "KPGOKP",
        "BBBBBG",
        "RRROGO",
    });
    // Blue is the longer chain, but only red is wanted.
    b.colourNeed[kRed] = 5;
    auto move = MoveChooser::Choose(b);
    ASSERT_TRUE(move);
    EXPECT_EQ(KindOf(b, *move), kRed);
    // With no goal at all the longest chain wins.
    b.colourNeed[kRed] = -1;
    // With red's need at -1 the five blues in row 1 beat the three reds in row 0.
    move = MoveChooser::Choose(b);
    ASSERT_TRUE(move);
    EXPECT_EQ(KindOf(b, *move), kBule);
}

TEST(SimMoveChooser, ObstacleGoalsPullTheChainTowardThem) {
    // A purple chain on the bottom row, which wins by itself, and an orange one the obstacle favours.
    const std::vector<std::string> picture = {
        "RGKBGO",
        "BRGKOO",
        "PPPRBG",
    };
    struct Case {
        const char* name;
        void (*setup)(BoardSnapshot&);
        int want;
    };
    const Case cases[] = {
        {"no obstacle", [](BoardSnapshot&) {}, kPurple},
        {"ice under orange", [](BoardSnapshot& b) { b.ice[1 * 6 + 5] = 0, b.iceNeed = 1; }, kOrange},
        {"water beside orange", [](BoardSnapshot& b) { b.water[2 * 6 + 3] = 1, b.waterNeed = 6; }, kOrange},
        {"pearl above orange", [](BoardSnapshot& b) { b.At(2, 4) = BoardSnapshot::kPearl, b.pearlNeed = 1; }, kOrange},
        {"water goal met", [](BoardSnapshot& b) { b.water[2 * 6 + 3] = 1, b.waterNeed = 0; }, kPurple},
    };
    // Cells are indexed row * 6 + column: 1 * 6 + 5 = 11 is the orange at the right end of the
    // middle row, and 2 * 6 + 3 = 15 is in the top row, touching the other orange by a corner.
    // Both chains have three cells, so the obstacle decides, and water whose need is 0 no longer
    // pulls.
    for (const Case& c : cases) {
        // A fresh board for each case, so one setup's changes do not reach the next.
        BoardSnapshot b = Board(picture);
        c.setup(b);
        auto move = MoveChooser::Choose(b);
        ASSERT_TRUE(move) << c.name;
        EXPECT_EQ(KindOf(b, *move), c.want) << c.name;
    }
}

TEST(SimMoveChooser, ClosesASquareOnlyWhenItPaysAndTheLevelAllows) {
    BoardSnapshot b = Board({
        "RGRBRG",
        "GRGRGR",
        "BBRGRB",
        "BBGRBR",
    });
    b.colourNeed[kRed] = 3;
    b.colourNeed[kBule] = 6;
    b.squares = true;
    auto move = MoveChooser::Choose(b);
    ASSERT_TRUE(move);
    EXPECT_TRUE(move->square);
    EXPECT_EQ(KindOf(b, *move), kBule);
    ExpectLegal(b, *move);
    // The four blues in the lower left corner, then the first of them again to close the square.
    EXPECT_EQ(move->cells.size(), 5u);

    // Same board and goals with only the permission withdrawn, so the change in the move comes
    // from the flag.
    b.squares = false;
    move = MoveChooser::Choose(b);
    ASSERT_TRUE(move);
    EXPECT_FALSE(move->square);
}

TEST(SimMoveChooser, NoChainOnADeadBoardAndTutorialBlocksAreRespected) {
    BoardSnapshot dead = Board({
        "BGOP",
        "OPBG",
        "BGOP",
    });
    // No two cells of one colour touch here, not even by a corner, so a chain cannot start.
    EXPECT_FALSE(MoveChooser::HasChain(dead));
    EXPECT_FALSE(MoveChooser::Choose(dead));

    BoardSnapshot b = Board({
        "BBBB",
        "GOGO",
        "RRRG",
    });
    // Row 2 is the picture's top line. The block is added to the kind, which rules out the four
    // blues and leaves the three reds as the only chain.
    for (int c = 0; c < 4; ++c) b.At(2, c) += BoardSnapshot::kBlocked;  // the tutorial wants the red row
    auto move = MoveChooser::Choose(b);
    ASSERT_TRUE(move);
    EXPECT_EQ(KindOf(b, *move), kRed);
}

}  // namespace
