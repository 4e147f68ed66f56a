#pragma once
// The engine's input queries, as the game reads them each frame.
#include "engine/core/math.h"
#include "engine/input/key_code.h"

namespace eng {

class Input {
public:
    // Button 0 is the primary pointer (left mouse button or the first touch).
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();  // screen pixels, origin bottom-left
    static bool GetKeyDown(KeyCode key);
    static bool GetKey(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static int touchCount();
};

}  // namespace eng
