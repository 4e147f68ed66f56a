/*
 * Answers the game's input queries from the running engine's single InputState, which BeginFrame
 * refreshes.
 */
#include "engine/input/input.h"

#include "engine/core/engine.h"

namespace eng {
namespace {
const InputState& S() { return Engine::Get().input; }
}

// Other button numbers answer false rather than failing.
bool Input::GetMouseButtonDown(int button) { return button == 0 && S().pointerDown; }
bool Input::GetMouseButton(int button) { return button == 0 && S().pointerHeld; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && S().pointerUp; }
Vector3 Input::mousePosition() { return {S().pointerPosition.x, S().pointerPosition.y, 0}; }
bool Input::GetKeyDown(KeyCode key) { return S().keysDown.count(key) > 0; }
bool Input::GetKey(KeyCode key) { return S().keysHeld.count(key) > 0; }
bool Input::GetKeyUp(KeyCode key) { return S().keysUp.count(key) > 0; }
// One pointer is tracked, so the count is 0 or 1, and a held mouse button counts as a touch.
int Input::touchCount() { return S().pointerHeld ? 1 : 0; }

}  // namespace eng
