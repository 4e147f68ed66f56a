#pragma once
// A text label; the renderer lays out the glyphs inside the label's screen box.
#include <functional>
#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/i_layout_element.h"

namespace eng {

class Text : public Graphic, public ILayoutElement {
public:
    Text() { color = Color(0.196f, 0.196f, 0.196f, 1); }

    Marked<std::string> text;  // UTF-8
    Marked<int> fontSize = 14;
    Marked<TextAnchor> alignment = TextAnchor::UpperLeft;
    Marked<bool> bold = false;
    Marked<Color> outline = Color::clear();  // clear: no outline

    // Size of a text in pixels at a font size; the renderer installs its font metrics.
    static std::function<Vector2(const std::string&, float fontSize, bool bold)> measure;
    static Vector2 Measure(const std::string& text, float fontSize, bool bold);

    void Append(DrawList& list, const UIDrawContext& ctx) const override;

    float LayoutMin(int) const override { return 0; }
    float LayoutPreferred(int axis) const override;
    float LayoutFlexible(int) const override { return -1; }
};

}  // namespace eng
