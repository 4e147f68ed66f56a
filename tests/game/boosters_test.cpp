// The three boosters fired by a press on a ball, the rocket a chain of nine earns, and the star
// combo sound.
#include <algorithm>

#include "board/booster_templates.h"
#include "board/rocket.h"
#include "engine/core/scene_manager.h"
#include "engine/physics/rigidbody_2d.h"
#include "level_ui/lack_moves_panel.h"
#include "level_ui/prop_item.h"
#include "link_fixture.h"
#include "profile/user_data.h"

namespace {

using linktest::Cell;
using linktest::Cells;
using linktest::LinkTest;

constexpr int kLevel = 34;  // a link-mode level with every booster unlocked
constexpr int kAnyGoal = 100;

class BoosterTest : public LinkTest {
protected:
    BoosterTest() { RegisterBoosterTemplates(); }

    // A board of `rows` x `columns` with an any-ball goal that counts every cleared ball.
    void PlayBoard(int rows, int columns, const std::vector<Cell>& blue = {}, const std::vector<Cell>& pearls = {},
                   int anyGoal = kAnyGoal, int moves = 20) {
        std::vector<std::pair<Cell, int>> put;
        for (Cell c : pearls) put.push_back({c, linktest::PEARL});
        Level l = Board(rows, columns, Cells(rows, columns, blue, put), moves);
        // A goal of -1 stands for one that is not asked for, as the pearl goal below shows, so the
        // any-ball counter alone tells how much was cleared.
        l.redBallCount = -1;
        l.anyBallCount = anyGoal;
        l.haspearl = !pearls.empty();
        l.pearlCount = pearls.empty() ? -1 : 10;
        // Three of each are put in stock before the level starts, so one use leaves 2, the number
        // the tests expect in the profile and on the button.
        user().propBomb = user().propRocket = user().propChange = 3;
        Play(kLevel, l);
        anyGoal_ = anyGoal;
    }

    // Arms the booster as its HUD button does, and taps the ball.
    void Fire(Prop_Type type, Cell c) {
        // The two fields arm the booster without a press on its button. The pointer is then held
        // for one frame and released for another, so two frames have passed when this returns.
        gm->isUseItem = true;
        gm->propType = type;
        host.PointerDown(ScreenOf(c));
        Step(1);
        host.PointerUp();
        Step(1);
    }

    // The counter runs down from the goal: with a goal of 100 and 91 left, 9 balls were cleared.
    // PlayBoard must have run first, since it stores the goal.
    int Cleared() const { return anyGoal_ - gm->player->currentAnyBall; }
    int Played(const std::string& name) {
        auto s = Sounds();
        return static_cast<int>(std::count(s.begin(), s.end(), name));
    }
    std::string ButtonCount(int index) const { return hud->propItems()[index]->txtNum->text; }
    bool Full(int rows, int columns) const {
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c)
                if (!At(r, c)) return false;
        return true;
    }
    // Searches the root objects of the active scene only, and returns null when no rocket is
    // there, which is how a test sees that the rocket has gone.
    Rocket* FlyingRocket() const {
        for (eng::GameObject* go : eng::SceneManager::GetActiveScene().GetRootGameObjects())
            if (auto* r = go->GetComponent<Rocket>()) return r;
        return nullptr;
    }

    int anyGoal_ = kAnyGoal;
};

struct BombCase {
    Cell at;
    std::vector<Cell> pearls;
    // The block is three by three, cut off at the board's edge, less its pearls: 2 x 2 = 4 in the
    // corner, 2 x 3 = 6 at the edge, 9 inside, and 9 - 2 = 7 with two pearls.
    int cleared;
};

class BombTest : public BoosterTest, public ::testing::WithParamInterface<BombCase> {};

TEST_P(BombTest, TheBombClearsTheBlockAroundTheBallLeavesPearlsAndSpendsNoMove) {
    const BombCase c = GetParam();
    PlayBoard(6, 6, {}, c.pearls);
    // The pointers are taken before the blast because a pearl can fall. The one at (4, 4) loses
    // the two balls beneath it and drops to row 2, so it is later looked up by its own indices.
    std::vector<Ball*> pearls;
    for (Cell p : c.pearls) pearls.push_back(At(p.first, p.second));
    Fire(Prop_Type::Bomb, c.at);
    // The stock goes at once, before the blast.
    EXPECT_EQ(user().propBomb, 2);
    EXPECT_EQ(ButtonCount(0), "2");
    EXPECT_FALSE(gm->canChooseBall);
    EXPECT_EQ(Cleared(), 0);
    StepSeconds(2);
    EXPECT_EQ(Cleared(), c.cleared);
    EXPECT_EQ(Played("bomb"), 1);
    EXPECT_EQ(Moves(), 20);
    EXPECT_TRUE(gm->canChooseBall);
    EXPECT_FALSE(gm->isUseItem);
    EXPECT_TRUE(Full(6, 6));
    for (Ball* p : pearls) {
        EXPECT_TRUE(p->gameObject->activeSelf());
        EXPECT_EQ(At(p->rowIndex, p->columIndex), p);
    }
    if (!c.pearls.empty()) {
        // Neither pearl reaches the bottom row, so the pearl goal stays at its starting 10.
        EXPECT_EQ(gm->player->pearl, 10);
    }
}

