#pragma once
// Pointer and key state for one frame, fed by a backend's event queue. Mouse and touch feed the
// same primary pointer. A press and a release that arrive in one frame are seen as pressed this
// frame and released the next.
#include <cstdint>
#include <deque>
#include <set>

#include "engine/core/math.h"
#include "engine/input/key_code.h"

namespace eng {

struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp };
    Type type;
    Vector2 position{};  // screen pixels, origin bottom-left
    KeyCode key = KeyCode::None;
};

class InputState {
public:
    void Push(const InputEvent& e) { queue_.push_back(e); }
    void BeginFrame();
    void Clear();

    bool pointerDown = false;  // pressed this frame
    bool pointerHeld = false;
    bool pointerUp = false;    // released this frame
    Vector2 pointerPosition{};
    bool pointerPresent = false;
    std::set<KeyCode> keysDown, keysHeld, keysUp;
    size_t pending() const { return queue_.size(); }

private:
    std::deque<InputEvent> queue_;
};

}  // namespace eng
