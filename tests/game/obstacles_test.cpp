// Ice under cleared cells, water spreading from a clearing that touches it, and pearls collected
// on the bottom row, all through chains dragged on the board.
#include <algorithm>

#include "link_fixture.h"

namespace {

using linktest::Cell;
using linktest::Cells;
using linktest::LinkTest;

// A layer list (ice or water) of a rows x columns board with `cells` marked.
std::vector<int> Layer(int rows, int columns, const std::vector<Cell>& cells) {
    std::vector<int> v(static_cast<size_t>(rows * columns), -1);
    for (Cell c : cells) v[static_cast<size_t>(c.first * columns + c.second)] = 1;
    return v;
}

const std::vector<Cell> kRow0{{0, 0}, {0, 1}, {0, 2}};

class ObstacleTest : public LinkTest {
protected:
    // A 6x6 board with blue in the bottom-left three cells, and the given water and ice.
    void PlayObstacles(const std::vector<Cell>& water, const std::vector<Cell>& ice, int waterGoal = 30,
                       int iceGoal = 30) {
        Level l = Board(6, 6, Cells(6, 6, kRow0));
        l.hasWater = !water.empty();
        l.waterList = Layer(6, 6, water);
        l.waterCount = l.hasWater ? waterGoal : -1;
        l.hasIce = !ice.empty();
        l.iceList = Layer(6, 6, ice);
        l.iceCount = l.hasIce ? iceGoal : -1;
        Play(2, l);
    }

    void PlayRow0() {
        Drag(kRow0);
        Release();
        StepSeconds(1.5);
        ASSERT_TRUE(gm->canChooseBall);
    }

