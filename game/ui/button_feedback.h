#pragma once
// What every button of the home and its panels does before its own action: the "Click" sound and
// a light haptic tap, with the shared press animation when the button is given; and binding a
// button's one handler, dropping any it had.
#include <functional>

#include "engine/ui/button.h"

class ButtonFeedback {
public:
    static void Tap();
    static void Press(eng::Button* button);
    static void Bind(eng::Button* button, std::function<void()> fn);
};
