#pragma once
// A source of minimum, preferred and flexible sizes for layout groups and size fitters.
// Axis 0 is horizontal, 1 vertical; a negative value means "no opinion".
namespace eng {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float LayoutMin(int axis) const = 0;
    virtual float LayoutPreferred(int axis) const = 0;
    virtual float LayoutFlexible(int axis) const = 0;
    virtual int layoutPriority() const { return 0; }
};

}  // namespace eng