    bool Water(int row, int column) const { return static_cast<bool>(board->waters[row][column]); }
    int Played(const std::string& name, size_t from) {
        auto s = SoundsSince(from);
        return static_cast<int>(std::count(s.begin(), s.end(), name));
    }
};

TEST_F(ObstacleTest, AChainTouchingWaterOnlyDiagonallyTurnsAllItsCellsToWater) {
    PlayObstacles({{1, 3}}, {});
    const size_t from = Sounds().size();
    PlayRow0();
    for (Cell c : kRow0) EXPECT_TRUE(Water(c.first, c.second)) << c.first << "," << c.second;
    EXPECT_EQ(Played("water", from), 3);
    EXPECT_EQ(gm->player->water, 27);
    EXPECT_TRUE(board->waterIndex.empty());
    // The new water grows into place.
    EXPECT_NEAR(board->waters[0][0]->transform()->localScale().x, Water::kRestScale, 1e-4);
}

TEST_F(ObstacleTest, AChainThatTouchesNoWaterCreatesNone) {
    PlayObstacles({{4, 5}}, {});
    const size_t from = Sounds().size();
    PlayRow0();
    for (Cell c : kRow0) EXPECT_FALSE(Water(c.first, c.second));
    EXPECT_EQ(Played("water", from), 0);
    EXPECT_EQ(gm->player->water, 30);
}

TEST_F(ObstacleTest, AnIcedCellNextToWaterLosesOneStateAndStaysDry) {
    PlayObstacles({{1, 0}}, {{0, 1}});
    Ice* ice = board->ices[0][1].get();
    ASSERT_TRUE(ice);
    const size_t from = Sounds().size();
    PlayRow0();
    EXPECT_TRUE(Water(0, 0));
    EXPECT_FALSE(Water(0, 1));
    EXPECT_TRUE(Water(0, 2));
    EXPECT_EQ(Played("water", from), 2);
    EXPECT_EQ(Played("IceBroke1", from), 1);
    EXPECT_EQ(board->ices[0][1].get(), ice);
    EXPECT_EQ(ice->nowState, 1);
    EXPECT_EQ(gm->player->water, 28);
    EXPECT_EQ(gm->player->ice, 30);
}

struct IceHit {
    int before;        // hits the block has taken
    const char* sound;
    bool gone;
};

class IceHitTest : public ObstacleTest, public ::testing::WithParamInterface<IceHit> {};

TEST_P(IceHitTest, EachHitShowsTheNextCrackAndOnlyTheThirdBreaksAndCounts) {
    const IceHit h = GetParam();
    PlayObstacles({}, {{0, 1}}, 30, 1);
    Ice* ice = board->ices[0][1].get();
    ice->nowState = h.before;
    ice->ShowState();
    const size_t from = Sounds().size();
    PlayRow0();
    EXPECT_EQ(Played(h.sound, from), 1);
    EXPECT_EQ(static_cast<bool>(board->ices[0][1]), !h.gone);
    EXPECT_EQ(ice->gameObject->activeSelf(), !h.gone);
    EXPECT_EQ(gm->player->ice, h.gone ? 0 : 1);
    if (h.gone) return;
    for (int look = 0; look < 3; ++look) EXPECT_EQ(ice->iceStateList[look]->activeSelf(), look == h.before + 1) << look;
    // The ice shakes in place and is back on its cell.
    EXPECT_EQ(ice->transform()->localPosition(), StaticDef::CellPosition(0, 1));
}

INSTANTIATE_TEST_SUITE_P(Hits, IceHitTest,
                         ::testing::Values(IceHit{0, "IceBroke1", false}, IceHit{1, "IceBroke2", false},
                                           IceHit{2, "IceBroke3", true}));

class PearlTest : public LinkTest {
protected:
    void PlayPearls(const std::vector<Cell>& pearls, int goal) {
        std::vector<std::pair<Cell, int>> put;
        for (Cell c : pearls) put.push_back({c, linktest::PEARL});
        Level l = Board(6, 6, Cells(6, 6, {{3, 0}, {3, 1}, {3, 2}, {0, 0}, {0, 1}, {0, 2}}, put));
        l.haspearl = true;
        l.pearlCount = goal;
        Play(2, l);
    }
};

TEST_F(PearlTest, TwoPearlsReachingTheBottomTogetherAreCollectedWithOneWait) {
    PlayPearls({{1, 0}, {1, 1}}, 5);
    Ball* pearl = At(1, 0);
    Drag(kRow0);
    Release();
    int frames = 0;
    while (gm->player->pearl == 5 && frames++ < 200) Step(1);
    EXPECT_EQ(gm->player->pearl, 3);  // both at once, not one after the other
    const std::string before = GoalNumber(6);
    // The pearl flies above the board on its way to the HUD icon.
    EXPECT_EQ(pearl->transform()->GetChild(0)->gameObject->GetComponent<eng::SpriteRenderer>()->sortingLayerName(), "UI");
    const eng::Vector3 icon = hud->GoalWorldPosition(6, {});
    int wait = 0;
    while (!gm->canChooseBall && wait++ < 200) Step(1);
    // One 0.6 s wait, one more fall and refill, and the 0.3 s settle: about 0.9 s, not twice that.
    EXPECT_NEAR(wait / 60.0, 0.9, 0.1);
    EXPECT_FALSE(pearl->gameObject->activeSelf());  // back in the pool
    EXPECT_NEAR(pearl->transform()->position().x, icon.x, 1e-3);
    EXPECT_NEAR(pearl->transform()->position().y, icon.y, 1e-3);
    EXPECT_NE(GoalNumber(6), before);  // the icon's number follows on arrival
    auto s = Sounds();
    EXPECT_EQ(std::count(s.begin(), s.end(), "PearlCollect"), 2);
}

TEST_F(PearlTest, APearlOnTheBottomRowAtTheStartWaitsForTheFirstMove) {
    PlayPearls({{0, 5}}, 5);
    StepSeconds(1);
    EXPECT_EQ(gm->player->pearl, 5);
    ASSERT_TRUE(At(0, 5) && At(0, 5)->type == EColor_Type::Pearl);
    Drag({{3, 0}, {3, 1}, {3, 2}});
    Release();
    StepSeconds(2);
    EXPECT_EQ(gm->player->pearl, 4);
    EXPECT_TRUE(gm->canChooseBall);
}

}  // namespace
