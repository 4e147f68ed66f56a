// The week's task list: the shipped list, saves that are damaged or short, and the after-win
// additions each capped at its task's target.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/application.h"
#include "engine/platform/file_util.h"
#include "engine/platform/json_mapper.h"
#include "engine/temp_dir.h"
#include "features/tasks/task_manager.h"
#include "game_test_base.h"
#include "profile/json_mgr.h"

namespace {

namespace fs = std::filesystem;

class TasksManagerTest : public gametest::GameTest {
protected:
    // The constructor body runs after the members are built, so home already has a path here
    // although it is declared last.
    TasksManagerTest() { eng::Application::SetPersistentDataPath(home.path()); }

    static std::string SavePath() { return JsonMgr::PrivatePath(TaskManager::FILE_NAME); }
    static void WriteSave(const std::string& text) { std::ofstream(SavePath(), std::ios::binary) << text; }
    static GameTaskList Saved() {
        GameTaskList list;
        auto text = eng::FileUtil::ReadAll(SavePath());
        // The && keeps a missing file from being dereferenced; the test then fails on this
        // expectation and goes on with an empty list.
        EXPECT_TRUE(text && eng::JsonMapper::FromJson(*text, list)) << "the task file reads back";
        return list;
    }
    // Files beside the save, other than the save and its last good copy: what was moved aside.
    int KeptAside() const {
        int n = 0;
        for (const auto& e : fs::directory_iterator(home.path())) {
            std::string name = e.path().filename().string();
            // rfind with position 0 matches only at the start of the name, so it works as a prefix
            // test. The save and its .bak are left out, and whatever else begins with Task.json
            // counts as moved aside.
            if (name.rfind("Task.json", 0) == 0 && name != "Task.json" && name != "Task.json.bak") ++n;
        }
        return n;
    }
    static void ExpectFreshWeek(const GameTaskList& list) {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(list.size(), static_cast<size_t>(TaskManager::TASK_COUNT));
        for (const GameTask& t : list) {
            EXPECT_EQ(t.nowNum, 0);
            EXPECT_FALSE(t.isComplete);
            EXPECT_TRUE(t.isFirstEnter);
        }
    }

    eng::test::TempDir home;
};

TEST_F(TasksManagerTest, TheShippedListHoldsTwelveTasksInTheOrderTheUpdateAddressesThem) {
    GameTaskList list = TaskManager::LoadTemplate();
    EXPECT_FALSE(Logged("task.template")) << "the shipped file itself is used, not the built-in copy";
    ExpectFreshWeek(list);
    for (const GameTask& t : list) {
        SCOPED_TRACE(t.eventName);
        EXPECT_GE(t.needNum, 1);
        EXPECT_FALSE(t.eventName.empty());
    }
    // Three steps of one counter each: blue balls, wins, rockets; the single-shot tasks need one.
    for (int first : {0, 5, 9}) {
        // The loop index is the first of three consecutive tasks, so 5 checks that the targets of
        // tasks 5, 6 and 7 rise strictly.
        EXPECT_LT(list[first].needNum, list[first + 1].needNum);
        EXPECT_LT(list[first + 1].needNum, list[first + 2].needNum);
    }
    EXPECT_EQ(list[3].needNum, 1);
    EXPECT_EQ(list[4].needNum, 1);
    EXPECT_FALSE(JsonMgr::HasSaved(TaskManager::FILE_NAME)) << "building the list writes nothing yet";
}

TEST_F(TasksManagerTest, WithoutTheShippedListTheBuiltInOneStandsIn) {
    eng::test::TempDir empty;
    eng::Application::SetDataPath(empty.path());
    GameTaskList list = TaskManager::LoadTemplate();
    EXPECT_TRUE(Logged("task.template"));
    ExpectFreshWeek(list);
    eng::Application::SetDataPath("");
    GameTaskList shipped = TaskManager::LoadTemplate();
    // Names and targets are compared position by position, because tasks are addressed by index
    // and a reordered built-in list would credit the wrong ones.
    for (size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].eventName, shipped[i].eventName);
        EXPECT_EQ(list[i].needNum, shipped[i].needNum);
    }
}

struct DamagedCase {
    const char* name;
    std::string text;
};

class TasksDamagedTest : public TasksManagerTest, public ::testing::WithParamInterface<DamagedCase> {};

// Any of these once crashed the after-win update or the page; now the week starts from the list,
// the file goes aside and every task can be advanced.
TEST_P(TasksDamagedTest, AnUnusableSaveIsKeptAsideAndTheWeekStartsFromTheList) {
    WriteSave(GetParam().text);
    TaskManager* tasks = TaskManager::Instance();
    ExpectFreshWeek(tasks->events);
    // Either tag will do, since the cases mix text that does not parse with text that parses but
    // holds no usable list.
    EXPECT_TRUE(Logged("task.corrupt") || Logged("json.corrupt"));
    EXPECT_EQ(KeptAside(), 1);
    // Touching every index shows that the replacement list is complete enough for the update, not
    // merely that loading survived.
    for (int i = 0; i < TaskManager::TASK_COUNT; ++i) tasks->AddProgress(i, 1);
    tasks->UpdateTaskComplete();
    EXPECT_TRUE(tasks->WriteData());
    EXPECT_EQ(Saved().size(), static_cast<size_t>(TaskManager::TASK_COUNT));
}

