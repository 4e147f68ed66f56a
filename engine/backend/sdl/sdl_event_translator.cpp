/*
 * Filters SDL events down to one pointer and a few keys, and returns nothing for the rest. The
 * mouse and finger paths share two flags: whichever presses first holds the pointer until its
 * release, and the other is ignored meanwhile. Both paths turn positions into fractions of the
 * window before scaling to the drawable, so sizes must be set before pointer positions mean
 * pixels.
 */
#include "engine/backend/sdl/sdl_event_translator.h"

#include <algorithm>

namespace eng {

void SdlEventTranslator::SetSizes(int windowW, int windowH, int drawableW, int drawableH) {
    // A minimised window reports zero; keep a usable scale instead of dividing by it.
    if (windowW <= 0 || windowH <= 0 || drawableW <= 0 || drawableH <= 0) return;
    windowW_ = static_cast<float>(windowW);
    windowH_ = static_cast<float>(windowH);
    drawableW_ = static_cast<float>(drawableW);
    drawableH_ = static_cast<float>(drawableH);
}

Vector2 SdlEventTranslator::FromWindow(float x, float y) const {
    // With a 400x800 window and an 800x1600 drawable, mouse (100, 200) becomes (0.25, 0.25) and
    // then (200, 1200).
    return FromNormalised(x / windowW_, y / windowH_);
}

Vector2 SdlEventTranslator::FromNormalised(float x, float y) const {
    // A drag can leave the window; clamping holds the pointer at the edge.
    x = std::clamp(x, 0.0f, 1.0f);
    y = std::clamp(y, 0.0f, 1.0f);
    return {x * drawableW_, (1 - y) * drawableH_};
}

KeyCode SdlEventTranslator::MapKey(SDL_Keycode key) {
    // SDL's letter keycodes are consecutive lowercase ASCII, so SDLK_c gives 'A' + 2, which is
    // 'C'. The cast relies on KeyCode using uppercase ASCII for letters.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>('A' + (key - SDLK_a));
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;  // the phone's back key
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        default: return KeyCode::None;
    }
}

std::optional<InputEvent> SdlEventTranslator::Translate(const SDL_Event& e) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: return Mouse(e);
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: return Finger(e);
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (e.key.repeat) return std::nullopt;  // held keys are state, not new presses
            KeyCode k = MapKey(e.key.keysym.sym);
            if (k == KeyCode::None) return std::nullopt;
            return InputEvent{e.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp, {}, k};
        }
        default: return std::nullopt;
    }
}

std::optional<InputEvent> SdlEventTranslator::Mouse(const SDL_Event& e) {
    // Touches also arrive as synthetic mouse events; the finger path already handles them.
    if (e.type == SDL_MOUSEMOTION) {
        if (e.motion.which == SDL_TOUCH_MOUSEID || fingerDown_) return std::nullopt;
        return InputEvent{InputEvent::Type::PointerMove,
                          FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)), KeyCode::None};
    }
    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || fingerDown_)
        return std::nullopt;
    bool down = e.type == SDL_MOUSEBUTTONDOWN;
    if (down == mouseDown_) return std::nullopt;  // a release seen without its press (focus click)
    // Changes only when the button state differs, so the presses and releases passed on strictly
    // alternate.
    mouseDown_ = down;
    return InputEvent{down ? InputEvent::Type::PointerDown : InputEvent::Type::PointerUp,
                      FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)), KeyCode::None};
}

std::optional<InputEvent> SdlEventTranslator::Finger(const SDL_Event& e) {
    const SDL_TouchFingerEvent& f = e.tfinger;
    // SDL reports touches as fractions from 0 to 1 already, so the window size plays no part.
    Vector2 p = FromNormalised(f.x, f.y);
    if (e.type == SDL_FINGERDOWN) {
        if (fingerDown_ || mouseDown_) return std::nullopt;  // only the first finger is the pointer
        fingerDown_ = true;
        finger_ = f.fingerId;
        return InputEvent{InputEvent::Type::PointerDown, p, KeyCode::None};
    }
    // Other fingers are dropped here. One still resting after the first lifts does not take over:
    // its moves are ignored until it touches down again.
    if (!fingerDown_ || f.fingerId != finger_) return std::nullopt;
    if (e.type == SDL_FINGERUP) {
        fingerDown_ = false;
        return InputEvent{InputEvent::Type::PointerUp, p, KeyCode::None};
    }
    return InputEvent{InputEvent::Type::PointerMove, p, KeyCode::None};
}

}  // namespace eng
