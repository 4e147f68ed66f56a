#include "features/tasks/task_time_refresh.h"

#include "engine/platform/date_time.h"
#include "features/events/events_panel.h"
#include "features/shop/shop_refresh.h"
#include "features/tasks/task_manager.h"
#include "home/main.h"
#include "profile/user_data.h"
#include "profile/wall_clock.h"
#include "runtime/global.h"

void TaskTimeRefresh::Update() {
    if (!CheckTaskUpdate()) return;
    ShopRefresh::Tick();  // the shop's half of the period clock
}

bool TaskTimeRefresh::CheckTaskUpdate() {
    UserData* user = Global::Config::userdata.get();
    if (!user) return true;
    const eng::DateTime now = eng::DateTime::Now();
    // A clock turned back counts as no time passed: the week keeps its tasks and its end.
    const int64_t elapsed = WallClock::ElapsedSeconds(user->TaskfreshlastTime, now);
    // A setting out of range (none, negative, beyond any date) means the usual week.
    const int64_t week = freshTime >= 1 && freshTime < 1e15f ? static_cast<int64_t>(freshTime) : WEEK;
    if (elapsed >= week) {
        user->TaskfreshlastTime = now;
        user->WriteData();
        TaskManager::Instance()->InitTask();
        return false;
    }
    const int64_t remaining = week - elapsed;
    Main* main = Global::Object::main.get();
    if (main && main->eventsPanel)
        main->eventsPanel->UpdateTime(static_cast<int>(remaining / DAY),
                                      static_cast<int>(remaining % DAY / HOUR));
    return true;
}
