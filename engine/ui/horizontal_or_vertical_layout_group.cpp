/*
 * Turns the children's sizes into this group's own layout inputs, then turns the group's final
 * size back into child positions. CalcAlongAxis has to run for an axis before
 * SetChildrenAlongAxis, because PlaceAlong reads the totals it stored. Both use the same test to
 * choose a case: along the run sizes add up with spacing, across it the largest child counts.
 */
#include "engine/ui/horizontal_or_vertical_layout_group.h"

#include <algorithm>

#include "engine/ui/layout_utility.h"

namespace eng {

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform* child,
                                                                                           int axis) const {
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    ChildSizes s{};
    if (control) {
        s = {LayoutUtility::GetMinSize(child, axis), LayoutUtility::GetPreferredSize(child, axis),
             LayoutUtility::GetFlexibleSize(child, axis)};
    } else {
        float own = axis == 0 ? child->sizeDelta.x : child->sizeDelta.y;
        // With minimum equal to preferred, the interpolation in PlaceAlong returns the child's own
        // size however tight the space is.
        s = {own, own, 0};
    }
    // Force expand is a floor, not an extra: a child asking for 3 shares keeps 3, one asking for 0
    // gets 1.
    if (expand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float pad = axis == 0 ? padding.horizontal() : padding.vertical();
    float totalMin = pad, totalPreferred = pad, totalFlexible = 0;
    // For a row (isVertical false) this is false on axis 0 and true on axis 1; for a column it is
    // the reverse.
    bool across = isVertical != (axis == 1);
    auto children = RectChildren();
    for (RectTransform* child : children) {
        ChildSizes s = GetChildSizes(child, axis);
        if (across) {
            totalMin = std::max(s.min + pad, totalMin);
            totalPreferred = std::max(s.preferred + pad, totalPreferred);
            totalFlexible = std::max(s.flexible, totalFlexible);
        } else {
            totalMin += s.min + spacing;
            totalPreferred += s.preferred + spacing;
            totalFlexible += s.flexible;
        }
    }
    // The loop adds one spacing too many: three children of 10 with spacing 5 reach 45 and end at
    // 40. An empty group added none, so its total stays at the padding.
    if (!across && !children.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    float size = axis == 0 ? rt->size().x : rt->size().y;
    auto children = RectChildren();
    if (isVertical != (axis == 1))
        PlaceAcross(children, axis, size);
    else
        PlaceAlong(children, axis, size);
}

void HorizontalOrVerticalLayoutGroup::PlaceAcross(const std::vector<RectTransform*>& children, int axis, float size) {
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    float inner = size - (axis == 0 ? padding.horizontal() : padding.vertical());
    for (RectTransform* child : children) {
        ChildSizes s = GetChildSizes(child, axis);
        // With size 100 and padding 20, a flexible child gets 80 and an inflexible one preferring
        // 50 gets 50. A minimum of 90 still wins and overruns the padding. The inner max keeps the
        // upper bound from dropping below the lower one, which std::clamp requires.
        float required = std::clamp(inner, s.min, std::max(s.min, s.flexible > 0 ? size : s.preferred));
        float start = GetStartOffset(axis, required);
        if (control) {
            SetChildAlongAxis(child, axis, start, required);
        } else {
            float own = axis == 0 ? child->sizeDelta.x : child->sizeDelta.y;
            SetChildAlongAxis(child, axis, start + (required - own) * GetAlignmentOnAxis(axis));
        }
    }
}

void HorizontalOrVerticalLayoutGroup::PlaceAlong(const std::vector<RectTransform*>& children, int axis, float size) {
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    float pos = axis == 0 ? padding.left : padding.top;
    float totalPref = LayoutPreferred(axis), totalMin = LayoutMin(axis), totalFlex = LayoutFlexible(axis);
    float flexMultiplier = 0;
    float surplus = size - totalPref;
    if (surplus > 0) {
        // Nobody takes the surplus, so the whole run is aligned as a block. The padding is taken
        // off here because GetStartOffset adds it again.
        if (totalFlex == 0)
            pos = GetStartOffset(axis, totalPref - (axis == 0 ? padding.horizontal() : padding.vertical()));
        else if (totalFlex > 0)
            flexMultiplier = surplus / totalFlex;
    }
    // With minimum 100, preferred 200 and size 150 this is 0.5, so each child sits halfway between
    // its two sizes. Below the total minimum it stays 0 and the children overflow. The inequality
    // test avoids dividing by zero.
    float minMaxLerp = totalMin != totalPref ? Math::Clamp01((size - totalMin) / (totalPref - totalMin)) : 0;
    for (RectTransform* child : children) {
        ChildSizes s = GetChildSizes(child, axis);
        float childSize = Math::Lerp(s.min, s.preferred, minMaxLerp) + s.flexible * flexMultiplier;
        if (control) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            float own = axis == 0 ? child->sizeDelta.x : child->sizeDelta.y;
            SetChildAlongAxis(child, axis, pos + (childSize - own) * GetAlignmentOnAxis(axis));
        }
        // Advances by the slot, not by the child's own size, so an uncontrolled child never shifts
        // its neighbours.
        pos += childSize + spacing;
    }
}

}  // namespace eng
