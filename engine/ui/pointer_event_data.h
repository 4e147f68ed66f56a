#pragma once
// State of the primary pointer as the event system hands it to handlers. Positions are screen
// pixels, origin bottom-left.
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace eng {

struct PointerEventData {
    Vector2 position{};
    Vector2 pressPosition{};
    Vector2 delta{};                // movement since the previous frame
    Ref<GameObject> pointerEnter;   // topmost hit under the pointer
    Ref<GameObject> pointerPress;   // receives the pointer-up
    Ref<GameObject> pointerClick;   // may receive the click
    Ref<GameObject> pointerDrag;    // receives the drag events
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int button = 0;                 // only the primary pointer exists
    int clickCount = 0;
    float clickTime = 0;

    bool IsPointerMoving() const { return delta.sqrMagnitude() > 0; }
};

}  // namespace eng
