#pragma once
// Reads an object's layout sizes from all its active layout sources: the highest priority with
// an opinion wins, the largest value among equals.
#include "engine/core/rect_transform.h"

namespace eng {

class ILayoutElement;

class LayoutUtility {
public:
    static float GetMinSize(const RectTransform* rt, int axis);
    static float GetPreferredSize(const RectTransform* rt, int axis);  // never below the minimum
    static float GetFlexibleSize(const RectTransform* rt, int axis);
    static bool IgnoresLayout(const RectTransform* rt);

private:
    template <class F>
    static float Property(const RectTransform* rt, float fallback, F&& get);
};

}  // namespace eng
