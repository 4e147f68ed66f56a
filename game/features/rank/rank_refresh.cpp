#include "features/rank/rank_refresh.h"

#include <cstdio>
#include <cstdlib>

#include "engine/platform/prefs.h"
#include "profile/user_data.h"
#include "runtime/global.h"

void RankRefresh::Start() {
    Tick();
    dropPending = dailyDrop;
    if (dropPending) TryDailyDrop();
}

void RankRefresh::TryDailyDrop() {
    UserData* user = Global::Config::userdata.get();
    // A home scene whose profile loads later in its first frame still gets the day's drop.
    if (!user) return;
    dropPending = false;
    if (AlreadyByToDay()) return;
    eng::Prefs::SetString(lastLoginDay, eng::DateTime::Today().ToShortDateString());
    eng::Prefs::Save();
    user->InitRankNum();
}

bool RankRefresh::AlreadyByToDay() const {
    return eng::Prefs::GetString(lastLoginDay, "") == eng::DateTime::Today().ToShortDateString();
}

int RankRefresh::GetDurationSeconds() const {
    long long s = std::llabs((nextTime - nowTime).Ticks()) / eng::TimeSpan::kTicksPerSecond;
    return static_cast<int>(s);
}

void RankRefresh::Tick() {
    nowTime = eng::DateTime::Now();
    // Always the coming midnight: past one the countdown starts on the next instead of counting up.
    nextTime = nowTime.Date().AddDays(1);
    durationTime = GetDurationSeconds();
    hours = durationTime / 3600;
    minutes = durationTime % 3600 / 60;
    second = durationTime % 60;
}

void RankRefresh::Update() {
    Tick();
    if (dropPending) TryDailyDrop();
}

void RankRefresh::UpdateText(eng::Text* text) const {
    if (!text) return;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", hours, minutes, second);
    text->text = buf;
}
