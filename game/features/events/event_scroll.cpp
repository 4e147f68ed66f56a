/*
 * Passes drags on to PageSwipe, logging each step's movement, and the direction when the gesture
 * changes.
 */
#include "features/events/event_scroll.h"

#include <fmt/format.h>

#include "engine/core/debug.h"

void EventScroll::OnBeginDrag(eng::PointerEventData& data) {
    startPos = data.pressPosition;
    PageSwipe::OnBeginDrag(data);
}

void EventScroll::OnDrag(eng::PointerEventData& data) {
    const eng::Vector2 step = data.position - startPos;
    // Moved along so the next step is measured from this event, not from the press.
    startPos = data.position;
    eng::Debug::Log(fmt::format("changeY={} changeX={}", step.y, step.x));
    const Gesture before = isHori;
    PageSwipe::OnDrag(data);
    if (before == isHori) return;
    if (isHori == Gesture::Horizontal) {
        eng::Debug::Log("1");
        eng::Debug::Log("左右");
    } else if (isHori == Gesture::Vertical) {
        eng::Debug::Log("上下");
    }
}
