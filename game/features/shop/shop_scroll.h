#pragma once
// The shop's list: vertical drags scroll it, sideways drags turn the home's pages (the page swipe
// for page 0), and each step of a drag is logged with the way it was read.
#include "engine/core/math.h"
#include "home/page_swipe.h"

class ShopScroll : public PageSwipe {
public:
    eng::Vector2 panelAnchorPos{};  // the shop page's strip position when it is in view

    void Start() override;
    void OnDrag(eng::PointerEventData& data) override;
};
