/*
 * Works out rectangles and positions from the parent's size, anchors and pivot. rect() depends on
 * the parent's rect(), so a query climbs until it meets a parent that is not a RectTransform, or
 * none. During a FrozenPass each result is kept and reused.
 */
#include "engine/core/rect_transform.h"

namespace eng {
namespace {
uint64_t gPassCounter = 0;  // only ever grows, so an old pass's memo never matches a new one
uint64_t gActivePass = 0;
}  // namespace

RectTransform::FrozenPass::FrozenPass() : outer_(gActivePass) {
    // Only the outermost pass takes a new number; nested ones share it and leave it active when
    // they end. Counting starts at 1 because 0 means no pass.
    if (!outer_) gActivePass = ++gPassCounter;
}

RectTransform::FrozenPass::~FrozenPass() {
    if (!outer_) gActivePass = 0;
}

Vector2 RectTransform::ParentSize() const {
    RectTransform* p = parent() ? parent()->AsRect() : nullptr;
    return p ? p->size() : Vector2{};
}

Vector2 RectTransform::AnchorReference() const {
    RectTransform* p = parent() ? parent()->AsRect() : nullptr;
    if (!p) return {};
    Vector2 ps = p->size();
    // The parent's origin is its pivot, so its lower corner lies at minus pivot times size: -100
    // for a width of 200 and pivot 0.5.
    Vector2 parentMin{-p->pivot.x * ps.x, -p->pivot.y * ps.y};
    Vector2 amin{parentMin.x + anchorMin.x * ps.x, parentMin.y + anchorMin.y * ps.y};
    Vector2 amax{parentMin.x + anchorMax.x * ps.x, parentMin.y + anchorMax.y * ps.y};
    // The pivot picks the point between the two anchors. With that parent, anchors 0 and 1 and
    // pivot 0.5 give -100 + 200 * 0.5 = 0.
    return {amin.x + (amax.x - amin.x) * pivot.x, amin.y + (amax.y - amin.y) * pivot.y};
}

Vector3 RectTransform::localPosition() const {
    Vector2 ref = AnchorReference();
    return {ref.x + anchoredPosition.x, ref.y + anchoredPosition.y, localPosition_.z};
}

void RectTransform::SetLocalPosition(Vector3 v) {
    Vector2 ref = AnchorReference();
    // Inverse of localPosition(): x and y are stored relative to the anchors, and only z goes into
    // the base field.
    anchoredPosition = {v.x - ref.x, v.y - ref.y};
    localPosition_.z = v.z;
}

Rect RectTransform::rect() const {
    if (gActivePass && rectPass_ == gActivePass) return rect_;
    Vector2 ps = ParentSize();
    // sizeDelta is added to the anchor span: anchors 0 to 1 in a parent 200 wide with sizeDelta
    // -20 give 180. Without a rectangular parent the span is 0 and sizeDelta is the size.
    float w = sizeDelta.x + (anchorMax.x - anchorMin.x) * ps.x;
    float h = sizeDelta.y + (anchorMax.y - anchorMin.y) * ps.y;
    Rect r{-pivot.x * w, -pivot.y * h, w, h};
    if (gActivePass) {
        rectPass_ = gActivePass;
        rect_ = r;
    }
    return r;
}

// Solves rect()'s size formula for sizeDelta, so the anchors stay put and the other axis is
// untouched.
void RectTransform::SetSizeWithCurrentAnchors(bool horizontal, float size) {
    Vector2 ps = ParentSize();
    if (horizontal)
        sizeDelta = {size - (anchorMax.x - anchorMin.x) * ps.x, sizeDelta.y};
    else
        sizeDelta = {sizeDelta.x, size - (anchorMax.y - anchorMin.y) * ps.y};
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    Rect r = rect();
    out[0] = TransformPoint({r.xMin(), r.yMin(), 0});
    out[1] = TransformPoint({r.xMin(), r.yMax(), 0});
    out[2] = TransformPoint({r.xMax(), r.yMax(), 0});
    out[3] = TransformPoint({r.xMax(), r.yMin(), 0});
}

}  // namespace eng
