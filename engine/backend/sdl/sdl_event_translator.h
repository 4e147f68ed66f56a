#pragma once
// Turns SDL input events into the engine's pointer and key events. Mouse and the first finger
// drive the one pointer; positions become drawable pixels with the origin bottom-left.
#include <SDL.h>

#include <cstdint>
#include <optional>

#include "engine/input/input_state.h"

namespace eng {

class SdlEventTranslator {
public:
    // Window size in screen coordinates and drawable size in pixels differ on high-DPI screens.
    void SetSizes(int windowW, int windowH, int drawableW, int drawableH);
    std::optional<InputEvent> Translate(const SDL_Event& e);
    static KeyCode MapKey(SDL_Keycode key);

private:
    std::optional<InputEvent> Mouse(const SDL_Event& e);
    std::optional<InputEvent> Finger(const SDL_Event& e);
    Vector2 FromWindow(float x, float y) const;
    Vector2 FromNormalised(float x, float y) const;

    float windowW_ = 1, windowH_ = 1, drawableW_ = 1, drawableH_ = 1;
    bool fingerDown_ = false;
    SDL_FingerID finger_ = 0;
    bool mouseDown_ = false;
};

}  // namespace eng
