#pragma once
// The vertical part of a jump: hops of a fixed height (a relative yoyo tween) on a baseline that
// drifts from the start height to the end height over all hops, so it lands exactly on the end.
#include "engine/tween/value_tweener.h"

namespace eng {

class JumpTweener : public ValueTweener<float> {
public:
    JumpTweener(Getter getter, Setter setter, float power, float endY, int hops, float duration_);

protected:
    bool Startup() override;
    void ApplyAt(int loopIndex, double pos, CallbackMode mode) override;

private:
    bool SequenceRelative() const;
    float endY_;
    float startY_ = 0;
    float drift_ = 0;
};

}  // namespace eng
