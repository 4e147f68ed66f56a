#pragma once
// Fills the home strip's events page (page 4): the week's clock, the chests over the bar of
// finished tasks, the scrolling task rows with their swipe, and the clock of the week; puts the
// page's EventsPanel in the home registry.
#include "engine/core/rect_transform.h"

class Main;

class EventsPageBuilder {
public:
    static constexpr float LIST_TOP = 509 + 237.9448f;  // from the page's top edge
    static constexpr float LIST_WIDTH = 1000;
    static constexpr float ROW_WIDTH = 940;
    static constexpr float ROW_HEIGHT = 150;
    static constexpr float ROW_SPACING = 12;

    static void Build(eng::RectTransform* page, Main& main);
};
