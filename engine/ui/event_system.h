#pragma once
// Turns the primary pointer into UI events for the topmost hit: press, release, click and the
// drag sequence with a 10-pixel start threshold. A drag that starts on another object than the
// press cancels the click.
#include "engine/core/math.h"
#include "engine/ui/pointer_event_data.h"

namespace eng {

class InputState;
class GameObject;

class EventSystem {
public:
    int pixelDragThreshold = 10;
    bool sendEvents = true;

    // The running engine's event system.
    static EventSystem& current();

    void Process(const InputState& input);
    // Whether the pointer is over a UI raycast target at the position events were last processed
    // for. Found on demand: a hover raycast every frame would walk every canvas for nothing.
    bool IsPointerOverUI() const { return IsPointerOverGameObject(); }
    bool IsPointerOverGameObject() const;
    const PointerEventData& pointerEventData() const { return data_; }
    // Drops the current press without sending anything (scene switches).
    void Reset();

private:
    void Press(GameObject* hit);
    void Release(GameObject* hit);
    void Drag();
    bool ShouldStartDrag() const;

    PointerEventData data_;
    bool pressed_ = false;
    bool hasLast_ = false;
    Vector2 last_{};
    bool pointerPresent_ = false;
    mutable bool overKnown_ = false;
    mutable bool pointerOver_ = false;
};

}  // namespace eng