INSTANTIATE_TEST_SUITE_P(Spots, BombTest,
                         ::testing::Values(BombCase{{0, 0}, {}, 4}, BombCase{{0, 3}, {}, 6}, BombCase{{3, 3}, {}, 9},
                                           BombCase{{3, 3}, {{4, 4}, {2, 2}}, 7}));

TEST_F(BoosterTest, ARocketClearsItsWholeRowAndColumnAsItsArmsFly) {
    PlayBoard(9, 9);
    // Row 1 and column 8 hold nine balls each and share the pressed one, so 9 + 9 - 1 = 17 go.
    Fire(Prop_Type::Rocket, {1, 8});
    EXPECT_EQ(user().propRocket, 2);
    EXPECT_EQ(ButtonCount(1), "2");
    // Waits for the launch sound rather than a fixed time, with 120 frames as the limit. The
    // second after it puts the checks in mid-flight.
    for (int frame = 0; frame < 120 && !Played("rocket"); ++frame) Step(1);
    StepSeconds(1);
    Rocket* flying = FlyingRocket();
    ASSERT_TRUE(flying);
    for (const eng::Ref<eng::GameObject>* arm : {&flying->leftRocket, &flying->rightRocket, &flying->upRocket,
                                                  &flying->downRocket})
        EXPECT_EQ((*arm)->GetComponent<eng::Rigidbody2D>()->bodyType, eng::RigidbodyType2D::Kinematic);
    // No ball falls while the arms fly.
    EXPECT_FALSE(At(1, 0));
    // This is the top of the pressed column, and the cell checked before it is the far end of the
    // row. Both must still be empty, because a refill during the flight would put new balls in the
    // arms' way.
    EXPECT_FALSE(At(8, 8));
    EXPECT_EQ(flying->leftSmoke->transform()->position(),
              flying->leftRocket->transform()->position() + flying->leftOffset);
    StepSeconds(2.5);
    EXPECT_EQ(Cleared(), 17);
    EXPECT_FALSE(FlyingRocket());
    EXPECT_EQ(Moves(), 20);
    EXPECT_TRUE(gm->canChooseBall);
    EXPECT_FALSE(gm->isUseItem);
    EXPECT_TRUE(Full(9, 9));
}

TEST_F(BoosterTest, AColourChangeKeepsPearlsAndSpendsNoMove) {
    PlayBoard(6, 6, {}, {{2, 2}});
    Ball* pearl = At(2, 2);
    Fire(Prop_Type::Change, {4, 4});
    // The same object must still be in the cell: a pearl swapped for a new one would fail here.
    EXPECT_EQ(At(2, 2), pearl);
    EXPECT_EQ(user().propChange, 2);
    EXPECT_EQ(ButtonCount(2), "2");
    EXPECT_EQ(Played("change"), 1);
    // Unlike the bomb, the change is over within the two frames of Fire, so input is open again
    // before any further time passes.
    EXPECT_FALSE(gm->isUseItem);
    EXPECT_TRUE(gm->canChooseBall);
    StepSeconds(1);
    EXPECT_EQ(Moves(), 20);
    EXPECT_EQ(Cleared(), 0);
}

TEST_F(BoosterTest, AChainOfNineLeavesARocketThatClearsTheRefilledCellsRowAndColumn) {
    std::vector<Cell> row0;
    for (int c = 0; c < 9; ++c) row0.push_back({0, c});
    PlayBoard(9, 9, row0);
    Drag(row0);
    Release();
    StepSeconds(5);
    EXPECT_EQ(gm->triggerRocketsNum, 1);
    // The chain takes nine balls and the rocket, starting from a refilled cell, takes a full row
    // and column of 17. Only the chain costs a move, hence 19 of 20 left.
    EXPECT_EQ(Cleared(), 9 + 17);
    EXPECT_EQ(Played("rocket"), 1);
    EXPECT_EQ(Moves(), 19);
    EXPECT_TRUE(gm->canChooseBall);
    EXPECT_FALSE(gm->isUseItem);
}

struct LastRocket {
    int moves;
    // Chain and rocket together clear 26. A goal of 26 is therefore met only by the rocket, while
    // a goal of 100 still has 74 to go when the single move is spent.
    int anyGoal;
    bool wins;
};

class LastRocketTest : public BoosterTest, public ::testing::WithParamInterface<LastRocket> {};

