/*
 * Plays real level files through the tutorial and checks what a guided level shows, what it lets
 * the player do and how it ends. The parameterized tests run Play for a player level and then
 * inspect the overlay, the lifted balls and the hand, or, for unguided levels, that none of these
 * appear. The remaining tests use level 103, drawing chains with Draw and releasing them with
 * CheckEliminate. Hand positions are checked by counting frames, so those tests depend on how many
 * frames Play has already stepped.
 */
#include <string>
#include <vector>

#include "tutorial_fixture.h"

namespace tutorialtest {
namespace {

using Kind = EColor_Type;

struct Cell {
    int row, column;
    Kind kind;
};

struct Guided {
    int level;
    std::string text;
    // Order matters: the hand starts at entry 0, and the tutorial's own list is compared index by
    // index. Entries past the hand's path are allowed, as on level 131, where six balls are chosen
    // but the hand stops at entry 2.
    std::vector<Cell> chosen;
    bool square;  // the hand draws the square back to ball 0; otherwise one slide to ball 2
};

// GoogleTest finds this by argument-dependent lookup and uses it to print the parameter, so a
// failure names the level.
void PrintTo(const Guided& g, std::ostream* os) { *os << "level " << g.level; }

class GuidedLevelTest : public TutorialTest, public ::testing::WithParamInterface<Guided> {
protected:
    eng::Vector3 Hand() const { return tutorial->tutorialHand->position(); }
    eng::Vector3 ChosenWorld(size_t k) const {
        const Cell& c = GetParam().chosen[k];
        return CellWorld(c.row, c.column);
    }
    // Leaves z out, so a difference in depth alone does not fail the comparison.
    static void ExpectNear(eng::Vector3 a, eng::Vector3 b, float eps = 1e-4f) {
        EXPECT_NEAR(a.x, b.x, eps);
        EXPECT_NEAR(a.y, b.y, eps);
    }
};

TEST_P(GuidedLevelTest, DimsTheBoardButTheChosenBallsAndShowsItsHint) {
    const Guided& g = GetParam();
    Play(g.level);
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(tutorial->IsTurorialOn);
    ASSERT_FALSE(tutorial->tutorialChooseBalls.empty()) << "the board's start hook calls InitTutorial";
    EXPECT_TRUE(OverlayShown());
    EXPECT_TRUE(tutorial->sortingGroup->enabled());
    EXPECT_EQ(hud->tutorialText->text, g.text);

    ASSERT_EQ(tutorial->tutorialChooseBalls.size(), g.chosen.size());
    for (size_t k = 0; k < g.chosen.size(); ++k) {
        SCOPED_TRACE(k);
        const Cell& c = g.chosen[k];
        Ball* ball = tutorial->tutorialChooseBalls[k].get();
        ASSERT_EQ(ball, At(c.row, c.column));
        EXPECT_EQ(ball->type, c.kind);  // the level file holds what the hint speaks of
        // Chosen balls become children of the tutorial object while the rest stay under the board.
        // The two parents can sit at different positions, so the next check compares world
        // positions.
        EXPECT_EQ(ball->transform()->parent(), tutorial->transform());
        ExpectNear(ball->transform()->position(), CellWorld(c.row, c.column));  // lifted without a jump
    }
    EXPECT_EQ(At(0, 0)->transform()->parent(), board->transform());
}

TEST_P(GuidedLevelTest, HandLoopsOverTheMoveForEver) {
    const Guided& g = GetParam();
    Play(g.level);
    ASSERT_TRUE(tutorial->tutorialHand->gameObject->activeInHierarchy());
    // The hand set off in the frame the board was filled, one frame before Play returns.
    ExpectNear(Hand(), ChosenWorld(0), 0.05f);
    if (g.square) {
        // 0.7 s per side: 1, 2, 3, back to 0, then round again.
        int frames = 41;
        // The first leg takes 41 frames because one was spent inside Play; each later one takes
        // 42, which is 0.7 s at 60 frames per second.
        for (size_t k : {1u, 2u, 3u, 0u, 1u, 2u}) {
            SCOPED_TRACE(k);
            Step(frames);
            frames = 42;
            ExpectNear(Hand(), ChosenWorld(k));
        }
        return;
    }
    // One frame has already passed, so this is frame 30 of the slide. The next 59 steps reach
    // frame 89, close to ball 2, and 31 more reach frame 120. That is 90 frames after the first
    // sample, one whole round, so the hand must be back at the same spot.
    Step(29);
    const eng::Vector3 early = Hand();
    EXPECT_GT(eng::Vector3::Distance(early, ChosenWorld(0)), 0.1f);
    Step(59);
    ExpectNear(Hand(), ChosenWorld(2), 0.01f);
    Step(31);  // each round starts over from ball 0 rather than sliding back
    ExpectNear(Hand(), early);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, GuidedLevelTest,
    ::testing::Values(
        Guided{103, "Connect a closed square to collect the same colored balls!",
               {{3, 2, Kind::Red}, {2, 2, Kind::Red}, {2, 3, Kind::Red}, {3, 3, Kind::Red}}, true},
        Guided{113, "Link with Jelly to spread it!", {{4, 2, Kind::Bule}, {3, 2, Kind::Bule}, {2, 2, Kind::Bule}}, false},
        Guided{131, "Take the CANDY to the bottom to collect them!",
               {{2, 2, Kind::Green}, {1, 2, Kind::Green}, {0, 2, Kind::Green},
                {3, 2, Kind::Pearl}, {5, 1, Kind::Pearl}, {5, 3, Kind::Pearl}},
               false},
        Guided{144, "Link over the ice 3 times to shatter and collect it!",
               {{2, 1, Kind::Purple}, {1, 1, Kind::Purple}, {1, 2, Kind::Purple}, {2, 2, Kind::Purple}}, true}));

// By player level, not by file: later passes through the cycle replay the boards unguided.
class UnguidedLevelTest : public TutorialTest, public ::testing::WithParamInterface<int> {};

TEST_P(UnguidedLevelTest, BoardIsLeftAsItIs) {
    Play(GetParam());
    EXPECT_FALSE(tutorial->IsTurorialOn);
    EXPECT_FALSE(tutorial->gameObject->activeSelf());
    EXPECT_FALSE(OverlayShown());
    EXPECT_TRUE(tutorial->tutorialChooseBalls.empty());
    EXPECT_EQ(hud->tutorialText->text, "");
    EXPECT_TRUE(TutorialManager::Allows(At(0, 0)));
}

// 102 and 104 lie on either side of guided level 103. The other four are the guided levels 103,
// 113, 131 and 144 plus 150.
INSTANTIATE_TEST_SUITE_P(Levels, UnguidedLevelTest, ::testing::Values(102, 104, 253, 263, 281, 294));

TEST_F(TutorialTest, OnlyChosenBallsJoinTheChainAndTheSquareCloses) {
    Play(103);
    Ball* b0 = At(3, 2);
    Ball* outside = At(3, 1);
    // With the colour made to match, the only thing left to keep this adjacent ball out of the
    // chain is that it was not chosen.
    outside->type = Kind::Red;  // a red neighbour the player might reach for
    Draw({b0, outside});
    ASSERT_EQ(board->chooseList.size(), 1u);
    // The refused draw still left b0 in the list, so it is emptied before the square is drawn.
    board->ClearList();

    // b0 is offered again at the end to close the square, which is why the list holds five entries
    // for four balls.
    Draw({b0, At(2, 2), At(2, 3), At(3, 3), b0});
    EXPECT_TRUE(board->hasRectangle);
    EXPECT_EQ(board->chooseList.size(), 5u);
}

TEST_F(TutorialTest, FirstReleasedChainOfThreeEndsItAndTheBallsGoHome) {
    Play(103);
    // A chosen ball that stays out of the released chain, so it must be handed back to the board
    // instead of being cleared.
    Ball* spare = At(3, 3);
    // Two balls are too few: the release empties the chain but the guidance stays up for another
    // try.
    Draw({At(3, 2), At(2, 2)});
    board->CheckEliminate();
    EXPECT_TRUE(tutorial->IsTurorialOn);
    EXPECT_TRUE(OverlayShown());
    EXPECT_TRUE(board->chooseList.empty());

    Draw({At(3, 2), At(2, 2), At(2, 3)});
    board->CheckEliminate();
    EXPECT_FALSE(tutorial->IsTurorialOn);
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(tutorial->sortingGroup->enabled());
    EXPECT_FALSE(tutorial->gameObject->activeSelf());
    EXPECT_EQ(hud->tutorialText->text, "");
    EXPECT_EQ(spare->transform()->parent(), board->transform());
    EXPECT_NEAR(spare->transform()->position().x, CellWorld(3, 3).x, 1e-4f);
    EXPECT_NEAR(spare->transform()->position().y, CellWorld(3, 3).y, 1e-4f);

    StepSeconds(3);  // the chain clears and the board refills as on any move
    for (int r = 0; r < board->rowCount(); ++r)
        for (int c = 0; c < board->columnCount(); ++c) {
            ASSERT_NE(At(r, c), nullptr) << r << "," << c;
            EXPECT_EQ(At(r, c)->transform()->parent(), board->transform()) << r << "," << c;
        }
    EXPECT_TRUE(TutorialManager::Allows(At(0, 0)));
}

TEST_F(TutorialTest, BoostersDoNothingUntilTheGuidedMoveIsMade) {
    Play(103);  // past 30: all three unlocked
    user().propBomb = user().propRocket = 2;
    user().propChange = 0;
    user().coin = 500;
    hud->Show(0);  // as the entry panel hands over
    ASSERT_EQ(hud->propItems().size(), 3u);
    auto tap = [&](int i) { hud->propItems()[static_cast<size_t>(i)]->GetComponent<eng::Button>()->onClick.Invoke(); };
    for (int i = 0; i < 3; ++i) tap(i);
    EXPECT_FALSE(gm->isUseItem);
    EXPECT_EQ(user().coin, 500);  // nor does an empty one buy
    EXPECT_EQ(user().propChange, 0);

    // Ends the guidance without a move. The same tap on item 0 then takes effect, which shows that
    // the tutorial was what held it back.
    tutorial->CancelTutorial();
    tap(0);
    EXPECT_TRUE(gm->isUseItem);
}

}  // namespace
}  // namespace tutorialtest
