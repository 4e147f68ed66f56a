/*
 * Moves a content rectangle inside a view. The drag handlers place content from the cursor, while
 * LateUpdate carries released content on, samples the drag speed and reports changes. Both paths
 * call UpdateBounds before CalculateOffset, which reads the stored bounds and would otherwise
 * correct for an old position. Those bounds are in the view's local space, and drag and release
 * moves go through SetContentAnchoredPosition, which refreshes them again.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform_utility.h"

namespace eng {
namespace {
bool SameRect(Rect a, Rect b) { return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height; }
float& Axis(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Min(Rect r, int axis) { return axis == 0 ? r.xMin() : r.yMin(); }
float Size(Rect r, int axis) { return axis == 0 ? r.width : r.height; }
}  // namespace

// The result keeps the sign of over and levels off towards viewSize, so a longer pull adds less
// and less. With over 100 and viewSize 100 it is (1 - 1 / 1.55) * 100, about 35.5.
float ScrollRect::RubberDelta(float over, float viewSize) {
    if (viewSize == 0) return 0;
    return (1 - (1 / ((std::fabs(over) * 0.55f / viewSize) + 1))) * viewSize * Math::Sign(over);
}

RectTransform* ScrollRect::viewRect() const {
    RectTransform* v = viewport.get();
    return v ? v : gameObject->rectTransform();
}

// Content is part of the test, so the drag handlers can dereference it once this returns true.
bool ScrollRect::IsActive() const { return isActiveAndEnabled() && content; }

void ScrollRect::OnEnable() { notifyPending_ = true; }

void ScrollRect::OnDisable() {
    dragging_ = false;
    hasRebuiltLayout_ = false;
    velocity_ = {};
}

void ScrollRect::EnsureLayoutHasRebuilt() {
    if (hasRebuiltLayout_) return;
    // Set before the update, so a nested call made during it returns at once. OnDisable clears it,
    // so layout is forced again after re-enabling.
    hasRebuiltLayout_ = true;
    Canvas::ForceUpdateCanvases();
}

Rect ScrollRect::ContentBoundsInView() const {
    RectTransform* c = content.get();
    RectTransform* v = viewRect();
    if (!c || !v) return {};
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    Vector2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()}, hi = lo * -1;
    for (const Vector3& w : corners) {
        Vector3 p = v->InverseTransformPoint(w);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void ScrollRect::UpdateBounds() {
    RectTransform* v = viewRect();
    viewBounds_ = v ? v->rect() : Rect{};
    contentBounds_ = ContentBoundsInView();
    RectTransform* c = content.get();
    if (!c) return;
    // Content smaller than the view is padded to the view's size around its pivot.
    Vector2 excess{viewBounds_.width - contentBounds_.width, viewBounds_.height - contentBounds_.height};
    // With a view 100 wide and content 40 wide at x 20 with pivot 0.5, the excess is 60, so x
    // becomes -10 and the width 100.
    if (excess.x > 0) {
        contentBounds_.x -= excess.x * c->pivot.x;
        contentBounds_.width = viewBounds_.width;
    }
    if (excess.y > 0) {
        contentBounds_.y -= excess.y * c->pivot.y;
        contentBounds_.height = viewBounds_.height;
    }
}

// Returns the shift that closes a gap at a view edge once content has moved by delta. With the
// view at 0 to 100, content at 10 to 310 and delta 5, minOffset is 0 - 15 = -15, which pulls the
// left edge back. Gaps within 0.001 are ignored as rounding noise.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset{};
    if (movementType == MovementType::Unrestricted) return offset;
    if (horizontal) {
        float minOffset = viewBounds_.xMin() - (contentBounds_.xMin() + delta.x);
        float maxOffset = viewBounds_.xMax() - (contentBounds_.xMax() + delta.x);
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        float minOffset = viewBounds_.yMin() - (contentBounds_.yMin() + delta.y);
        float maxOffset = viewBounds_.yMax() - (contentBounds_.yMax() + delta.y);
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.get();
    if (!c) return;
    if (!horizontal) position.x = c->anchoredPosition.x;
    if (!vertical) position.y = c->anchoredPosition.y;
    if (position == c->anchoredPosition) return;
    c->anchoredPosition = position;
    UpdateBounds();
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
    if (data.button == 0) velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (data.button != 0 || !IsActive()) return;
    UpdateBounds();
    pointerStartLocalCursor_ = {};
    RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), data.position, pointerStartLocalCursor_);
    contentStartPosition_ = content->anchoredPosition;
    dragging_ = true;
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    if (data.button == 0) dragging_ = false;
}

void ScrollRect::OnDrag(PointerEventData& data) {
    Vector2 cursor;
    if (!dragging_ || data.button != 0 || !IsActive()) return;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), data.position, cursor)) return;
    UpdateBounds();
    // Measured from the start of the drag, not from the last event, so clamping and stretching do
    // not accumulate.
    Vector2 position = contentStartPosition_ + (cursor - pointerStartLocalCursor_);
    Vector2 offset = CalculateOffset(position - content->anchoredPosition);
    position += offset;
    if (movementType == MovementType::Elastic) {
        // Position is at the edge by now, and the overshoot is put back damped: an offset of -100
        // in a view 100 wide leaves content about 35.5 past it.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::MoveReleased(float dt, Vector2 offset) {
    Vector2 position = content->anchoredPosition;
    for (int axis = 0; axis < 2; ++axis) {
        float& v = Axis(velocity_, axis);
        // Springing back takes precedence over inertia on an axis that is past its edge.
        // SmoothDamp updates v, and so velocity_, through the reference.
        if (movementType == MovementType::Elastic && Axis(offset, axis) != 0) {
            float cur = Axis(content->anchoredPosition, axis);
            Axis(position, axis) = Math::SmoothDamp(cur, cur + Axis(offset, axis), v, elasticity,
                                                     std::numeric_limits<float>::infinity(), dt);
            if (std::fabs(v) < 1) v = 0;
        } else if (inertia) {
            // The power of dt makes the decay independent of frame rate: at 0.135, a speed of 1000
            // falls to 135 after one second. Below 1 it is cut to zero, so coasting ends.
            v *= std::pow(decelerationRate, dt);
            if (std::fabs(v) < 1) v = 0;
            Axis(position, axis) += v * dt;
        } else {
            v = 0;
        }
    }
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition);
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    float dt = Time::unscaledDeltaTime();
    Vector2 offset = CalculateOffset({});
    if (dt > 0 && !dragging_ && (offset != Vector2{} || velocity_ != Vector2{})) MoveReleased(dt, offset);
    if (dt > 0 && dragging_ && inertia) {
        // Blending evens out jerky pointer events: at dt 0.02, velocity_ moves a fifth of the way
        // to the fresh speed. Holding the pointer still lets it fade before release.
        Vector2 fresh = (c->anchoredPosition - prevPosition_) / dt;
        velocity_ = velocity_ + (fresh - velocity_) * Math::Clamp01(dt * 10);
    }
    bool changed = !SameRect(viewBounds_, prevViewBounds_) || !SameRect(contentBounds_, prevContentBounds_) ||
                   c->anchoredPosition != prevPosition_;
    if (changed || notifyPending_) {
        notifyPending_ = false;
        prevViewBounds_ = viewBounds_;
        prevContentBounds_ = contentBounds_;
        prevPosition_ = c->anchoredPosition;
        onValueChanged.Invoke(normalizedPosition());  // last: a listener may destroy this view
    }
}

float ScrollRect::NormalizedPosition(int axis) {
    UpdateBounds();
    float contentSize = Size(contentBounds_, axis), viewSize = Size(viewBounds_, axis);
    // There is no range to scroll here, and equal sizes would divide by zero below, so the answer
    // is one end or the other.
    if (contentSize <= viewSize) return Min(viewBounds_, axis) > Min(contentBounds_, axis) ? 1.0f : 0.0f;
    return (Min(viewBounds_, axis) - Min(contentBounds_, axis)) / (contentSize - viewSize);
}

void ScrollRect::SetNormalizedPosition(Vector2 v) {
    SetNormalizedPosition(v.x, 0);
    SetNormalizedPosition(v.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    RectTransform* c = content.get();
    if (!c) return;
    EnsureLayoutHasRebuilt();
    UpdateBounds();
    float hidden = Size(contentBounds_, axis) - Size(viewBounds_, axis);
    // Value 0 aligns the minimum edges and 1 the maximum ones. With 200 hidden, a view minimum of
    // 0 and value 0.25, content has to start at -50.
    float contentMin = Min(viewBounds_, axis) - value * hidden;
    Vector3 local = c->localPosition();
    float target = local[axis] + contentMin - Min(contentBounds_, axis);
    if (std::fabs(local[axis] - target) <= 0.01f) return;
    local[axis] = target;
    c->SetLocalPosition(local);
    // Leftover speed would carry content away from the position just set.
    Axis(velocity_, axis) = 0;
    UpdateBounds();
}

}  // namespace eng
