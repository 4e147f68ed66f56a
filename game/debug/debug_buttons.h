#pragma once
// Binds a debug button's one handler behind the usual press feedback (sound, tap, animation).
#include <functional>

#include "engine/core/ref.h"
#include "engine/ui/button.h"

class DebugButtons {
public:
    static void Bind(const eng::Ref<eng::Button>& button, std::function<void()> fn);
};
