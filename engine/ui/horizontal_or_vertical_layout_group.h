#pragma once
// Lays children out in a row or column: preferred sizes, shared surplus by flexibility, spacing.
#include "engine/ui/layout_group.h"

namespace eng {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    Marked<float> spacing = 0;
    Marked<bool> childForceExpandWidth = true;
    Marked<bool> childForceExpandHeight = true;
    Marked<bool> childControlWidth = true;
    Marked<bool> childControlHeight = true;

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    struct ChildSizes {
        float min, preferred, flexible;
    };
    ChildSizes GetChildSizes(const RectTransform* child, int axis) const;
    void PlaceAcross(const std::vector<RectTransform*>& children, int axis, float size);
    void PlaceAlong(const std::vector<RectTransform*>& children, int axis, float size);
};

}  // namespace eng
