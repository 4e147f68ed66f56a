/*
 * Forwards each layout pass to the shared base, axis 0 for widths and 1 for heights; the constant
 * true is the stacking direction, so it stays the same for both axes.
 */
#pragma once
// Children in one column, top to bottom.
#include "engine/ui/horizontal_or_vertical_layout_group.h"

namespace eng {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override { CalcAlongAxis(0, true); }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

}  // namespace eng
