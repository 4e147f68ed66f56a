#pragma once
// The home settings panels' entrance: the frame grows from nothing, easing out, with no overshoot.
#include "engine/core/transform.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"

inline void GrowFrame(eng::Transform* frame, float dua) {
    if (!frame) return;
    eng::Tweens::Kill(frame);
    frame->SetLocalScale({0, 0, 0});
    eng::DOScale(frame, 1.0f, dua).SetEase(eng::Ease::OutQuad);
}
