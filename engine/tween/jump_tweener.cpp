/*
 * Adds an eased baseline drift to the up and down legs of a yoyo tween; Startup fixes the drift
 * and ApplyAt combines the two.
 */
#include "engine/tween/jump_tweener.h"

#include <algorithm>

#include "engine/tween/sequence_core.h"

namespace eng {

JumpTweener::JumpTweener(Getter getter, Setter setter, float power, float endY, int hops, float duration_)
    : ValueTweener<float>(std::move(getter), std::move(setter), power, duration_ / static_cast<float>(2 * hops)),
      endY_(endY) {
    relative = true;
    ease = Ease::OutQuad;
    loops = 2 * hops;
    loopType = LoopType::Yoyo;
}

bool JumpTweener::SequenceRelative() const { return parent && parent->relative; }

// The end height is read when the hops start, since other tweens may have moved it since.
bool JumpTweener::Startup() {
    relative = true;
    ValueTweener<float>::Startup();
    startY_ = startValue;
    // In a relative sequence endY_ is already an offset; otherwise a start of 2 and an end of 5
    // drift by 3.
    drift_ = SequenceRelative() ? endY_ : endY_ - startY_;
    return true;
}

void JumpTweener::ApplyAt(int loopIndex, double pos, CallbackMode) {
    if (complete) {
        // Written directly so rounding cannot miss the end.
        Write(SequenceRelative() ? startY_ + endY_ : endY_);
        return;
    }
    double full = FullDuration();
    float fraction = full > 0 ? static_cast<float>(std::min(1.0, FullElapsed() / full)) : 1;
    Write(ValueAt(loopIndex, pos) + drift_ * EvaluateEase(Ease::OutQuad, fraction, 1));
}

}  // namespace eng
