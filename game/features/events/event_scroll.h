#pragma once
// The events list's drag arbitration: the home's page swipe for page 4, which notes each step in
// the log as the list's designers wanted to read it.
#include "engine/core/math.h"
#include "home/page_swipe.h"

class EventScroll : public PageSwipe {
public:
    eng::Vector2 panelAnchorPos{-3240, 0};  // the strip's anchored position with this page in view

    EventScroll() { pageIndex = 4; }

    void OnBeginDrag(eng::PointerEventData& data) override;
    void OnDrag(eng::PointerEventData& data) override;

private:
    eng::Vector2 startPos{};
};
