// Every shipped connect board is won by replaying its stored solution with the pointer.
#include "connect_fixture.h"
#include "level_ui/win_panel.h"

namespace connecttest {
namespace {

// Level 1, then the multiples of five up to and including kSlotCount: 1, 5, 10, 15 and so on.
std::vector<int> ConnectSlots() {
    std::vector<int> slots{1};
    for (int s = 5; s <= LevelManager::kSlotCount; s += 5) slots.push_back(s);
    return slots;
}

class ConnectReplayTest : public ConnectTest, public ::testing::WithParamInterface<int> {};

TEST_P(ConnectReplayTest, StoredSolutionWinsTheLevel) {
    const int slot = GetParam();
    Play(slot);
    // Read only after Play, which stores the record in the manager.
    const Level& record = LevelManager::Instance()->currentlevelData;
    std::vector<Route> routes = Solution(slot);
    ASSERT_FALSE(routes.empty());
    ASSERT_EQ(Balls().size(), 2 * routes.size());

    for (size_t i = 0; i < routes.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "route " << i << " " << ToString(routes[i].kind));
        ASSERT_FALSE(gm->isGameOver);
        const int before = FinishedLines();
        Stroke(routes[i].points);
        // A fatal check, because after a failed join the later strokes would run on a board that
        // no longer matches the stored solution.
        ASSERT_EQ(FinishedLines(), before + 1);
    }
    EXPECT_FALSE(LoggedText("失败1"));
    EXPECT_FALSE(LoggedText("失败2"));
    EXPECT_TRUE(gm->isGameOver);
    EXPECT_TRUE(player().isFinished());
    // One move goes per joined pair: 10 moves and 4 routes would leave 6.
    EXPECT_EQ(player().currentMove, record.moveNum - static_cast<int>(routes.size()));
    // Every ball is joined: the board holds exactly the pairs the record counts.
    for (Ball* b : Balls()) EXPECT_TRUE(b->GetComponent<BallConnect>()->connectline) << ToString(b->type);
    // The wait grows by 0.1 s per move in the record: for 10 moves it is 1.7 + 1.0 + 1.7 = 4.4 s.
    host.StepSeconds(1.7 + 0.1 * record.moveNum + 1.7);
    EXPECT_TRUE(bm->winPanel->isShown());
}

INSTANTIATE_TEST_SUITE_P(AllBoards, ConnectReplayTest, ::testing::ValuesIn(ConnectSlots()),
                         [](const auto& info) { return "Slot" + std::to_string(info.param); });

}  // namespace
}  // namespace connecttest
