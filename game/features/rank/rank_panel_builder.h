#pragma once
// Fills the home strip's leaderboard page (page 3) with the animated list, which applies the daily
// drop once per home load, and puts the page's RankPanel in the home registry.
#include "engine/core/rect_transform.h"

class Main;

class RankPanelBuilder {
public:
    // The page is a full-screen page of the 1080x1920 reference; its top and bottom stay free
    // for the home's bars.
    static constexpr float TOP_BAR = 330;
    static constexpr float BOTTOM_BAR = 260;

    static void Build(eng::RectTransform* page, Main& main);
};
