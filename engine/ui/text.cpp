#include "engine/ui/text.h"

#include <algorithm>

#include "engine/ui/canvas.h"

namespace eng {
namespace {

// A mask with no area shows nothing, even where a box touches it.
bool Overlaps(Rect box, Rect clip) {
    if (clip.width <= 0 || clip.height <= 0) return false;
    return box.xMax() >= clip.xMin() && box.xMin() <= clip.xMax() && box.yMax() >= clip.yMin() &&
           box.yMin() <= clip.yMax();
}

}  // namespace

std::function<Vector2(const std::string&, float, bool)> Text::measure;

Vector2 Text::Measure(const std::string& s, float size, bool isBold) {
    if (measure) return measure(s, size, isBold);
    // Without a font: the widest line at an average glyph width, and a line height per line.
    float lines = 1, widest = 0, current = 0;
    for (unsigned char ch : s) {
        if (ch == '\n') {
            ++lines;
            widest = std::max(widest, current);
            current = 0;
        } else if ((ch & 0xC0) != 0x80) {  // count code points, not UTF-8 bytes
            ++current;
        }
    }
    widest = std::max(widest, current);
    return {widest * size * 0.55f, lines * size * 1.2f};
}

float Text::LayoutPreferred(int axis) const {
    if (text.empty()) return 0;
    Vector2 s = Measure(text, static_cast<float>(fontSize), bold);
    return axis == 0 ? s.x : s.y;
}

void Text::Append(DrawList& list, const UIDrawContext& ctx) const {
    RectTransform* rt = rectTransform();
    Color c = color * tint();
    c.a *= ctx.alpha;
    if (!rt || text.empty() || fontSize <= 0 || c.a <= 0) return;
    Rect box = ctx.ScreenBounds(*rt);
    if (ctx.clipping && !Overlaps(box, ctx.clip)) return;
    // Font size follows the canvas scale, measured as the screen length of one unit upward.
    float unit = (ctx.ToScreen(*rt, {0, 1}) - ctx.ToScreen(*rt, {0, 0})).magnitude();
    DrawCommand& cmd = list.Add(DrawCommand::Kind::Text);  // reuses an earlier frame's command
    cmd.text = text;
    cmd.fontSize = static_cast<float>(fontSize) * unit;
    cmd.color = c;
    cmd.box = box;
    cmd.alignment = alignment;
    cmd.bold = bold;
    cmd.outline = outline;
    cmd.outline.a *= ctx.alpha;
    // Glyphs are rasterised by the device, so the mask travels with the command for it to cut.
    if (ctx.clipping) cmd.clip = ctx.clip;
}

}  // namespace eng
