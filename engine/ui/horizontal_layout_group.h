/*
 * Binds the shared row-or-column code to a horizontal run: axis 0 is divided among the children,
 * while axis 1 is settled for each child alone.
 */
#pragma once
// Children in one row, left to right.
#include "engine/ui/horizontal_or_vertical_layout_group.h"

namespace eng {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override { CalcAlongAxis(0, false); }
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

}  // namespace eng
