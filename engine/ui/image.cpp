/*
 * Turns a sprite and a rectangle into triangles with texture coordinates, and derives layout sizes
 * from the same sprite metrics. BuildMesh picks one path: nine-slice, plain quad, linear fill or
 * radial fill. Outside the nine-slice, At maps one pair of sprite fractions to both position and
 * uv, so a partial fill crops the picture instead of squeezing it.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"

namespace eng {
namespace {
// Texture uv for a point given as fractions of the sprite (t up).
Vector2 SpriteUV(const SpriteMetrics& m, float s, float t) {
    // Since v runs down the texture, t = 0 (the bottom) maps to uvMax.y and t = 1 to uvMin.y.
    return {m.uvMin.x + s * (m.uvMax.x - m.uvMin.x), m.uvMax.y - t * (m.uvMax.y - m.uvMin.y)};
}

Vertex At(Rect r, const SpriteMetrics& m, float s, float t, Color c) {
    return {{r.x + s * r.width, r.y + t * r.height}, SpriteUV(m, s, t), c};
}

// Fractions of the sprite quad: [s0,s1] x [t0,t1].
void AddPart(std::vector<Vertex>& out, Rect r, const SpriteMetrics& m, float s0, float t0, float s1, float t1, Color c) {
    Vertex bl = At(r, m, s0, t0, c), tl = At(r, m, s0, t1, c), tr = At(r, m, s1, t1, c), br = At(r, m, s1, t0, c);
    out.insert(out.end(), {bl, tl, tr, bl, tr, br});
}

// Point on the unit square's edge (centred at 0.5, 0.5) in direction angle (radians).
Vector2 SquareEdge(float angle) {
    // Scales the direction until its longer component is 0.5: 45 degrees gives (1, 1), 0 degrees
    // gives (1, 0.5). The divisor can't be zero, as sine and cosine never vanish together.
    float cs = std::cos(angle), sn = std::sin(angle);
    float t = 0.5f / std::max(std::fabs(cs), std::fabs(sn));
    return {0.5f + cs * t, 0.5f + sn * t};
}
}  // namespace

bool Image::GetSpriteMetrics(SpriteMetrics& out) const { return UISpriteInfo::Find(sprite, out); }

std::string Image::Texture() const {
    SpriteMetrics m;
    // An unknown sprite, or metrics without a texture name, makes the sprite string itself the
    // texture name.
    if (GetSpriteMetrics(m) && !m.texture.empty()) return m.texture;
    return sprite;
}

// At 200 pixels per unit a 64-pixel sprite measures 32 canvas units; a zero or negative density
// counts as one unit per pixel.
float Image::UnitsPerPixel(const SpriteMetrics& m) const { return m.pixelsPerUnit > 0 ? 100.0f / m.pixelsPerUnit : 1.0f; }

void Image::SetNativeSize() {
    SpriteMetrics m;
    RectTransform* rt = rectTransform();
    if (!rt || !GetSpriteMetrics(m)) return;
    // The anchors are brought together first so that sizeDelta is the full size and not an offset
    // from the span between them.
    rt->anchorMax = rt->anchorMin;
    rt->sizeDelta = m.size * UnitsPerPixel(m);
}

float Image::LayoutPreferred(int axis) const {
    SpriteMetrics m;
    if (!GetSpriteMetrics(m)) return 0;
    float px = axis == 0 ? m.size.x : m.size.y;
    // A sliced sprite asks only for its borders, since the centre can shrink to nothing: borders
    // of 8 and 8 prefer 16 units at scale 1.
    if (type == Type::Sliced) px = axis == 0 ? m.borderLeft + m.borderRight : m.borderBottom + m.borderTop;
    return px * UnitsPerPixel(m);
}

Rect Image::AspectRect(Rect r, const SpriteMetrics& m) const {
    RectTransform* rt = rectTransform();
    if (!preserveAspect || m.size.x <= 0 || m.size.y <= 0 || r.width <= 0 || r.height <= 0 || !rt) return r;
    float spriteRatio = m.size.x / m.size.y;
    // The rectangle is too wide for the sprite, so its width is cut and the pivot decides where
    // the gap goes: a square sprite in 200 x 100 with pivot 0.5 becomes 100 wide, moved right by
    // 50.
    if (r.width / r.height > spriteRatio) {
        float w = r.height * spriteRatio;
        r.x += (r.width - w) * rt->pivot.x;
        r.width = w;
    } else {
        float h = r.width / spriteRatio;
        r.y += (r.height - h) * rt->pivot.y;
        r.height = h;
    }
    return r;
}

void Image::BuildMesh(std::vector<Vertex>& out, Color c) const {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    SpriteMetrics m;
    bool known = GetSpriteMetrics(m);
    Rect r = rt->rect();
    // A sliced image whose sprite is unknown has no borders to cut by and falls through to the
    // plain quad.
    if (type == Type::Sliced && known) return BuildSliced(out, r, m, c);
    if (known && type != Type::Sliced) r = AspectRect(r, m);
    if (type != Type::Filled) return AddPart(out, r, m, 0, 0, 1, 1, c);
    // Stops here because both fill builders would otherwise emit triangles with no area.
    if (fillAmount_ <= 0) return;
    if (fillMethod == FillMethod::Radial360) return BuildRadialFill(out, r, m, c);
    BuildLinearFill(out, r, m, c);
}

void Image::BuildSliced(std::vector<Vertex>& out, Rect r, const SpriteMetrics& m, Color c) const {
    float upp = UnitsPerPixel(m);
    float bl = m.borderLeft * upp, br = m.borderRight * upp, bb = m.borderBottom * upp, bt = m.borderTop * upp;
    // Borders wider than the rectangle shrink in proportion, as the corners would overlap.
    if (bl + br > r.width && bl + br > 0) { float k = r.width / (bl + br); bl *= k; br *= k; }
    // Borders of 30 and 10 in a height of 20 are scaled by 0.5 to 15 and 5, leaving no height for
    // the middle row.
    if (bb + bt > r.height && bb + bt > 0) { float k = r.height / (bb + bt); bb *= k; bt *= k; }
    float xs[4] = {r.xMin(), r.xMin() + bl, r.xMax() - br, r.xMax()};
    float ys[4] = {r.yMin(), r.yMin() + bb, r.yMax() - bt, r.yMax()};
    // Texture cuts use the unscaled border pixels, so shrunken borders still show the whole corner
    // art. A 64-pixel sprite with borders of 16 is cut at 0.25 and 0.75.
    float su[4] = {0, m.size.x > 0 ? m.borderLeft / m.size.x : 0, m.size.x > 0 ? 1 - m.borderRight / m.size.x : 1, 1};
    float tv[4] = {0, m.size.y > 0 ? m.borderBottom / m.size.y : 0, m.size.y > 0 ? 1 - m.borderTop / m.size.y : 1, 1};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (i == 1 && j == 1 && !fillCenter) continue;
            if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
            Vertex a{{xs[i], ys[j]}, SpriteUV(m, su[i], tv[j]), c};
            Vertex b{{xs[i], ys[j + 1]}, SpriteUV(m, su[i], tv[j + 1]), c};
            Vertex d{{xs[i + 1], ys[j + 1]}, SpriteUV(m, su[i + 1], tv[j + 1]), c};
            Vertex e{{xs[i + 1], ys[j]}, SpriteUV(m, su[i + 1], tv[j]), c};
            out.insert(out.end(), {a, b, d, a, d, e});
        }
}

void Image::BuildLinearFill(std::vector<Vertex>& out, Rect r, const SpriteMetrics& m, Color c) const {
    float f = fillAmount_;
    bool fromEnd = fillOrigin == 1;  // Right or Top
    // A fill of 0.3 covers 0 to 0.3 from the left or bottom, and 0.7 to 1 from the right or top.
    float lo = fromEnd ? 1 - f : 0, hi = fromEnd ? 1 : f;
    if (fillMethod == FillMethod::Horizontal)
        AddPart(out, r, m, lo, 0, hi, 1, c);
    else
        AddPart(out, r, m, 0, lo, 1, hi, c);
}

void Image::BuildRadialFill(std::vector<Vertex>& out, Rect r, const SpriteMetrics& m, Color c) const {
    constexpr float kQuarter = Math::PI / 2;
    float start = (Math::Clamp(fillOrigin, 0, 3) - 1) * kQuarter;  // bottom = -90 degrees
    float dir = fillClockwise ? -1.0f : 1.0f;
    float sweep = fillAmount_ * 4 * kQuarter;
    // Arc points: the start, every square corner passed, the end; fanned from the centre.
    std::vector<float> angles{start};
    // Corners lie at odd multiples of 45 degrees. Multiplying by dir makes the angle grow for both
    // directions, so one loop serves both. Clockwise from the top, start is 90 and dir * start is
    // -90; the first corner is -45, pushed back as 45 degrees, the top right.
    float firstCorner = (std::floor((dir * start - kQuarter / 2) / kQuarter) + 1) * kQuarter + kQuarter / 2;
    for (float a = firstCorner; a < dir * start + sweep; a += kQuarter) angles.push_back(dir * a);
    angles.push_back(start + dir * sweep);
    Vertex centre = At(r, m, 0.5f, 0.5f, c);
    // Without the corner points a triangle would cut straight across a corner. A half fill from
    // the top has angles 90, 45, -45 and -90, hence three triangles.
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        Vector2 p = SquareEdge(angles[i]), q = SquareEdge(angles[i + 1]);
        out.push_back(centre);
        out.push_back(At(r, m, p.x, p.y, c));
        out.push_back(At(r, m, q.x, q.y, c));
    }
}

}  // namespace eng
