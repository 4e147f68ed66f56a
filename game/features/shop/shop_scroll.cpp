/*
 * Runs the shared page swipe before logging, so the log names the gesture as that drag step left
 * it; page 0 would anchor at x 1080.
 */
#include "features/shop/shop_scroll.h"

#include "engine/core/debug.h"
#include "features/shop/shop_panel.h"

void ShopScroll::Start() {
    pageIndex = ShopPanel::PAGE;
    panelAnchorPos = {1080.f - static_cast<float>(ShopPanel::PAGE) * 1080.f, 0};
}

void ShopScroll::OnDrag(eng::PointerEventData& data) {
    PageSwipe::OnDrag(data);
    if (isHori == Gesture::Vertical)
        eng::Debug::Log("上下");
    else if (isHori == Gesture::Horizontal)
        eng::Debug::Log("左右");
}
