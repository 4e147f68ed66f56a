/*
 * Moves a Vector3 in straight lines through a list of points, each segment with its own time. The
 * constructor sums the durations into the tween's length, Startup turns the offsets into absolute
 * points, and ApplyAt finds the segment holding the eased time and interpolates inside it.
 */
#include "engine/tween/vector3_array_tweener.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace eng {
namespace {
float TotalOf(const std::vector<float>& durations) { return std::accumulate(durations.begin(), durations.end(), 0.0f); }
}  // namespace

Vector3ArrayTweener::Vector3ArrayTweener(Getter getter, Setter setter, std::vector<Vector3> offsets,
                                         std::vector<float> durations)
    : TweenCore(TotalOf(durations)),
      getter_(std::move(getter)),
      setter_(std::move(setter)),
      points_(std::move(offsets)),
      durations_(std::move(durations)) {
    // Pads with zeros so that every point index is also a valid duration index.
    durations_.resize(points_.size(), 0);
}

// The segments are the motion; an ease or the relative flag set earlier would distort them.
bool Vector3ArrayTweener::Startup() {
    if (points_.empty()) return false;
    ease = Ease::Linear;
    relative = false;
    start_ = getter_();
    for (Vector3& p : points_) p += start_;
    return true;
}

void Vector3ArrayTweener::ApplyAt(int loopIndex, double pos, CallbackMode) {
    if (points_.empty()) return;
    double t = EasedFraction(loopIndex, pos) * duration;
    Vector3 v = points_.back();
    if (t < duration) {
        double segmentStart = 0;
        for (size_t i = 0; i < points_.size(); ++i) {
            double segmentEnd = segmentStart + durations_[i];
            // The last segment also takes a t that rounding leaves past the summed ends.
            if (t < segmentEnd || i + 1 == points_.size()) {
                Vector3 from = i == 0 ? start_ : points_[i - 1];
                // With durations 0.1 and 0.3, t = 0.25 lies in the second segment: f = (0.25 -
                // 0.1) / 0.3 = 0.5. A zero-length segment jumps to its end point instead of
                // dividing by zero.
                double f = durations_[i] > 0 ? (t - segmentStart) / durations_[i] : 1;
                v = Vector3::LerpUnclamped(from, points_[i], static_cast<float>(std::clamp(f, 0.0, 1.0)));
                break;
            }
            segmentStart = segmentEnd;
        }
    }
    if (snapping_) v = {std::nearbyint(v.x), std::nearbyint(v.y), std::nearbyint(v.z)};
    setter_(v);
}

}  // namespace eng