TEST_P(LastRocketTest, TheChainRocketOfTheLastMoveEndsTheLevelAsAChainWould) {
    const LastRocket c = GetParam();
    std::vector<Cell> row0;
    for (int col = 0; col < 9; ++col) row0.push_back({0, col});
    PlayBoard(9, 9, row0, {}, c.anyGoal, c.moves);
    Drag(row0);
    Release();
    StepSeconds(1.5);
    // With a goal of 26 the chain leaves 17 open, and with one move the level must not be declared
    // lost while the rocket can still clear balls.
    EXPECT_FALSE(gm->isGameOver);  // the chain alone finishes nothing
    StepSeconds(3.5);
    EXPECT_EQ(gm->isGameOver, c.wins);
    EXPECT_EQ(bm->lackMovesPanel->gameObject->activeSelf(), !c.wins);
    if (!c.wins) {
        EXPECT_FALSE(gm->canChooseBall);
    }
}

INSTANTIATE_TEST_SUITE_P(Ends, LastRocketTest,
                         ::testing::Values(LastRocket{1, kAnyGoal, false}, LastRocket{5, 26, true}));

class BoosterReshuffleTest : public BoosterTest, public ::testing::WithParamInterface<Prop_Type> {};

TEST_P(BoosterReshuffleTest, ABoosterThatLeavesNoChainIsFollowedByAReshuffle) {
    PlayBoard(3, 3);
    Fire(GetParam(), {1, 1});
    const char* sound = GetParam() == Prop_Type::Bomb ? "bomb" : "rocket";
    // The sound is awaited first because the board is still full just after the press, and a wait
    // for a full board alone would end at once.
    for (int frame = 0; frame < 240 && !Played(sound); ++frame) Step(1);
    for (int frame = 0; frame < 240 && !Full(3, 3); ++frame) Step(1);
    // The loops below dereference each cell, so the test has to stop here if one is still empty.
    ASSERT_TRUE(Full(3, 3));
    // Before the booster's move ends, leave the refilled board without any chain of three.
    const EColor_Type pattern[3][3] = {{EColor_Type::Bule, EColor_Type::Green, EColor_Type::Bule},
                                       {EColor_Type::Orange, EColor_Type::Red, EColor_Type::Orange},
                                       {EColor_Type::Bule, EColor_Type::Green, EColor_Type::Bule}};
    // No two equal colours in the pattern touch, not even diagonally, so no chain can start. Only
    // the type is overwritten; the balls keep their places.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) At(r, c)->type = pattern[r][c];
    ASSERT_FALSE(board->CheckBallDFS());
    StepSeconds(0.6);
    EXPECT_TRUE(gm->canChooseBall);
    EXPECT_TRUE(board->CheckBallDFS());
}

INSTANTIATE_TEST_SUITE_P(Boosters, BoosterReshuffleTest, ::testing::Values(Prop_Type::Bomb, Prop_Type::Rocket));

class BoosterSaveTest : public BoosterTest, public ::testing::WithParamInterface<Prop_Type> {};

// A game killed mid-level after a booster must not give it back on the next start.
TEST_P(BoosterSaveTest, ASpentBoosterIsOnFileAtOnce) {
    PlayBoard(6, 6);
    Fire(GetParam(), {3, 3});
    UserData saved = UserData::LoadData();
    // Only two frames have passed since the press, so the save cannot have waited for the effect
    // to end. The fired booster reads 2 and the others 3, which also ties each Prop_Type value to
    // its button index.
    for (int index = 0; index < 3; ++index)
        EXPECT_EQ(*PropItem::OwnedCount(saved, index), index == static_cast<int>(GetParam()) ? 2 : 3) << index;
}

INSTANTIATE_TEST_SUITE_P(Boosters, BoosterSaveTest,
                         ::testing::Values(Prop_Type::Bomb, Prop_Type::Rocket, Prop_Type::Change));

TEST_F(BoosterTest, AColourChangeThatLeavesNoChainIsFollowedByAReshuffle) {
    // Four balls in five colours seldom hold three of one, so most recolourings leave no chain.
    PlayBoard(2, 2);
    // The loop fires four times, one more than the stock of three that PlayBoard gives.
    user().propChange = 4;
    // A single recolouring might hold a chain by luck, so the check is repeated to make it likely
    // that a reshuffle was needed.
    for (int change = 1; change <= 4; ++change) {
        Fire(Prop_Type::Change, {1, 1});
        EXPECT_TRUE(board->CheckBallDFS()) << "after change " << change;
        EXPECT_TRUE(gm->canChooseBall);
        EXPECT_FALSE(gm->isUseItem);
    }
    EXPECT_EQ(Played("change"), 4);
}

TEST_F(BoosterTest, TheTenthStarPlaysTheLastComboSound) {
    PlayBoard(6, 6);
    // Starting from nine, the one star generated below makes ten. The sound number stops at 8, so
    // no CoinCombo10 may be asked for.
    gm->starNum = 9;
    board->StartCoroutine(board->GenerateStarItem(1, At(2, 2)->transform()->position()));
    StepSeconds(1.5);
    EXPECT_EQ(gm->starNum, 10);
    EXPECT_EQ(Played("CoinCombo8"), 1);
    EXPECT_EQ(Played("CoinCombo10"), 0);
}

}  // namespace
