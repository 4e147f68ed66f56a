// Drawing chains with the pointer: neighbours, fast strokes, backing off, squares, the line, the
// side bars, and chains that must end although no ordinary release arrives.
#include <algorithm>

#include "engine/tween/tweens.h"
#include "link_fixture.h"

namespace {

using linktest::B;
using linktest::Cell;
using linktest::Cells;
using linktest::LinkTest;

std::vector<Cell> Row0(int n) {
    std::vector<Cell> v;
    for (int c = 0; c < n; ++c) v.push_back({0, c});
    return v;
}

// rfind with start 0 can match only at the very beginning, so this keeps the sounds whose name
// starts with "combo", in the order played.
std::vector<std::string> Combos(const std::vector<std::string>& sounds) {
    std::vector<std::string> out;
    std::copy_if(sounds.begin(), sounds.end(), std::back_inserter(out), [](const std::string& s) { return s.rfind("combo", 0) == 0; });
    return out;
}

TEST_F(LinkTest, DiagonalNeighboursLinkButABallTwoCellsAwayDoesNot) {
    Play(2, Board(6, 6, Cells(6, 6, {{0, 0}, {1, 1}, {2, 2}, {0, 2}})));
    Drag({{0, 0}, {1, 1}});
    ASSERT_EQ(ChainSize(), 2u);
    EXPECT_EQ(board->chooseList[1].get(), At(1, 1));
    EXPECT_TRUE(Chosen(At(1, 1)));
    EXPECT_TRUE(At(1, 1)->frame);
    Release();

    // (0, 1) is not blue, so the stroke over it to (0, 2) links nothing.
    Drag({{0, 0}, {0, 2}});
    Step(2);
    EXPECT_EQ(ChainSize(), 1u);
    EXPECT_FALSE(Chosen(At(0, 2)));
}

// The pointer jumps from the first ball to the third with no stop on the one between. That ball
// must enter the chain before the target does, as the target is no neighbour of the first.
TEST_F(LinkTest, AFastStrokeFillsTheSkippedNeighbourFirst) {
    Play(2, Board(6, 6, Cells(6, 6, Row0(3))));
    Ball* skipped = At(0, 1);
    Drag({{0, 0}, {0, 2}});
    // At least two, because the target may join in the same frame as the skipped ball or in the
    // next one, which the step below allows for.
    ASSERT_GE(ChainSize(), 2u);
    EXPECT_EQ(board->chooseList[1].get(), skipped);
    Step(1);
    ASSERT_EQ(ChainSize(), 3u);
    EXPECT_EQ(board->chooseList[2].get(), At(0, 2));
}

// Moving back onto the ball before the last drops the last one. The sound then follows the new
// length, so combo2 is heard again after combo3.
TEST_F(LinkTest, BackingOffRemovesTheLastBallAndPlaysTheNewLength) {
    Play(2, Board(6, 6, Cells(6, 6, Row0(3))));
    Drag({{0, 0}, {0, 1}, {0, 2}});
    EXPECT_EQ(Combos(Sounds()), (std::vector<std::string>{"combo1", "combo2", "combo3"}));
    EXPECT_TRUE(At(0, 2)->frame);
    MoveTo({0, 1});
    EXPECT_EQ(ChainSize(), 2u);
    EXPECT_EQ(LastSound(), "combo2");
    EXPECT_FALSE(Chosen(At(0, 2)));
    EXPECT_FALSE(At(0, 2)->frame);
    EXPECT_EQ(DrawLine::Instance()->lineRenderer->positionCount(), 3);  // two balls and the loose end
}

// In drawing order; a move from the last cell back to {1, 1} closes the loop.
const std::vector<Cell> kSquare{{1, 1}, {1, 0}, {0, 0}, {0, 1}};
// Besides the loop there are two more blue balls: {2, 2} touches {1, 1} and could extend a chain,
// while {4, 4} touches nothing in the loop and shows whether the whole colour is chosen.
std::vector<int> SquareBoard() { return Cells(6, 6, {{1, 1}, {1, 0}, {0, 0}, {0, 1}, {2, 2}, {4, 4}}); }

// Returning to {1, 1} counts as backing off to the first ball, so the chain falls from four balls
// to one.
TEST_F(LinkTest, BeforeLevel103ALoopOnlyShortensTheChain) {
    Play(102, Board(6, 6, SquareBoard()));
    Drag(kSquare);
    MoveTo({1, 1});
    EXPECT_EQ(ChainSize(), 1u);
    EXPECT_FALSE(board->hasRectangle);
    EXPECT_FALSE(Chosen(At(4, 4)));
}

TEST_F(LinkTest, FromLevel103ALoopClosesASquareThatTakesNoMoreBallsUntilOpened) {
    Play(103, Board(6, 6, SquareBoard()));
    Drag(kSquare);
    MoveTo({1, 1});
    // Four balls make five entries: {1, 1} is in the list twice, as the start and as the closing
    // ball.
    ASSERT_EQ(ChainSize(), 5u);
    EXPECT_TRUE(board->hasRectangle);
    EXPECT_TRUE(Chosen(At(4, 4)));  // every blue ball on the board
    // Chosen through its colour and not through the chain, so it gets no frame.
    EXPECT_FALSE(At(4, 4)->frame);
    EXPECT_EQ(LastSound(), "combo5");
    StepSeconds(0.3);
    for (Gradien* bar : {hud->leftJinDu.get(), hud->RightJinDu.get()}) {
        ASSERT_TRUE(bar);
        EXPECT_FLOAT_EQ(bar->image->fillAmount(), 1);
        EXPECT_FLOAT_EQ(bar->material->GetFloat("_MoveSpeed"), Gradien::GLOW_SPEED);
    }
    EXPECT_TRUE(hud->isBuzzOn);

    // A square takes no further balls; stepping back before the closing ball opens it again.
    MoveTo({2, 2});
    EXPECT_EQ(ChainSize(), 5u);
    MoveTo({0, 1});
    EXPECT_EQ(ChainSize(), 4u);
    EXPECT_FALSE(board->hasRectangle);
    EXPECT_FALSE(Chosen(At(4, 4)));
    // Only the closing entry is gone. The ball is still the first of the chain and must stay
    // chosen.
    EXPECT_TRUE(Chosen(At(1, 1)));
    EXPECT_EQ(LastSound(), "combo4");
    StepSeconds(0.3);
    EXPECT_NEAR(hud->leftJinDu->image->fillAmount(), 1.0f / 6, 1e-4);
    EXPECT_FLOAT_EQ(hud->leftJinDu->material->GetFloat("_MoveSpeed"), 0);
}

TEST_F(LinkTest, ALoopWhoseExtremesShareARowClosesNoSquare) {
    // A diamond: the lowest and highest row² + column² both fall in row 1 (ties go to the later).
    Play(103, Board(6, 6, Cells(6, 6, {{0, 1}, {1, 0}, {2, 1}, {1, 2}})));
    // The sums are 1, 1, 5 and 5 in drawing order. With ties going to the later ball the extremes
    // are {1, 0} and {1, 2}, both in row 1, so no square closes and the return to {0, 1} shortens
    // the chain to one ball.
    Drag({{0, 1}, {1, 0}, {2, 1}, {1, 2}, {0, 1}});
    EXPECT_FALSE(board->hasRectangle);
    EXPECT_EQ(ChainSize(), 1u);
}

TEST_F(LinkTest, ComboSoundsStopAtEightGrowingAndAtNineShrinking) {
    std::vector<Cell> snake = Row0(6);
    // Row 1 runs from right to left, so that each cell touches the one before it and all twelve
    // form a single chain.
    for (int c = 5; c >= 0; --c) snake.push_back({1, c});
    Play(2, Board(6, 6, Cells(6, 6, snake)));
    Drag(snake);
    ASSERT_EQ(ChainSize(), 12u);
    std::vector<std::string> expected;
    for (int i = 1; i <= 12; ++i) expected.push_back("combo" + std::to_string(std::min(i, 8)));
    EXPECT_EQ(Combos(Sounds()), expected);
    MoveTo({1, 1});
    EXPECT_EQ(ChainSize(), 11u);
    // Eleven balls are left, but a shrinking chain is capped at nine, one above the cap for a
    // growing one.
    EXPECT_EQ(LastSound(), "combo9");
}

// The blue balls next to the pearl would make a good chain. Passing over them links nothing,
// because the press did not start on a ball that can begin one.
TEST_F(LinkTest, PressingAPearlShakesItAndStartsNoChain) {
    Play(2, Board(6, 6, Cells(6, 6, {{3, 4}, {3, 5}, {4, 5}}, {{{3, 3}, linktest::PEARL}})));
    Ball* pearl = At(3, 3);
    Drag({{3, 3}});
    EXPECT_TRUE(eng::Tweens::IsTweening(pearl->transform()));
    MoveTo({3, 4});
    MoveTo({3, 5});
    EXPECT_EQ(ChainSize(), 0u);
    EXPECT_FALSE(root->GetComponent<Eliminate>()->isClickBall);
}

TEST_F(LinkTest, TheLineRunsThroughTheBallsInTheirColourWithAShortLooseEnd) {
    Play(2, Board(6, 6, Cells(6, 6, Row0(3))));
    Drag({{0, 0}, {0, 1}});
    eng::LineRenderer* line = DrawLine::Instance()->lineRenderer.get();
    ASSERT_EQ(line->positionCount(), 3);
    EXPECT_EQ(line->GetPosition(1), At(0, 1)->transform()->position());
    EXPECT_EQ(line->startColor, StaticDef::BLUE);
    // Far above the chain, over cells of other colours: the end stops 1.2 units from the last ball.
    eng::Vector3 last = At(0, 1)->transform()->position();
    host.PointerMove(ScreenOf(last + eng::Vector3{0, 3, 0}));
    Step(1);
    EXPECT_EQ(ChainSize(), 2u);
    EXPECT_NEAR((line->GetPosition(2) - last).magnitude(), 1.2f, 1e-4);
    Release();
    EXPECT_EQ(line->positionCount(), 0);
}

// The expected levels fit (n - 3) / 6 for a chain of n balls: four give 1/6 and six give 3/6. The
// quarter-second waits let the bars finish moving before they are read.
TEST_F(LinkTest, SideBarsFillWithTheChainAndDrainOnRelease) {
    Play(2, Board(6, 6, Cells(6, 6, Row0(6))));
    Drag(Row0(4));
    StepSeconds(0.25);
    Gradien* bar = hud->RightJinDu.get();
    EXPECT_NEAR(bar->image->fillAmount(), 1.0f / 6, 1e-4);
    EXPECT_EQ(bar->material->GetColor("_ColorMiddle"), StaticDef::K_BLUE);
    MoveTo({0, 4});
    MoveTo({0, 5});
    StepSeconds(0.25);
    EXPECT_NEAR(bar->image->fillAmount(), 0.5f, 1e-4);
    Release();
    StepSeconds(0.25);
    EXPECT_FLOAT_EQ(bar->image->fillAmount(), 0);
}

// Ways a chain ends without an ordinary release over the board.
TEST_F(LinkTest, AReleaseOutsideTheWindowOrALostFocusStillEndsTheChain) {
    Play(2, Board(6, 6, Cells(6, 6, Row0(6))));
    const int moves = Moves();
    Drag(Row0(3));
    // The point lies outside the window. The chain must still end as a normal move: one move is
    // spent and input returns.
    host.PointerUp({-200, -300});
    Step(1);
    EXPECT_FALSE(root->GetComponent<Eliminate>()->isClickBall);
    EXPECT_FALSE(DrawLine::Instance()->hasLine);
    StepSeconds(1.5);
    EXPECT_EQ(Moves(), moves - 1);
    EXPECT_TRUE(gm->canChooseBall);

    Drag({{0, 3}, {0, 4}, {0, 5}});  // still blue: the first move refilled columns 0 to 2 only
    engine.SendApplicationFocus(false);
    // Checked with no frame in between, so losing focus has to end the chain at once and not on
    // the next update.
    EXPECT_FALSE(root->GetComponent<Eliminate>()->isClickBall);
    EXPECT_FALSE(DrawLine::Instance()->hasLine);
    StepSeconds(1.5);
    Release();  // the release that follows once focus is back changes nothing
    StepSeconds(0.5);
    EXPECT_EQ(Moves(), moves - 2);
    EXPECT_TRUE(gm->canChooseBall);
    EXPECT_EQ(ChainSize(), 0u);
}

// Switching input off drops the chain without playing it: no move is spent and the balls stay on
// the board.
TEST_F(LinkTest, AChainInHandIsDroppedWhenInputIsSwitchedOff) {
    Play(2, Board(6, 6, Cells(6, 6, Row0(3))));
    const int moves = Moves();
    Drag(Row0(3));
    gm->canChooseBall = false;  // a panel opened over the board
    Step(1);
    EXPECT_EQ(ChainSize(), 0u);
    EXPECT_FALSE(Chosen(At(0, 0)));
    EXPECT_FALSE(DrawLine::Instance()->hasLine);
    // Input is back on before the release, so the release itself is not refused. It changes
    // nothing only because the chain is already gone.
    gm->canChooseBall = true;
    Release();
    StepSeconds(1);
    EXPECT_EQ(Moves(), moves);
    EXPECT_EQ(At(0, 0)->type, EColor_Type::Bule);
}

}  // namespace
