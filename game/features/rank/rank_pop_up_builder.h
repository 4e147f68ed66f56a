#pragma once
// Builds the leaderboard list (the heading, the countdown, the top three, the scrolling rows and
// the floating player row) inside `parent`, and registers the row template it clones.
#include "engine/core/math.h"
#include "engine/core/transform.h"

class RankPopUp;

class RankPopUpBuilder {
public:
    static constexpr float ROW_HEIGHT = 92;
    static constexpr float ROW_SPACING = 8;

    static void RegisterRowTemplate();
    static RankPopUp* Build(eng::Transform* parent, eng::Vector2 pos, eng::Vector2 size, bool dailyDrop);
};
