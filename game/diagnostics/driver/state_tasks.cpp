// The task week: each task's counts and flags, how many are finished, the chests' taken flags and
// what the clock has left of the week. The list is read without building it, so asking the state
// never loads a file the game has not loaded yet.
#include "diagnostics/driver/state_sections.h"
#include "engine/platform/date_time.h"
#include "features/tasks/task_manager.h"
#include "features/tasks/task_time_refresh.h"
#include "profile/user_data.h"
#include "profile/wall_clock.h"
#include "runtime/global.h"

using json = nlohmann::ordered_json;

namespace {

json TaskList(const TaskManager& tasks) {
    json list = json::array();
    for (const GameTask& t : tasks.events)
        list.push_back({{"eventName", t.eventName},
                        {"nowNum", t.nowNum},
                        {"needNum", t.needNum},
                        {"isComplete", t.isComplete},
                        {"isFirstEnter", t.isFirstEnter}});
    return list;
}

json SecondsLeft(const UserData* user) {
    if (!user) return nullptr;
    const int64_t week = TaskTimeRefresh::WEEK;
    const int64_t elapsed = WallClock::ElapsedSeconds(user->TaskfreshlastTime, eng::DateTime::Now());
    return elapsed >= week ? 0 : week - elapsed;
}

}  // namespace

namespace driver_state {

json Tasks() {
    const UserData* user = Global::Config::userdata.get();
    if (!user) return nullptr;
    const TaskManager* tasks = TaskManager::Peek();
    json out = {
        {"tasks", tasks ? TaskList(*tasks) : json(nullptr)},
        {"process", tasks ? json(tasks->process) : json(nullptr)},
        {"isGetTask1Reward", user->isGetTask1Reward},
        {"isGetTask2Reward", user->isGetTask2Reward},
        {"isGetTask3Reward", user->isGetTask3Reward},
        {"secondsLeft", SecondsLeft(user)},
    };
    return out;
}

}  // namespace driver_state
