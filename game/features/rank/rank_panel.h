#pragma once
// The leaderboard page (page 3): the animated list with the daily drop on. It has no list scroll
// of its own to arbitrate, so a drag on it only swipes the strip.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

class RankPopUp;

class RankPanel : public eng::Component {
public:
    eng::Ref<RankPopUp> rankPopUp;
    int mainUIPanelIndex = 3;
    eng::Vector2 panelAnchorPos{-2160, 0};  // the strip's anchored position with this page in view
    int maxIndex = 2;                       // the last page a drag may reach

    void Show();
    void Init();
    void Update() override;
    // Builds the list's rows now if they are still waiting for the page to come into view.
    void EnsureRows();

private:
    bool InView() const;
    bool rowsPending_ = false;
};
