#pragma once
// Turns a drag on a home page into either that page's own vertical scrolling or a swipe of the
// whole page strip. It sits beside the page's scroll view (if it has one) on the page's top
// object; a gesture's direction is decided on its first step that moves.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/scroll_rect.h"

class PageSwipe : public eng::Component,
                  public eng::IBeginDragHandler,
                  public eng::IDragHandler,
                  public eng::IEndDragHandler {
public:
    enum class Gesture { None, Vertical, Horizontal };
    static constexpr float SNAP_DISTANCE = 100;  // anchored units beyond which a swipe turns the page

    int pageIndex = 2;
    eng::Ref<eng::ScrollRect> scrollView;  // the page's own list; empty for pages without one
    Gesture isHori = Gesture::None;
    int maxIndex = 2;

    void OnBeginDrag(eng::PointerEventData& data) override;
    void OnDrag(eng::PointerEventData& data) override;
    void OnEndDrag(eng::PointerEventData& data) override;

private:
    eng::Vector2 last_{};
    bool scrollWasOn_ = false;  // the list may be off for its own reasons (the leaderboard's climb)
    void MoveStrip(float dx);
    void SetScroll(bool on);
};