// Builds a JSON array of count identical tasks, each with one step done. A comma goes before every
// entry but the first, so Tasks(2) gives two objects with one comma between them. A needNum of 0
// makes a list of the right length whose tasks have no target.
std::string Tasks(int count, int needNum = 5) {
    std::string text = "[";
    for (int i = 0; i < count; ++i)
        text += (i ? "," : "") + std::string(R"({"id":1,"eventName":"x","needNum":)") +
                std::to_string(needNum) + R"(,"nowNum":1,"isComplete":false,"isFirstEnter":true})";
    return text + "]";
}

// The last three cases are valid JSON arrays that fail for different reasons: one task short,
// twelve tasks with a target of 0, and twelve elements that are numbers instead of objects.
INSTANTIATE_TEST_SUITE_P(Cases, TasksDamagedTest,
                         ::testing::Values(DamagedCase{"NotJson", "[{\"id\":"}, DamagedCase{"Object", "{}"},
                                           DamagedCase{"Empty", "[]"}, DamagedCase{"Null", "null"},
                                           DamagedCase{"Eleven", Tasks(11)},
                                           DamagedCase{"NoTarget", Tasks(12, 0)},
                                           DamagedCase{"NotATask", "[1,2,3,4,5,6,7,8,9,10,11,12]"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TasksManagerTest, ASavedWeekIsReadBackWithItsCountsKeptInRange) {
    std::string text = Tasks(12);
    // Task 0 counts past its target (an edited file): it reads as finished; task 1 below zero.
    text.replace(text.find("\"nowNum\":1"), 10, "\"nowNum\":99");
    // The same search now lands on task 1, because task 0 reads 99 and no longer matches. A
    // replacement beginning with 1, such as 12, would be found again and task 1 left alone.
    text.replace(text.find("\"nowNum\":1"), 10, "\"nowNum\":-4");
    WriteSave(text);
    TaskManager* tasks = TaskManager::Instance();
    ASSERT_EQ(tasks->events.size(), 12u);
    EXPECT_EQ(tasks->events[0].nowNum, 5);
    EXPECT_TRUE(tasks->events[0].isComplete);
    EXPECT_EQ(tasks->events[1].nowNum, 0);
    EXPECT_EQ(tasks->events[2].nowNum, 1);
    // Only task 0 is finished: 99 is cut to its target of 5, while task 1 is raised to 0 and task
    // 2 stays at 1 of 5.
    EXPECT_EQ(tasks->process, 1);
    // Counts out of range are corrected in memory; they do not make the save unusable, so nothing
    // is moved aside.
    EXPECT_EQ(KeptAside(), 0);
}

TEST_F(TasksManagerTest, AdditionsStopAtEachTasksOwnTargetAndACompletionByAdIsWrittenAtOnce) {
    TaskManager* tasks = TaskManager::Instance();
    // One more than the first target, so task 0 must be cut back while task 2, with its larger
    // target, keeps the whole amount.
    const int blue = tasks->events[0].needNum + 1;
    for (int i : {0, 1, 2}) tasks->AddProgress(i, blue);
    tasks->AddProgress(1, INT32_MAX);  // no overflow past the target
    tasks->AddProgress(99, 1);         // no such task
    tasks->AddProgress(-1, 1);
    tasks->UpdateTaskComplete();
    EXPECT_EQ(tasks->events[0].nowNum, tasks->events[0].needNum);
    EXPECT_EQ(tasks->events[1].nowNum, tasks->events[1].needNum);
    EXPECT_EQ(tasks->events[2].nowNum, blue);
    // Tasks 0 and 1 are at their targets; the calls with indexes 99 and -1 changed nothing.
    EXPECT_EQ(tasks->process, 2);
    EXPECT_TRUE(tasks->CheckTaskCompleteNow());

    // Neither UpdateTaskComplete nor WriteData follows, so the new process value and the file
    // contents must both come from this one call.
    tasks->CompleteByAd(11);
    EXPECT_EQ(tasks->process, 3);
    // Drops the list in memory so that the next Instance() has to read the file.
    TaskManager::Reset();
    EXPECT_TRUE(TaskManager::Instance()->events[11].isComplete) << "the ad's completion reached the file";
    EXPECT_EQ(TaskManager::Instance()->events[2].nowNum, blue) << "the whole list is written";
}

}  // namespace
