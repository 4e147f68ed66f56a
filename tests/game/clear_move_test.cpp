// One move after the release: bursts in order, praise, stars, squares, gravity and refill, pearls
// on the bottom row, the moves counter and the reshuffle at the end of the move.
#include "link_fixture.h"
#include "sdk/haptics/haptics_plugin.h"

namespace {

using linktest::B;
using linktest::Cell;
using linktest::Cells;
using linktest::LinkTest;

// Row 0 is the bottom row, and the cells run from left to right in the order a finger would link
// them.
std::vector<Cell> Row0(int n) {
    std::vector<Cell> v;
    for (int c = 0; c < n; ++c) v.push_back({0, c});
    return v;
}

int Count(const std::vector<std::string>& sounds, const std::string& name) {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), name));
}

TEST_F(LinkTest, AChainOfTwoClearsNothingAndSpendsNoMove) {
    // Three blue balls lie in the row but only two are linked, so the chain is one short of the
    // three that a move needs.
    Play(2, Board(6, 6, Cells(6, 6, Row0(3))));
    Ball* first = At(0, 0);
    const int moves = Moves();
    Drag(Row0(2));
    Release();
    StepSeconds(1);
    EXPECT_EQ(Moves(), moves);
    // Comparing the pointer, not the colour, shows that the ball was neither cleared nor replaced
    // by a similar one.
    EXPECT_EQ(At(0, 0), first);
    EXPECT_FALSE(Chosen(At(0, 0)));
    EXPECT_FALSE(Chosen(At(0, 1)));
    EXPECT_FALSE(At(0, 1)->frame);
    EXPECT_TRUE(gm->canChooseBall);
    EXPECT_EQ(ChainSize(), 0u);
}

struct LengthCase {
    int length;
    const char* praise;
    int stars;
    int rockets;
};

class ChainLengthTest : public LinkTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(ChainLengthTest, PraiseStarsAndTheRocketHookFollowTheLength) {
    const LengthCase c = GetParam();
    Play(2, Board(6, 9, Cells(6, 9, Row0(9))));
    const int moves = Moves();
    Drag(Row0(c.length));
    // Sounds and haptic ticks are noted after the drag, so those made while linking do not count
    // towards the clearing.
    const size_t sounds = Sounds().size();
    const int taps = hapticsdk::HapticsPlugin::tapCount();
    Release();
    // The praise is read before any frame is stepped, so it has to be set by the release itself. A
    // chain of nine shows an empty text.
    EXPECT_EQ(hud->text->text, c.praise);
    EXPECT_FALSE(gm->canChooseBall);
    // A rocket, when the booster templates are in, clears more and finishes the move later.
    StepSeconds(5);
    EXPECT_EQ(Moves(), moves - 1);
    EXPECT_EQ(gm->starNum, c.stars);
    EXPECT_EQ(hud->count1->GetComponentInChildren<eng::Text>()->text, std::to_string(c.stars));
    EXPECT_EQ(gm->triggerRocketsNum, c.rockets);
    const auto played = SoundsSince(sounds);
    // The sound carries the star count, so it is expected once when the second star arrives and
    // not at all for a single star.
    EXPECT_EQ(Count(played, "CoinCombo2"), c.stars == 2 ? 1 : 0);
    if (c.rockets == 0) {
        EXPECT_EQ(gm->collectblueBalls, c.length);
        EXPECT_EQ(Count(played, "broken"), c.length);
        EXPECT_EQ(hapticsdk::HapticsPlugin::tapCount() - taps, c.length);  // one tick per cleared ball
    } else {
        // Refilled balls get their colours after the chain, so a rocket may hit more blue ones.
        // Only the lower bound of nine is certain.
        EXPECT_GE(gm->collectblueBalls, c.length);
    }
    EXPECT_TRUE(gm->canChooseBall);
}

INSTANTIATE_TEST_SUITE_P(Lengths, ChainLengthTest,
                         ::testing::Values(LengthCase{5, "Nice!", 1, 0}, LengthCase{7, "Amazing!", 2, 0},
                                           LengthCase{9, "", 2, 1}));

TEST_F(LinkTest, BallsBurstOneByOneAndTheColumnFallsAndRefillsFromAbove) {
    Play(2, Board(6, 6, Cells(6, 6, {{0, 0}, {1, 0}, {2, 0}})));
    Ball* above[3] = {At(3, 0), At(4, 0), At(5, 0)};
    Ball* beside = At(0, 1);
    Drag({{0, 0}, {1, 0}, {2, 0}});
    Release();
    // A cleared cell is a null pointer, and each negation adds 1, so the sum is the number of
    // empty cells among the three.
    auto cleared = [&] { return !At(0, 0) + !At(1, 0) + !At(2, 0); };
    Step(2);
    EXPECT_EQ(cleared(), 0);
    Step(3);  // 0.06 s after the release
    EXPECT_EQ(cleared(), 1);
    EXPECT_FALSE(At(0, 0));
    // That makes nine frames since the release. The second ball has gone and the third has not,
    // which a clearing in one go would fail.
    Step(4);
    EXPECT_EQ(cleared(), 2);

    // The grid is updated before the balls arrive: the ball from row 3 already belongs to row 0
    // while its position is still higher. Waiting on the cell catches that moment.
    for (int frame = 0; frame < 60 && At(0, 0) != above[0]; ++frame) Step(1);
    ASSERT_EQ(At(0, 0), above[0]);
    EXPECT_EQ(At(1, 0), above[1]);
    EXPECT_EQ(At(2, 0), above[2]);
    EXPECT_GT(above[0]->transform()->localPosition().y, StaticDef::CellPosition(0, 0).y);  // still sliding
    // The top row has index ROW_COUNT - 1. The three new balls start from this same point and only
    // then slide to their own rows.
    const eng::Vector3 drop = StaticDef::CellPosition(StaticDef::ROW_COUNT + 1, 0);
    for (int row = 3; row < 6; ++row) {
        ASSERT_TRUE(At(row, 0));
        EXPECT_EQ(At(row, 0)->transform()->localPosition(), drop) << row;  // two rows above the top
    }
    StepSeconds(0.32);
    for (int row = 0; row < 6; ++row)
        EXPECT_NEAR(At(row, 0)->transform()->localPosition().y, StaticDef::CellPosition(row, 0).y, 1e-5) << row;
    EXPECT_EQ(At(0, 1), beside);
}

