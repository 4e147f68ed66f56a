/*
 * Turns queued events into one frame's input state. BeginFrame resets the pressed and released
 * marks, then applies events in order until one conflicts with what this frame has already seen;
 * that event and all behind it wait in the queue. Held state and pointer position carry over.
 */
#include "engine/input/input_state.h"

namespace eng {

void InputState::BeginFrame() {
    pointerDown = pointerUp = false;
    keysDown.clear();
    keysUp.clear();
    bool sawDown = false, sawUp = false;
    while (!queue_.empty()) {
        const InputEvent& e = queue_.front();
        switch (e.type) {
            case InputEvent::Type::PointerDown:
                if (sawUp || sawDown) return;  // wait for the next frame
                sawDown = true;
                pointerDown = pointerHeld = pointerPresent = true;
                pointerPosition = e.position;
                break;
            case InputEvent::Type::PointerUp:
                // With a press and release queued together, this frame pops the press and returns
                // here with pointerHeld true; the next pops the release.
                if (sawDown || sawUp) return;
                sawUp = true;
                pointerUp = true;
                pointerHeld = false;
                pointerPosition = e.position;
                break;
            case InputEvent::Type::PointerMove:
                if (sawUp) return;  // a move after the release belongs to the next frame
                pointerPosition = e.position;
                pointerPresent = true;
                break;
            case InputEvent::Type::KeyDown:
                // Judged per key: releasing A then pressing B fits one frame, but pressing A again
                // doesn't.
                if (keysUp.count(e.key)) return;
                keysDown.insert(e.key);
                keysHeld.insert(e.key);
                break;
            case InputEvent::Type::KeyUp:
                if (keysDown.count(e.key)) return;
                keysUp.insert(e.key);
                keysHeld.erase(e.key);
                break;
        }
        queue_.pop_front();
    }
}

void InputState::Clear() {
    // Waiting events go too, so an old press can't surface later.
    queue_.clear();
    pointerDown = pointerHeld = pointerUp = false;
    keysDown.clear();
    keysHeld.clear();
    keysUp.clear();
}

}  // namespace eng
