// The after-win update: levels below five advance nothing; from five on each task gets its
// table's amount, capped at its target, and the list is written.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "features/tasks/task_manager.h"
#include "level_flow_fixture.h"
#include "profile/json_mgr.h"

namespace {

struct WinCase {
    const char* name;
    int level;
    int levelDiff;
    bool firstTry;
    int blue, chains12, rockets, moves;
    // An empty initializer, as in the level-four case, leaves all entries zero, and a row of zeros
    // also means that no file may be written.
    std::array<int, TaskManager::TASK_COUNT> add;  // before the caps
};

class TasksAfterWinTest : public flowtest::LevelFlowTest, public ::testing::WithParamInterface<WinCase> {};

TEST_P(TasksAfterWinTest, AWinAddsTheTablesAmountsCappedAtTheTargets) {
    const WinCase& c = GetParam();
    Level l = LinkLevel(20);
    l.levelDiff = c.levelDiff;
    StartLevel(c.level, l);
    // Set after StartLevel and before DelaySuccess, so the win is counted with the flag this case
    // asks for.
    user().isFirstEnterLevel[static_cast<size_t>(UserData::FlagIndex(c.level))] = c.firstTry;
    gm->collectblueBalls = c.blue;
    gm->Make12Link = c.chains12;
    gm->triggerRocketsNum = c.rockets;
    gm->useMoveIndex = c.moves;
    gm->DelaySuccess();

    const GameTaskList shipped = TaskManager::LoadTemplate();
    const bool any = std::any_of(c.add.begin(), c.add.end(), [](int a) { return a > 0; });
    // A win that adds nothing must leave no file behind, so the check holds in both directions.
    EXPECT_EQ(JsonMgr::HasSaved(TaskManager::FILE_NAME), any) << "written after a counted win only";
    TaskManager::Reset();  // what the file says
    const GameTaskList& now = TaskManager::Instance()->events;
    int done = 0;
    for (int i = 0; i < TaskManager::TASK_COUNT; ++i) {
        SCOPED_TRACE(i);
        const GameTask& t = now[static_cast<size_t>(i)];
        // In the case without a file the list reads back with zero counts, which is also what
        // min(0, needNum) gives.
        EXPECT_EQ(t.nowNum, std::min(c.add[static_cast<size_t>(i)], shipped[static_cast<size_t>(i)].needNum));
        EXPECT_EQ(t.isComplete, t.nowNum == t.needNum);
        done += t.isComplete;
    }
    EXPECT_EQ(TaskManager::Instance()->process, done);
}

// Entries 3 and 4 depend on how the level was won. On level 6 with levelDiff 2, a first try in 8
// moves earns both; on level 7, 11 moves without a first try earn neither, while the win entries 5
// to 7 still gain 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, TasksAfterWinTest,
    ::testing::Values(
        WinCase{"LevelFourAddsNothing", 4, 2, true, 40, 2, 3, 5, {}},
        WinCase{"LevelFiveCountsTheWinOnly", 6, 0, true, 0, 0, 0, 12, {0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0}},
        WinCase{
            "EveryCounterCapped", 6, 2, true, 150, 5, 20, 8, {150, 150, 150, 1, 1, 1, 1, 1, 5, 20, 20, 20}},
        WinCase{"SuperHardAfterAFailAndTooManyMoves",
                7,
                2,
                false,
                40,
                0,
                1,
                11,
                {40, 40, 40, 0, 0, 1, 1, 1, 0, 1, 1, 1}},
        WinCase{
            "AConnectLevelIsNoShortLinkWin", 10, 1, true, 0, 0, 0, 3, {0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
