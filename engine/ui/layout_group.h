#pragma once
// Base of the groups that size and place their active children. Inputs are computed children
// first; placement runs parents first (LayoutRebuilder drives the passes).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/marked.h"
#include "engine/core/rect_transform.h"
#include "engine/render/draw_list.h"
#include "engine/ui/i_layout_element.h"
#include "engine/ui/rect_offset.h"

namespace eng {

class LayoutGroup : public Component, public ILayoutElement {
public:
    LayoutGroup();
    ~LayoutGroup() override;
    LayoutGroup(const LayoutGroup&) = delete;
    LayoutGroup& operator=(const LayoutGroup&) = delete;

    Marked<RectOffset> padding;
    Marked<TextAnchor> childAlignment = TextAnchor::UpperLeft;

    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;

    float LayoutMin(int axis) const override { return totalMin_[axis & 1]; }
    float LayoutPreferred(int axis) const override { return totalPreferred_[axis & 1]; }
    float LayoutFlexible(int axis) const override { return totalFlexible_[axis & 1]; }

    RectTransform* rectTransform() const;

protected:
    // Active children that take part in layout, gathered fresh on every pass.
    std::vector<RectTransform*> RectChildren() const;
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos);
    static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);

private:
    float totalMin_[2]{}, totalPreferred_[2]{}, totalFlexible_[2]{};
};

}  // namespace eng
