/*
 * Checks how level codes become balls, ice and water on the link-mode board, how a chain of three
 * is found and how a board without one is reshuffled. MakeBoard with false only builds the grids,
 * so cells keep the listed contents; with true the start hook runs and may reshuffle. Lists are
 * read row by row from the bottom, so entry i sits at row i / columns, column i % columns.
 * Replaced balls and frames return to the pool, which is why several tests compare pool keys and
 * object identity.
 */
#include <cmath>
#include <limits>

#include "board_fixture.h"
#include "engine/core/engine.h"
#include "level/game_manager.h"

namespace board_test {
namespace {

using K = EColor_Type;

TEST_F(BoardTest, CellCodesPlaceTheirTemplatesInRowMajorOrderFromTheBottomLeft) {
    // 3 rows by 4 columns; row 0 is the bottom row.
    MakeBoard(Special(3, 4, {0, 5, -1, 1, 2, 6, -2, kEmpty, kEmpty, 3, kEmpty, 4}), false);
    EXPECT_EQ(At(0, 0)->type, K::Bule);    // entry 0: bottom-left
    EXPECT_EQ(At(0, 1)->type, K::Pearl);   // 5
    EXPECT_TRUE(Linkable(At(0, 2)));       // -1: a random entry of the template list
    EXPECT_EQ(At(0, 3)->type, K::Green);   // entry 3: bottom-right
    EXPECT_EQ(At(1, 0)->type, K::Orange);  // entry 4: second row from the bottom, left; code 2
    EXPECT_EQ(At(1, 1), nullptr);          // 6 and -2 place nothing
    EXPECT_EQ(At(1, 2), nullptr);
    EXPECT_EQ(At(2, 1)->type, K::Purple);  // code 3
    EXPECT_EQ(At(2, 3)->type, K::Red);     // entry 11: top-right; code 4
    Ball* topRight = At(2, 3);
    EXPECT_EQ(topRight->rowIndex, 2);
    EXPECT_EQ(topRight->columIndex, 3);
    EXPECT_EQ(topRight->transform()->parent(), board->transform());
    eng::Vector3 p = topRight->transform()->localPosition();
    // The expected position fits cells 0.8 apart, centred on the board: (3 - 1.5) * 0.8 = 1.2
    // across and (2 - 1) * 0.8 = 0.8 up.
    EXPECT_FLOAT_EQ(p.x, 1.2f);
    EXPECT_FLOAT_EQ(p.y, 0.8f);
    EXPECT_FLOAT_EQ(topRight->transform()->localScale().x, Ball::kRestScale);
    EXPECT_EQ(At(0, 1)->gameObject->name, "Ball/Pearl");  // pooled objects bear their key
    EXPECT_EQ(At(0, 0)->gameObject->name, "Ball_Bule");
}

TEST_F(BoardTest, AnOrdinaryLevelIgnoresItsBallsListAndFillsEveryCell) {
    // Code 5 would place pearls, which are not linkable, so a linkable ball in every cell proves
    // that the list was not used.
    Level l = Special(2, 3, {5, 5, 5, 5, 5, 5});
    l.isSpecialLevel = false;
    MakeBoard(l, false);
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 3; ++c) EXPECT_TRUE(Linkable(At(r, c))) << r << "," << c;
}

TEST_F(BoardTest, IceAndWaterFollowTheirFlagsAndAnyValueButMinusOne) {
    Level l = Special(2, 2, {0, 1, 2, 3});
    l.hasIce = true;
    // Entries 0, 1 and 3 give ice at (0,0), (0,1) and (1,1); only -1 leaves (1,0) bare. The values
    // 3 and 7 do not select a different starting state.
    l.iceList = {0, 3, -1, 7};
    l.hasWater = true;
    l.waterList = {-1, -1, 0, -1};
    MakeBoard(l, true);
    ASSERT_EQ(board->ices.size(), 2u);
    EXPECT_TRUE(board->ices[0][0] && board->ices[0][1] && board->ices[1][1]);
    EXPECT_FALSE(board->ices[1][0]);
    EXPECT_TRUE(board->waters[1][0]);
    EXPECT_FALSE(board->waters[0][0]);
    Ice* ice = board->ices[0][0].get();
    EXPECT_EQ(ice->nowState, 0);
    EXPECT_TRUE(ice->iceStateList[0]->activeSelf());
    EXPECT_FALSE(ice->iceStateList[1]->activeSelf() || ice->iceStateList[2]->activeSelf());
    StepSeconds(0.4);
    EXPECT_NEAR(board->waters[1][0]->transform()->localScale().x, 0.8f, 1e-4f);  // grown into place

    // The flags are left unset here, and they alone decide whether the lists are read.
    Level plain = Special(2, 2, {0, 1, 2, 3});
    plain.iceList = {0, 0, 0, 0};  // present but not read
    plain.waterList = {0, 0, 0, 0};
    MakeBoard(plain, false);
    EXPECT_TRUE(board->ices.empty());
    EXPECT_TRUE(board->waters.empty());
}

TEST_F(BoardTest, ShortListsAndBrokenSizesNeverReadOutOfBounds) {
    Level l = Special(2, 2, {4});  // three cells missing: random balls
    l.hasIce = true;               // no iceList at all: no ice
    MakeBoard(l, false);
    EXPECT_EQ(At(0, 0)->type, K::Red);
    EXPECT_TRUE(Linkable(At(0, 1)) && Linkable(At(1, 0)) && Linkable(At(1, 1)));
    // The flag makes the ice grid exist even without a list, so it can be indexed; its cells are
    // simply empty.
    EXPECT_FALSE(board->ices[0][1]);

    Level huge = Special(100000, 100000, {});
    huge.isSpecialLevel = false;
    // Started, because the other path copies the raw sizes into StaticDef itself. The start hook
    // has to cut both sides to kMaxSide before filling anything: 100000 * 100000 is 10,000,000,000
    // cells, more than a 32-bit int can count.
    MakeBoard(huge, true);
    EXPECT_TRUE(Logged("board.size"));
    EXPECT_EQ(board->rowCount(), BallManager::kMaxSide);
    EXPECT_EQ(StaticDef::COLUM_COUNT, BallManager::kMaxSide);
}

TEST_F(BoardTest, EmptyCellsAndStrayCellsAreNeverDereferenced) {
    // The layout is (0,0) empty, (0,1) pearl, (1,0) a linkable ball and (1,1) empty.
    MakeBoard(Special(2, 2, {kEmpty, 5, 0, kEmpty}), false);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The list mixes an empty cell, cells just outside each edge, and values that cannot become an
    // int. Converting 1e30 or NaN to int is undefined in C++, so a range check after the
    // conversion would come too late.
    for (eng::Vector2 v : {eng::Vector2{0, 0}, {-1, 0}, {0, 2}, {2, 0}, {1e30f, 0}, {nan, 1}})
        EXPECT_EQ(board->GetBall(v), nullptr) << v.x << "," << v.y;
    // In the vector x is the row and y the column, so {1.7, 0.2} means row 1, column 0.
    EXPECT_EQ(board->GetBall({1.7f, 0.2f}), At(1, 0));  // truncated
    board->AddBall(0, 0);   // empty
    board->AddBall(0, 1);   // pearl
    board->AddBall(-1, 5);  // outside
    EXPECT_TRUE(board->chooseList.empty());
    board->AddBall(1, 0);
    ASSERT_EQ(board->chooseList.size(), 1u);
    EXPECT_EQ(board->chooseList[0].get(), At(1, 0));
    // The board holds one linkable ball, too few for a chain.
    EXPECT_FALSE(board->CheckBallDFS());
    board->SpawnerRandomBall();
    EXPECT_EQ(At(0, 0), nullptr);  // waits for the refill
    EXPECT_EQ(board->DFS(-3, 9, K::Bule, 0), false);
}

// Each board's other cells are empty, so only the balls listed can form a chain.
TEST_F(BoardTest, ChainSearchFindsExactlyThreeLinkableBallsOfOneKindInAPath) {
    struct Case {
        const char* what;
        int rows, columns;
        std::vector<int> cells;
        bool chain;
    };
    const int E = kEmpty;
    // Diagonal cells count as neighbours. In the V the balls are at (0,1), (1,0) and (1,2): a path
    // that starts at (0,1) ends after two, so the search must also find (1,0), (0,1), (1,2), with
    // the corner in the middle.
    const Case cases[] = {
        // The corner of the V is the lowest cell, searched first: its two ends are not neighbours.
        {"V with its corner searched first", 2, 3, {E, 0, E, 0, E, 0}, true},
        {"three pearls in a row", 1, 3, {5, 5, 5}, false},
        {"a pearl between two of a kind", 1, 3, {1, 5, 1}, false},
        {"three in a row", 1, 3, {2, 2, 2}, true},
        {"three on a diagonal", 3, 3, {3, E, E, E, 3, E, E, E, 3}, true},
        {"only pairs", 2, 2, {0, 1, 1, 0}, false},
        {"two kinds alternating", 1, 4, {0, 1, 0, 1}, false},
        {"same kind, not touching", 1, 5, {4, 4, E, 4, E}, false},
    };
    for (const Case& c : cases) {
        MakeBoard(Special(c.rows, c.columns, c.cells), false);
        EXPECT_EQ(board->CheckBallDFS(), c.chain) << c.what;
    }
}

TEST_F(BoardTest, ReshuffleReplacesEveryBallButKeepsPearlsAndEmptyCells) {
    // From the bottom, the rows are pearl, 0, 1; then empty, pearl, 2; then 3, 4, 0. That leaves
    // six balls to replace, the cells listed in the loop below.
    MakeBoard(Special(3, 3, {5, 0, 1, kEmpty, 5, 2, 3, 4, 0}), false);
    Ball* pearlA = At(0, 0);
    Ball* pearlB = At(1, 1);
    Ball* old = At(0, 1);
    auto* game = eng::GameObject::Create("GameManager")->AddComponent<GameManager>();
    game->isUseItem = true;
    board->SpawnerRandomBall();
    EXPECT_FALSE(game->isUseItem);  // the colour-change booster is spent
    EXPECT_EQ(At(0, 0), pearlA);
    EXPECT_EQ(At(1, 1), pearlB);
    EXPECT_EQ(At(1, 0), nullptr);
    // The old pointer can still be read because the replaced ball is kept for reuse, not
    // destroyed.
    EXPECT_TRUE(pool->poolDic.count(old->gameObject->name));  // went back to its shelf
    for (auto [r, c] : {std::pair{0, 1}, {0, 2}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}) {
        Ball* b = At(r, c);
        ASSERT_TRUE(Linkable(b)) << r << "," << c;
        EXPECT_EQ(b->rowIndex, r);
        EXPECT_EQ(b->columIndex, c);
        EXPECT_TRUE(b->gameObject->activeSelf());
    }
    StepSeconds(0.4);
    EXPECT_NEAR(At(2, 2)->transform()->localScale().x, Ball::kRestScale, 1e-4f);  // popped back in
}

TEST_F(BoardTest, StartReshufflesABoardWithoutAChain) {
    // No two neighbours share a kind.
    MakeBoard(Special(3, 3, {0, 1, 2, 3, 4, 0, 1, 2, 3}), true);
    EXPECT_TRUE(board->CheckBallDFS());
    // This log code marks a reshuffle that gave up. Its absence means that a chain was found
    // within the allowed tries.
    EXPECT_FALSE(Logged("board.reshuffle"));
}

TEST_F(BoardTest, ReshufflingABoardThatCanNeverChainStopsAndSaysSo) {
    // Pearls stay in place, so only columns 1 and 3 can change. Two separated balls never make a
    // chain of three whatever their kinds, so the retries need a limit or the start would never
    // finish.
    MakeBoard(Special(1, 4, {5, 0, 5, 1}), true);
    EXPECT_TRUE(Logged("board.reshuffle"));
    EXPECT_FALSE(board->CheckBallDFS());
    EXPECT_EQ(At(0, 0)->type, K::Pearl);
    EXPECT_EQ(At(0, 2)->type, K::Pearl);
}

TEST_F(BoardTest, BallMovesToItsCellAndShowsOneFrameOfItsColour) {
    MakeBoard(Special(2, 2, {4, 5, kEmpty, kEmpty}), false);
    Ball* red = At(0, 0);
    red->UpdatePosition(1, 1, true);
    // The cell index changes at once, while the position is only checked after the movement has
    // had time to end.
    EXPECT_EQ(red->rowIndex, 1);
    StepSeconds(0.35);
    EXPECT_FLOAT_EQ(red->transform()->localPosition().x, StaticDef::CellPosition(1, 1).x);
    EXPECT_FLOAT_EQ(red->transform()->localPosition().y, StaticDef::CellPosition(1, 1).y);
    EXPECT_EQ(red->ArrayIndex().x, 1);

    red->GenerateFrame();
    eng::GameObject* frame = red->frame.get();
    ASSERT_NE(frame, nullptr);
    // The old frame must be released before a new one is taken. In the other order the pool would
    // hand out a second object and the first would stay visible with nothing referring to it.
    red->GenerateFrame();
    EXPECT_EQ(red->frame.get(), frame);  // the first went back to the pool and was taken again
    EXPECT_EQ(frame->name, "Frame/Frame_Red");
    EXPECT_NEAR(frame->transform()->position().x, red->transform()->position().x, 1e-5f);
    red->ChangeSelect(true);
    EXPECT_TRUE(red->animator->GetBool("isChoose"));
    red->ChangeSelect(false);
    EXPECT_FALSE(red->frame);
    // The local pointer is still readable after deselection, because the frame is switched off and
    // pooled, not destroyed.
    EXPECT_FALSE(frame->activeSelf());

    Ball* pearl = At(0, 1);
    pearl->GenerateFrame();
    EXPECT_FALSE(pearl->frame);  // a pearl is never selected
}

}  // namespace
}  // namespace board_test
