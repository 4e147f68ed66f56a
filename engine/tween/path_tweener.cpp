/*
 * Moves a point along a polyline by length. Startup must run before PointAt, since it completes
 * the point list and fills the table of length fractions that the lookup searches; ApplyAt then
 * feeds the eased fraction through PointAt into the setter.
 */
#include "engine/tween/path_tweener.h"

#include <algorithm>

namespace eng {
namespace {
bool SamePoint(Vector3 a, Vector3 b) {
    return Math::Approximately(a.x, b.x) && Math::Approximately(a.y, b.y) && Math::Approximately(a.z, b.z);
}
}  // namespace

PathTweener::PathTweener(Getter getter, Setter setter, std::vector<Vector3> waypoints, float duration_)
    : TweenCore(duration_), getter_(std::move(getter)), setter_(std::move(setter)), points_(std::move(waypoints)) {}

bool PathTweener::Startup() {
    if (points_.empty()) return false;
    Vector3 current = getter_();
    // A single waypoint always gets the current position in front, because a segment needs two
    // points.
    if (points_.size() == 1 || !SamePoint(current, points_[0])) points_.insert(points_.begin(), current);
    fractions_.assign(points_.size(), 0);
    std::vector<float> cumulative(points_.size(), 0);
    for (size_t i = 1; i < points_.size(); ++i)
        cumulative[i] = cumulative[i - 1] + Vector3::Distance(points_[i - 1], points_[i]);
    length_ = cumulative.back();
    for (size_t i = 1; i < points_.size(); ++i) fractions_[i] = length_ > 0 ? cumulative[i] / length_ : 1;
    // Pinned so rounding cannot leave the last fraction below 1 and the search without a match.
    fractions_.back() = 1;
    return true;
}

// Overshooting eases (beyond 1) fall back to the first waypoint, as the path lookup always has.
Vector3 PathTweener::PointAt(float p) const {
    if (points_.empty()) return {};
    if (p <= 0 || p > 1) return points_[0];
    // Starts at the second point so that i - 1 is valid. With points at 0, 3 and 4 on a line the
    // fractions are 0, 0.75 and 1; p = 0.875 picks the last segment, 0.5 along it, giving 3.5.
    auto it = std::lower_bound(fractions_.begin() + 1, fractions_.end(), p);
    size_t i = it == fractions_.end() ? points_.size() - 1 : static_cast<size_t>(it - fractions_.begin());
    if (p >= 1) return points_[i];
    Vector3 from = points_[i - 1];
    Vector3 segment = points_[i] - from;
    float segmentLength = segment.magnitude();
    float along = length_ * (p - fractions_[i - 1]);
    if (segmentLength <= 0 || along >= segmentLength) return points_[i];
    return from + segment * (along / segmentLength);
}

void PathTweener::ApplyAt(int loopIndex, double pos, CallbackMode) {
    if (points_.empty()) return;
    setter_(PointAt(EasedFraction(loopIndex, pos)));
}

}  // namespace eng
