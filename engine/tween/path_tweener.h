#pragma once
// Follows straight segments through waypoints at constant speed over the whole length. The
// current position is prepended at startup unless it already sits on the first waypoint.
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/tween_core.h"

namespace eng {

class PathTweener : public TweenCore {
public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(Vector3)>;

    PathTweener(Getter getter, Setter setter, std::vector<Vector3> waypoints, float duration_);

    // The point at a fraction of the length (the path after startup).
    Vector3 PointAt(float fraction) const;
    const std::vector<Vector3>& points() const { return points_; }

protected:
    bool Startup() override;
    void ApplyAt(int loopIndex, double pos, CallbackMode mode) override;

private:
    Getter getter_;
    Setter setter_;
    std::vector<Vector3> points_;
    std::vector<float> fractions_;  // length up to each waypoint over the whole length
    float length_ = 0;
};

}  // namespace eng
