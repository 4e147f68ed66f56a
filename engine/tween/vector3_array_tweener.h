#pragma once
// Runs linearly through a list of offsets from the startup value, one segment per offset with
// its own duration (shakes and punches). The last offset is zero, so it ends where it started.
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/tween_core.h"

namespace eng {

class Vector3ArrayTweener : public TweenCore {
public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(Vector3)>;

    Vector3ArrayTweener(Getter getter, Setter setter, std::vector<Vector3> offsets, std::vector<float> durations);

    void SetSnapping(bool on) override { snapping_ = on; }
    const std::vector<Vector3>& points() const { return points_; }

protected:
    bool Startup() override;
    void ApplyAt(int loopIndex, double pos, CallbackMode mode) override;

private:
    Getter getter_;
    Setter setter_;
    std::vector<Vector3> points_;  // offsets until startup, absolute after
    std::vector<float> durations_;
    Vector3 start_{};
    bool snapping_ = false;
};

}  // namespace eng
