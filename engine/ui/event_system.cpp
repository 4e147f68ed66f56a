/*
 * Turns one pointer's input into down, up, click and drag calls on UI handlers. Process takes one
 * input state at a time: it updates position and delta, raycasts on a press, and hands over to
 * Press, Release or Drag. These share data_, which carries the press, click and drag targets from
 * the press to the release. Handlers may destroy objects, so the targets are looked up again
 * through references before each use.
 */
#include "engine/ui/event_system.h"

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/ui_system.h"

namespace eng {

EventSystem& EventSystem::current() { return Engine::Get().System<UISystem>().eventSystem(); }

// The last position is kept, so the next delta is still measured from it.
void EventSystem::Reset() {
    data_ = PointerEventData{};
    pressed_ = false;
    pointerPresent_ = overKnown_ = pointerOver_ = false;
}

// The answer is cached until the next Process, so scene changes in between do not alter it.
bool EventSystem::IsPointerOverGameObject() const {
    if (!pointerPresent_) return false;
    if (!overKnown_) pointerOver_ = UISystem::Get().Raycast(data_.position) != nullptr;
    overKnown_ = true;
    return pointerOver_;
}

void EventSystem::Process(const InputState& input) {
    Vector2 pos = input.pointerPosition;
    // The first known position has no predecessor, so its delta is zero rather than a jump from
    // the origin.
    data_.delta = hasLast_ ? pos - last_ : Vector2{};
    data_.position = pos;
    last_ = pos;
    hasLast_ = hasLast_ || input.pointerPresent || input.pointerDown;
    pointerPresent_ = input.pointerPresent || input.pointerDown;
    overKnown_ = false;
    // Position and presence are already updated, so hover queries keep working while events are
    // off.
    if (!sendEvents) return;
    // Only a press needs what is under the pointer; a raycast walks every canvas.
    if (input.pointerDown) {
        GameObject* hit = UISystem::Get().Raycast(pos);
        data_.pointerEnter = hit;
        pointerOver_ = hit != nullptr;
        overKnown_ = true;
        Press(hit);
    }
    // Not an else of the press: a press and release arriving in the same input are both handled. A
    // release without a press is ignored.
    if (input.pointerUp && pressed_) {
        Release(UISystem::Get().Raycast(pos));  // handlers of the press may have changed the scene
        return;
    }
    if (pressed_ && input.pointerHeld) Drag();
}

void EventSystem::Press(GameObject* hit) {
    Ref<GameObject> hitRef = hit;
    pressed_ = true;
    data_.eligibleForClick = true;
    data_.delta = {};
    data_.dragging = false;
    data_.useDragThreshold = true;
    data_.pressPosition = data_.position;
    data_.pointerPress = data_.pointerClick = data_.pointerDrag = nullptr;
    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(hit, [this](IPointerDownHandler& h) {
        h.OnPointerDown(data_);
    });
    hit = hitRef.get();  // a down handler may have destroyed it
    GameObject* click = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    // An object that handles only clicks still counts as pressed, so a drag starting on another
    // object can cancel its click.
    data_.pointerPress = pressed ? Ref<GameObject>(pressed) : Ref<GameObject>(click);
    data_.pointerClick = click;
    data_.clickTime = Time::unscaledTime();
    data_.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(data_.pointerDrag.get(), [this](auto& h) {
        h.OnInitializePotentialDrag(data_);
    });
}

void EventSystem::Release(GameObject* hit) {
    Ref<GameObject> hitRef = hit;
    ExecuteEvents::Execute<IPointerUpHandler>(data_.pointerPress.get(), [this](auto& h) { h.OnPointerUp(data_); });
    GameObject* upClick = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hitRef.get());
    GameObject* click = data_.pointerClick.get();
    // Both ends are resolved to their nearest click handler, so pressing one child of a button and
    // releasing over another still clicks.
    if (click && click == upClick && data_.eligibleForClick) {
        ++data_.clickCount;
        ExecuteEvents::Execute<IPointerClickHandler>(click, [this](auto& h) { h.OnPointerClick(data_); });
    }
    data_.eligibleForClick = false;
    data_.pointerPress = data_.pointerClick = nullptr;
    if (data_.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(data_.pointerDrag.get(), [this](auto& h) { h.OnEndDrag(data_); });
    data_.dragging = false;
    data_.pointerDrag = nullptr;
    pressed_ = false;
}

bool EventSystem::ShouldStartDrag() const {
    if (!data_.useDragThreshold) return true;
    float t = static_cast<float>(pixelDragThreshold);
    // Compares squares to avoid a root: at threshold 10, a move of (6, 8) gives 36 + 64 = 100 and
    // starts the drag.
    return (data_.pressPosition - data_.position).sqrMagnitude() >= t * t;
}

void EventSystem::Drag() {
    if (!data_.IsPointerMoving() || !data_.pointerDrag) return;
    if (!data_.dragging && ShouldStartDrag()) {
        ExecuteEvents::Execute<IBeginDragHandler>(data_.pointerDrag.get(), [this](auto& h) { h.OnBeginDrag(data_); });
        // Set after the call, so OnBeginDrag still sees dragging as false. Release sends OnEndDrag
        // only once this is true.
        data_.dragging = true;
    }
    if (!data_.dragging) return;
    if (data_.pointerPress.get() != data_.pointerDrag.get()) {
        ExecuteEvents::Execute<IPointerUpHandler>(data_.pointerPress.get(), [this](auto& h) { h.OnPointerUp(data_); });
        data_.eligibleForClick = false;
        // The pressed object has had its up call; clearing it keeps Release from sending a second.
        data_.pointerPress = nullptr;
    }
    ExecuteEvents::Execute<IDragHandler>(data_.pointerDrag.get(), [this](auto& h) { h.OnDrag(data_); });
}

}  // namespace eng
