#pragma once
// Overrides the sizes a layout group reads for this object; -1 leaves a value to the others.
#include "engine/core/component.h"
#include "engine/core/marked.h"
#include "engine/ui/i_layout_element.h"

namespace eng {

class LayoutElement : public Component, public ILayoutElement {
public:
    Marked<bool> ignoreLayout = false;
    Marked<float> minWidth = -1, minHeight = -1;
    Marked<float> preferredWidth = -1, preferredHeight = -1;
    Marked<float> flexibleWidth = -1, flexibleHeight = -1;
    Marked<int> priority = 1;

    float LayoutMin(int axis) const override { return axis == 0 ? minWidth : minHeight; }
    float LayoutPreferred(int axis) const override { return axis == 0 ? preferredWidth : preferredHeight; }
    float LayoutFlexible(int axis) const override { return axis == 0 ? flexibleWidth : flexibleHeight; }
    int layoutPriority() const override { return priority; }
};

}  // namespace eng
