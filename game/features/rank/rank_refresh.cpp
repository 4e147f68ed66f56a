#include "features/rank/rank_refresh.h"

#include <cstdio>
#include <cstdlib>

#include "engine/platform/prefs.h"
#include "profile/user_data.h"
#include "runtime/global.h"

void RankRefresh::Start() {
    nextTime = eng::DateTime::Today().AddDays(1);
    Tick();
    if (!dailyDrop || AlreadyByToDay()) return;
    eng::Prefs::SetString(lastLoginDay, eng::DateTime::Today().ToShortDateString());
    eng::Prefs::Save();
    if (UserData* user = Global::Config::userdata.get()) user->InitRankNum();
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
    durationTime = GetDurationSeconds();
    hours = durationTime / 3600;
    minutes = durationTime % 3600 / 60;
    second = durationTime % 60;
}

void RankRefresh::Update() { Tick(); }

void RankRefresh::UpdateText(eng::Text* text) const {
    if (!text) return;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", hours, minutes, second);
    text->text = buf;
}
