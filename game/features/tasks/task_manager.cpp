/*
 * Owns the week's task list and the number of finished tasks. The first Instance call loads the
 * saved list, or the shipped one if there is no save, and falls back to the built-in table when
 * neither is usable. Checked guards both file sources, so a list from either has TASK_COUNT
 * entries with valid targets. Progress moves in two steps: AddProgress raises the counts, then
 * UpdateTaskComplete sets isComplete and recounts process. Neither step saves, so the caller must
 * follow them with WriteData.
 */
#include "features/tasks/task_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/platform/file_util.h"
#include "engine/platform/json_mapper.h"
#include "engine/resources/resources.h"
#include "features/events/events_panel.h"
#include "home/main.h"
#include "profile/json_mgr.h"
#include "profile/saturating.h"
#include "profile/user_data.h"
#include "runtime/global.h"

namespace {

struct Row {
    const char* name;
    int need;
};

// The same list as data/Task/Tasks.json, for a build whose shipped copy is gone or damaged.
constexpr Row kBuiltIn[TaskManager::TASK_COUNT] = {
    {"Clear 50 blue balls", 50},
    {"Clear 150 blue balls", 150},
    {"Clear 300 blue balls", 300},
    {"Win a super hard level first try", 1},
    {"Win a link level in 10 moves", 1},
    {"Win 3 levels", 3},
    {"Win 10 levels", 10},
    {"Win 20 levels", 20},
    {"Make a chain of 12 balls", 1},
    {"Earn a rocket", 1},
    {"Earn 2 rockets", 2},
    {"Earn 5 rockets", 5},
};

}  // namespace

TaskManager* TaskManager::Instance() {
    if (!instance) {
        instance = std::make_unique<TaskManager>();
        instance->events = JsonMgr::HasSaved(FILE_NAME) ? LoadSaved() : LoadTemplate();
        // Marks tasks whose saved count already meets the target, and fills process, which would
        // otherwise stay 0 after a load.
        instance->UpdateTaskComplete();
    }
    return instance.get();
}

void TaskManager::Reset() {
    instance.reset();
}

GameTaskList TaskManager::BuiltIn() {
    GameTaskList list;
    for (int i = 0; i < TASK_COUNT; ++i) {
        GameTask t;
        // Ids start at 1, while Task, AddProgress and CompleteByAd take positions starting at 0.
        t.id = i + 1;
        t.eventName = kBuiltIn[i].name;
        t.needNum = kBuiltIn[i].need;
        list.push_back(t);
    }
    return list;
}

// An empty result is the one failure signal, and both loaders test for it. Extra tasks are cut
// off, and counts are pulled into range: with a target of 50, 70 becomes 50 and -3 becomes 0.
GameTaskList TaskManager::Checked(GameTaskList list, const char* what) {
    if (list.size() < static_cast<size_t>(TASK_COUNT)) {
        eng::Debug::LogError("task.short",
                             fmt::format("{} holds {} tasks, {} are needed", what, list.size(), TASK_COUNT));
        return {};
    }
    list.resize(TASK_COUNT);
    for (size_t i = 0; i < list.size(); ++i) {
        GameTask& t = list[i];
        if (t.needNum < 1) {
            eng::Debug::LogError("task.bad",
                                 fmt::format("{}: task {} has the target {}", what, i, t.needNum));
            return {};
        }
        t.nowNum = std::clamp(t.nowNum, 0, t.needNum);
    }
    return list;
}

GameTaskList TaskManager::LoadTemplate() {
    GameTaskList list;
    std::vector<std::string> errors;
    auto text = eng::Resources::LoadText(TEMPLATE_PATH);
    // The lenient reader can return a list and still report errors; a single error is enough to
    // reject the shipped file.
    if (text && eng::JsonMapper::FromJsonLenient(text->text, list, &errors) && errors.empty()) {
        list = Checked(std::move(list), TEMPLATE_PATH);
        if (!list.empty()) return list;
    }
    eng::Debug::LogError("task.template",
                         fmt::format("{} is missing or unusable; using the built-in list", TEMPLATE_PATH));
    return BuiltIn();
}

GameTaskList TaskManager::LoadSaved() {
    GameTaskList list = Checked(JsonMgr::Instance().LoadData<GameTaskList>(FILE_NAME), "/Task.json");
    if (!list.empty()) return list;
    // The reader moved a file that did not parse aside already; one that parsed but cannot be
    // used would be overwritten by the next write, so it goes aside here.
    const std::string path = JsonMgr::PrivatePath(FILE_NAME);
    if (eng::FileUtil::Exists(path)) {
        auto aside = eng::FileUtil::MoveAside(path, "corrupt");
        eng::Debug::LogError("task.corrupt",
                             fmt::format("{} is unusable; kept as {}, the week starts from the list", path,
                                         aside.value_or("(could not be moved)")));
    }
    return LoadTemplate();
}

// Only ever sets isComplete, never clears it, so a task finished by an ad below its target stays
// finished.
void TaskManager::UpdateTaskComplete() {
    for (GameTask& t : events)
        if (t.nowNum >= t.needNum) t.isComplete = true;
    UpdateProcess();
}

void TaskManager::UpdateProcess() {
    process = static_cast<int>(
        std::count_if(events.begin(), events.end(), [](const GameTask& t) { return t.isComplete; }));
}

// The list is written before the chest flags are cleared, and process is recounted before ResetUI
// so that the page is rebuilt from the new week's numbers. A missing profile skips only the flags
// and their save.
void TaskManager::InitTask() {
    events = LoadTemplate();
    WriteData();
    UserData* user = Global::Config::userdata.get();
    if (user) user->isGetTask1Reward = user->isGetTask2Reward = user->isGetTask3Reward = false;
    UpdateProcess();
    if (Main* main = Global::Object::main.get(); main && main->eventsPanel) main->eventsPanel->ResetUI();
    if (user) user->WriteData();
}

bool TaskManager::WriteData() const {
    return JsonMgr::Instance().SaveData(events, FILE_NAME);
}

bool TaskManager::CheckTaskCompleteNow() const {
    return std::any_of(events.begin(), events.end(),
                       [](const GameTask& t) { return t.isComplete && t.isFirstEnter; });
}

// Points into events, which InitTask replaces as a whole, so a caller must not keep the pointer
// across a new week.
GameTask* TaskManager::Task(int index) {
    if (index < 0 || static_cast<size_t>(index) >= events.size()) return nullptr;
    return &events[static_cast<size_t>(index)];
}

void TaskManager::AddProgress(int index, int amount) {
    GameTask* t = Task(index);
    if (!t || amount <= 0) return;
    // With 48 of 50 done, adding 5 gives 50. isComplete and process stay as they were until
    // UpdateTaskComplete runs.
    t->nowNum = std::min(Saturating::Add(t->nowNum, amount), t->needNum);
}

void TaskManager::CompleteByAd(int index) {
    GameTask* t = Task(index);
    if (!t) return;
    // nowNum keeps its real value; the flag alone makes the task count as finished.
    t->isComplete = true;
    UpdateProcess();
    WriteData();
}