TEST_F(LinkTest, ASquareClearsItsWholeColourEarnsNoStarsAndSpendsOneMove) {
    // The first four cells form the square, and the last two are blue balls away from it that can
    // go only because the whole colour is cleared.
    Level l = Board(6, 6, Cells(6, 6, {{1, 1}, {1, 0}, {0, 0}, {0, 1}, {4, 4}, {5, 0}}));
    l.blueBallCount = 50;
    Play(103, l);
    const int moves = Moves();
    Drag({{1, 1}, {1, 0}, {0, 0}, {0, 1}, {1, 1}});
    ASSERT_TRUE(board->hasRectangle);
    // The pointer is kept before the release, since the cell may hold a new ball afterwards. The
    // cleared ball is recognised by being inactive.
    Ball* far = At(4, 4);
    Release();
    EXPECT_EQ(hud->text->text, "Nice!");  // the closing ball counts twice: five entries
    StepSeconds(0.3);
    EXPECT_FALSE(far->gameObject->activeSelf());
    StepSeconds(3);
    // The closing ball is entered twice in the chain but collected once: 4 in the square and 2
    // elsewhere make 6, and 50 - 6 = 44.
    EXPECT_EQ(gm->collectblueBalls, 6);
    EXPECT_EQ(gm->player->currentBlueBall, 44);
    // An open chain of five earns one star, so zero here shows that squares are kept out of the
    // star count.
    EXPECT_EQ(gm->starNum, 0);
    EXPECT_EQ(Moves(), moves - 1);
    EXPECT_FALSE(board->hasRectangle);
    EXPECT_TRUE(gm->canChooseBall);
}

TEST_F(LinkTest, APearlThatFallsIntoTheBottomRowIsCollectedInTheSameMove) {
    // The pearl sits right above the first ball of the chain, so clearing that ball drops it from
    // row 1 to row 0.
    Level l = Board(6, 6, Cells(6, 6, Row0(3), {{{1, 0}, linktest::PEARL}}));
    l.haspearl = true;
    l.pearlCount = 2;
    Play(2, l);
    Drag(Row0(3));
    Release();
    StepSeconds(0.18 + 0.3 + 0.35);  // bursts, the settle, the first refill
    // Two pearls were asked for, so one collected leaves 1 on the counter.
    EXPECT_EQ(gm->player->pearl, 1);
    EXPECT_FALSE(At(0, 0));           // its cell waits for one more fall and refill
    EXPECT_FALSE(gm->canChooseBall);
    StepSeconds(1);
    EXPECT_TRUE(gm->canChooseBall);
    for (int row = 0; row < 6; ++row) EXPECT_TRUE(At(row, 0) && At(row, 0)->type != EColor_Type::Pearl) << row;
}

// After a move that leaves no chain of three the board is reshuffled, unless the move won.
class ReshuffleTest : public LinkTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ReshuffleTest, ABoardWithoutAChainIsReshuffledOnlyWhileTheLevelIsNotOver) {
    const bool wins = GetParam();
    Level l = Board(3, 3, Cells(3, 3, Row0(3)));
    l.redBallCount = -1;
    // The chain clears three blue balls, which meets a goal of 3 and leaves 27 of a goal of 30.
    l.blueBallCount = wins ? 3 : 30;
    Play(2, l);
    Drag(Row0(3));
    Release();
    auto full = [&] {
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                if (!At(r, c)) return false;
        return true;
    };
    // The board is full when the chain is released, so the first loop waits for a gap and the
    // second for the refill. Without the first, the second would stop at once.
    for (int frame = 0; frame < 60 && full(); ++frame) Step(1);
    for (int frame = 0; frame < 90 && !full(); ++frame) Step(1);
    ASSERT_TRUE(full());
    // Before the move ends, leave the refilled board without any chain of three.
    const EColor_Type pattern[3][3] = {{EColor_Type::Bule, EColor_Type::Green, EColor_Type::Bule},
                                       {EColor_Type::Orange, EColor_Type::Red, EColor_Type::Orange},
                                       {EColor_Type::Bule, EColor_Type::Green, EColor_Type::Bule}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) At(r, c)->type = pattern[r][c];
    ASSERT_FALSE(board->CheckBallDFS());
    StepSeconds(0.5);
    EXPECT_EQ(gm->isGameOver, wins);
    // A won level must keep its board without a chain; otherwise the end of the move has to
    // produce one.
    EXPECT_EQ(board->CheckBallDFS(), !wins);
    // The count is checked only for a win, where all nine types must be untouched. A reshuffle may
    // leave some cells as they were by chance, so no number is expected there.
    int kept = 0;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) kept += At(r, c)->type == pattern[r][c];
    if (wins) {
        EXPECT_EQ(kept, 9);
    }
}

INSTANTIATE_TEST_SUITE_P(Ends, ReshuffleTest, ::testing::Bool());

}  // namespace
