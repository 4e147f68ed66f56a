#pragma once
// The leaderboard's daily clock: the first home-scene load of a calendar day lowers the player's
// place once ("loginTime" holds the day it was last done), and the countdown runs to the coming
// midnight, rolling on to the next one when it passes.
#include <string>

#include "engine/core/component.h"
#include "engine/platform/date_time.h"
#include "engine/ui/text.h"

class RankRefresh : public eng::Component {
public:
    std::string lastLoginDay = "loginTime";
    eng::DateTime nowTime;
    eng::DateTime nextTime;
    int durationTime = 0;
    int hours = 0;
    int minutes = 0;
    int second = 0;
    // Only the home scene applies the daily drop; the win panel's copy only counts down.
    bool dailyDrop = true;

    void Start() override;
    void Update() override;

    bool AlreadyByToDay() const;
    int GetDurationSeconds() const;
    void UpdateRankNum() {}
    // "hh:mm:ss", each at least two digits.
    void UpdateText(eng::Text* text) const;
    void Tick();

private:
    bool dropPending = false;
    void TryDailyDrop();
};
