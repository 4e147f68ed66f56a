/*
 * Turns elapsed wall-clock time into lives and keeps the countdown on screen. Update picks up a
 * replaced profile, stops at a full set, restarts the interval when the clock went back, and
 * otherwise shows the time left or grants the whole intervals that have passed. Restart writes
 * lastTime here and in the profile together and saves, so later frames and the next launch count
 * from the same moment.
 */
#include "home/live_refresh.h"

#include <algorithm>

#include "home/add_lives_panel.h"
#include "home/lack_lives_panel.h"
#include "home/main.h"
#include "home/static_ui.h"
#include "level_ui/lives.h"
#include "profile/user_data.h"
#include "profile/wall_clock.h"
#include "runtime/global.h"

namespace {

UserData* Profile() { return Global::Config::userdata.get(); }
Main* Home() { return Global::Object::main.get(); }

}  // namespace

void LiveRefresh::Start() { CopyLastTime(); }

void LiveRefresh::CopyLastTime() {
    const std::shared_ptr<UserData>& profile = Global::Config::userdata;
    if (!profile) return;
    lastTime = profile->lastTime;
    copiedFrom = profile;
}

void LiveRefresh::Update() {
    UserData* user = Profile();
    if (!user) return;
    // An expired profile locks to null and a replaced one to another address; both differ from
    // user, so the copy is taken anew.
    if (copiedFrom.lock().get() != user) CopyLastTime();
    if (user->live >= Lives::MAX) return;  // the bar shows "Full"
    // At least one second, so a zero or negative setting cannot give an empty interval; Grant
    // guards its division the same way.
    const int interval = std::max(updateSeconds, 1);
    const eng::DateTime now = eng::DateTime::Now();
    if (WallClock::SetBack(lastTime, now)) {
        // A clock turned back must not pay out: the interval starts again from now.
        Restart(*user, now);
        ShowLeft(interval);
        return;
    }
    const int64_t elapsed = WallClock::ElapsedSeconds(lastTime, now);
    if (elapsed < interval) {
        ShowLeft(interval - elapsed);
        return;
    }
    Grant(*user, elapsed, now);
    // Restart has just moved the start to now, so a whole interval is left.
    if (user->live < Lives::MAX) ShowLeft(interval);
}

void LiveRefresh::Restart(UserData& user, const eng::DateTime& now) {
    lastTime = now;
    user.lastTime = now;
    user.WriteData();
}

void LiveRefresh::Grant(UserData& user, int64_t elapsed, const eng::DateTime& now) {
    // With 1800 seconds, 4000 elapsed give 2 intervals. The cap below is applied in 64 bits,
    // before the cast, so a very long absence cannot overflow int.
    const int64_t intervals = elapsed / std::max(updateSeconds, 1);
    Lives::Grant(user, static_cast<int>(std::min<int64_t>(intervals, Lives::MAX)));
    // Comes after the grant so that the save holds the new count together with the new start.
    Restart(user, now);
    if (Main* main = Home(); main && main->staticUI) main->staticUI->UpdateLive();
    FeedPanels(user);
}

void LiveRefresh::ShowLeft(int64_t left) {
    // 1799 seconds left become 29 and 59. Both fields are set even when there is no Main to show
    // them.
    minutes = static_cast<int>(left / 60);
    seconds = static_cast<int>(left % 60);
    Main* main = Home();
    if (!main) return;
    if (main->staticUI)
        main->staticUI->UpdateLiveTime(static_cast<float>(minutes), static_cast<float>(seconds));
    LackLivesPanel* lack = main->lackLivesPanel.get();
    if (lack && lack->isShown()) lack->UpdateTime(static_cast<float>(minutes), static_cast<float>(seconds));
}

void LiveRefresh::FeedPanels(const UserData& user) {
    Main* main = Home();
    if (!main) return;
    const bool full = user.live >= Lives::MAX;
    if (AddLivesPanel* add = main->addLivesPanel.get(); add && add->isShown()) {
        if (full)
            add->Hide();  // nothing left to offer
        else
            add->UpdateCount();
    }
    // A full set has no countdown to show.
    if (LackLivesPanel* lack = main->lackLivesPanel.get(); full && lack && lack->isShown()) lack->Hide();
}

void LiveRefresh::RefreshCounters() {
    Main* main = Home();
    if (!main || !main->staticUI) return;
    main->staticUI->UpdateLive();
    main->staticUI->UpdateCoin();
}
