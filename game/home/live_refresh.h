#pragma once
// The home scene's life refill: one life every updateSeconds of wall-clock time, also while the
// game was closed, with the countdown to the next one in the top bar and the open lives panels.
#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/platform/date_time.h"

class UserData;

class LiveRefresh : public eng::Component {
public:
    eng::DateTime lastTime;  // working copy of the profile's: when the running interval started
    int minutes = 0;         // time left to the next life, as last shown
    int seconds = 0;
    int updateSeconds = 1800;

    void Start() override;
    void Update() override;

    // The top bar's life and coin counters, when the bar is there.
    static void RefreshCounters();

private:
    // The profile lastTime was copied from. The scene's Main loads the profile at its start,
    // which may come after this one's, so a newly loaded profile is copied again.
    std::weak_ptr<UserData> copiedFrom;

    void CopyLastTime();
    void Restart(UserData& user, const eng::DateTime& now);
    // Grants a life per whole interval in elapsed; what is left of an interval is dropped.
    void Grant(UserData& user, int64_t elapsed, const eng::DateTime& now);
    void ShowLeft(int64_t left);
    // The lives panels that are open follow the new count; at a full set they close.
    static void FeedPanels(const UserData& user);
};
