/*
 * Holds what layout groups share: the list of participating children, the stored totals for each
 * axis, and the arithmetic from an inset to a child's anchors. Totals written through
 * SetLayoutInputForAxis during the input pass are what LayoutMin, LayoutPreferred and
 * LayoutFlexible answer with until the next one. Construction and destruction keep
 * LayoutRebuilder's list in step with the group's lifetime.
 */
#include "engine/ui/layout_group.h"

#include "engine/core/game_object.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_utility.h"

namespace eng {

LayoutGroup::LayoutGroup() { LayoutRebuilder::Register(this); }
LayoutGroup::~LayoutGroup() { LayoutRebuilder::Unregister(this); }

RectTransform* LayoutGroup::rectTransform() const { return gameObject->rectTransform(); }

std::vector<RectTransform*> LayoutGroup::RectChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* t : transform()->children()) {
        RectTransform* rt = t ? t->AsRect() : nullptr;
        // A child left out here takes up neither room nor spacing, because the groups count only
        // the entries of this list.
        if (rt && rt->gameObject->activeInHierarchy() && !LayoutUtility::IgnoresLayout(rt)) out.push_back(rt);
    }
    return out;
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    // The anchor value is read as row * 3 + column, rows from the top: 5 gives 1.0 across and 0.5
    // down.
    int a = static_cast<int>(childAlignment.value());
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
    RectTransform* rt = rectTransform();
    float available = rt ? (axis == 0 ? rt->size().x : rt->size().y) : 0;
    // With 200 available, 100 required and padding of 10 on both sides, the surplus is 80 and
    // centring starts at 50. Content that is too large makes the surplus negative, so centred
    // content spills over both edges.
    float surplus = available - required;
    return (axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

// Children are anchored to the top-left corner; pos is the inset from the left or top edge.
void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
    if (!child) return;
    float size = axis == 0 ? child->sizeDelta.x : child->sizeDelta.y;
    SetChildAlongAxis(child, axis, pos, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
    if (!child) return;
    if (axis == 0) {
        // Only the x parts change, so the horizontal pass leaves the vertical placement alone; the
        // other branch mirrors this.
        child->anchorMin = {0, child->anchorMin.y};
        child->anchorMax = {0, child->anchorMax.y};
        child->sizeDelta = {size, child->sizeDelta.y};
        child->anchoredPosition = {pos + size * child->pivot.x, child->anchoredPosition.y};
    } else {
        child->anchorMin = {child->anchorMin.x, 1};
        child->anchorMax = {child->anchorMax.x, 1};
        child->sizeDelta = {child->sizeDelta.x, size};
        // Positions count upward from the top edge, hence the minus signs, and the pivot is
        // measured from the bottom. An inset of 10 with size 40 and pivot 0.5 gives -30.
        child->anchoredPosition = {child->anchoredPosition.x, -pos - size * (1 - child->pivot.y)};
    }
}

}  // namespace eng
