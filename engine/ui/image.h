#pragma once
// A sprite (or a plain coloured rectangle without one), drawn simple, nine-sliced or filled.
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/i_layout_element.h"
#include "engine/ui/ui_sprite_info.h"

namespace eng {

class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    // Fill origins: horizontal Left/Right, vertical Bottom/Top, radial Bottom/Right/Top/Left.
    enum OriginHorizontal { Left = 0, Right = 1 };
    enum OriginVertical { Bottom = 0, Top = 1 };
    enum Origin360 { Origin360Bottom = 0, Origin360Right = 1, Origin360Top = 2, Origin360Left = 3 };

    Marked<std::string> sprite;  // empty draws an untextured rectangle
    Marked<Type> type = Type::Simple;
    Marked<FillMethod> fillMethod = FillMethod::Radial360;
    Marked<int> fillOrigin = 0;
    Marked<bool> fillClockwise = true;
    Marked<bool> fillCenter = true;
    Marked<bool> preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float v) { fillAmount_ = Math::Clamp01(v); }

    // Sizes the rectangle to the sprite's pixels (no change when the sprite is unknown).
    void SetNativeSize();
    bool GetSpriteMetrics(SpriteMetrics& out) const;

    float LayoutMin(int) const override { return 0; }
    float LayoutPreferred(int axis) const override;
    float LayoutFlexible(int) const override { return -1; }

protected:
    void BuildMesh(std::vector<Vertex>& out, Color c) const override;
    std::string Texture() const override;

private:
    float UnitsPerPixel(const SpriteMetrics& m) const;
    Rect AspectRect(Rect r, const SpriteMetrics& m) const;
    void BuildSliced(std::vector<Vertex>& out, Rect r, const SpriteMetrics& m, Color c) const;
    void BuildLinearFill(std::vector<Vertex>& out, Rect r, const SpriteMetrics& m, Color c) const;
    void BuildRadialFill(std::vector<Vertex>& out, Rect r, const SpriteMetrics& m, Color c) const;

    Marked<float> fillAmount_ = 1;
};

}  // namespace eng
