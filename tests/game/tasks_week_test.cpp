// The end of the task week, driven from outside as a script would: the driver's clock moved on a
// week reloads the list and closes the chests while the home is open; a clock turned back keeps
// the week.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "diagnostics/driver/driver.h"
#include "engine/core/debug.h"
#include "engine/platform/prefs.h"
#include "engine/temp_dir.h"
#include "features/tasks/task_manager.h"
#include "profile/user_data.h"
#include "runtime/global.h"
#include "scenes/game_statics.h"

using nlohmann::json;

namespace {

class TasksWeekTest : private GameStatics, public ::testing::Test {
protected:
    TasksWeekTest() { eng::Debug::SetEcho(false); }

    json Ok(const json& command) {
        json answer = json::parse(driver.HandleLine(command.dump()));
        EXPECT_EQ(answer["ok"], true) << command.dump() << " -> " << answer.dump();
        return answer;
    }
    json Tasks() { return Ok({{"cmd", "state"}})["tasks"]; }
    void Step(double seconds) { Ok({{"cmd", "step"}, {"seconds", seconds}}); }
    void SetClock(const char* at) { Ok({{"cmd", "clock"}, {"set", at}}); }

    // The home at level 6 with four tasks done and chest 1 taken, a week begun at 10:00.
    void OpenHomeMidWeek() {
        Ok({{"cmd", "new"}, {"data_dir", home.path()}, {"seed", 3}});
        SetClock("03/01/2025 10:00:00");
        eng::Prefs::SetInt("isFirstEnter", 1);
        Step(12);
        UserData& user = *Global::Config::userdata;
        user.curLevel = 6;
        user.isGetTask1Reward = true;
        ASSERT_TRUE(user.WriteData());
        TaskManager* tasks = TaskManager::Instance();
        for (int i = 0; i < 4; ++i) tasks->CompleteByAd(i);
    }
    static int Done(const json& tasks) {
        int n = 0;
        for (const json& t : tasks["tasks"]) n += t["isComplete"].get<bool>();
        return n;
    }

    eng::test::TempDir home;
    Driver driver;
};

TEST_F(TasksWeekTest, AWeekOnTheClockStartsTheListAgainAndClosesTheChests) {
    OpenHomeMidWeek();
    json before = Tasks();
    ASSERT_EQ(before["process"], 4);
    EXPECT_EQ(before["isGetTask1Reward"], true);
    EXPECT_NEAR(before["secondsLeft"].get<double>(), 604800 - 12, 12)
        << "the profile is written during the boot";

    Ok({{"cmd", "clock"}, {"advance", 604800 - 3600}});
    Step(1);
    json late = Tasks();
    EXPECT_EQ(late["process"], 4) << "an hour of the week is left";
    EXPECT_NEAR(late["secondsLeft"].get<double>(), 3600 - 13, 12);

    SetClock("02/22/2025 10:00:00");  // a week back
    Step(1);
    EXPECT_EQ(Tasks()["process"], 4) << "a clock turned back wipes nothing";

    SetClock("03/08/2025 10:01:00");
    Step(1);
    json fresh = Tasks();
    EXPECT_EQ(fresh["process"], 0);
    EXPECT_EQ(Done(fresh), 0);
    EXPECT_EQ(fresh["isGetTask1Reward"], false);
    EXPECT_NEAR(fresh["secondsLeft"].get<double>(), 604800, 2);
    for (const json& t : fresh["tasks"]) EXPECT_EQ(t["nowNum"], 0);

    // Both files say so: a restart finds the new week.
    Ok({{"cmd", "new"}, {"data_dir", home.path()}, {"seed", 3}});
    Step(12);
    json restarted = Tasks();
    EXPECT_EQ(restarted["process"], 0);
    EXPECT_EQ(restarted["isGetTask1Reward"], false);
}

}  // namespace
