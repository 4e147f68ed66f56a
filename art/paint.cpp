/*
 * Builds cairo paths in design pixels and paints them with gradients, gloss, outlines and blurred
 * shadows. The path helpers only add geometry to the context; the fill and outline helpers then
 * paint the current path and keep it, so the composite shapes can layer several coats on one
 * outline and clear it with cairo_new_path before the next shape. Shadows take a callback instead
 * of a path, because the same shape has to be replayed on a separate mask context. That mask is
 * blurred in device pixels and composited under whatever the caller draws next, so a shadow must
 * come before its shape.
 */
#include "paint.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace art {

namespace {

constexpr double kPi = std::numbers::pi;

// One horizontal and one vertical running-sum pass over an A8 buffer.
void BoxBlurPass(std::vector<int>& px, int w, int h, int radius, bool horizontal) {
    // Results go to a second buffer because the sliding sum still reads unblurred neighbours
    // behind the current pixel; writing in place would feed blurred values back in.
    std::vector<int> out(px.size());
    const int len = horizontal ? w : h;
    const int lines = horizontal ? h : w;
    const int window = 2 * radius + 1;
    for (int line = 0; line < lines; ++line) {
        // Indices past either end repeat the edge pixel, so the window keeps its full size at the
        // borders and the divisor never changes.
        auto at = [&](int i) -> int& {
            const int c = std::clamp(i, 0, len - 1);
            return horizontal ? px[static_cast<size_t>(line * w + c)] : px[static_cast<size_t>(c * w + line)];
        };
        int sum = 0;
        for (int i = -radius; i <= radius; ++i) sum += at(i);
        for (int i = 0; i < len; ++i) {
            const size_t idx =
                horizontal ? static_cast<size_t>(line * w + i) : static_cast<size_t>(i * w + line);
            out[idx] = sum / window;
            sum += at(i + radius + 1) - at(i - radius);
        }
    }
    px.swap(out);
}

void BlurA8(cairo_surface_t* surface, int radius) {
    // A radius below 1 leaves the mask sharp, which is what small blurs at low scale round down
    // to.
    if (radius < 1) return;
    // Cairo must finish pending drawing before the bytes are read directly, and must be told
    // afterwards through mark_dirty that they changed.
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    std::vector<int> px(static_cast<size_t>(w) * static_cast<size_t>(h));
    // Rows in the surface are stride bytes apart, which can be more than w, while px is packed
    // tightly. Both copy loops therefore index the two buffers differently.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px[static_cast<size_t>(y * w + x)] = data[y * stride + x];
    // Three box blurs in each direction come close to a Gaussian falloff; a single one would leave
    // visibly boxy shadow edges.
    for (int pass = 0; pass < 3; ++pass) {
        BoxBlurPass(px, w, h, radius, true);
        BoxBlurPass(px, w, h, radius, false);
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            data[y * stride + x] =
                static_cast<unsigned char>(std::clamp(px[static_cast<size_t>(y * w + x)], 0, 255));
    cairo_surface_mark_dirty(surface);
}

}  // namespace

Rgb Hex(std::uint32_t rgb) {
    // Each byte becomes a 0 to 1 channel, and bits above the low 24 are ignored. 0x2C8CF2 gives
    // 44/255, 140/255 and 242/255, about 0.17, 0.55 and 0.95.
    return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
}

// Linear per channel: t = 0 returns a and t = 1 returns b. t is not clamped, so values outside
// that range overshoot the two colours.
Rgb Mix(Rgb a, Rgb b, double t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb Lighter(Rgb c, double t) {
    return Mix(c, {1, 1, 1}, t);
}
Rgb Darker(Rgb c, double t) {
    return Mix(c, {0, 0, 0}, t);
}

void Source(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void AddStop(cairo_pattern_t* pat, double offset, Rgb c, double alpha) {
    cairo_pattern_add_color_stop_rgba(pat, offset, c.r, c.g, c.b, alpha);
}

void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
    // The radius is capped at half the shorter side so that opposite corners cannot overlap; a 120
    // x 12 bar asked for radius 20 gets 6.
    r = std::min({r, w / 2, h / 2});
    // Starting a sub-path stops cairo from joining an earlier current point to the first arc. The
    // arcs then run clockwise from the top right corner, and cairo adds the straight sides between
    // them.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
    cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
    cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
    cairo_close_path(cr);
}

void CirclePath(cairo_t* cr, double cx, double cy, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    cairo_close_path(cr);
}

void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // The scale applies only while the unit circle is added. Restoring before anyone strokes keeps
    // the line width even around the ellipse. Both radii must be non-zero, or the matrix cannot be
    // inverted.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    CirclePath(cr, 0, 0, 1);
    cairo_restore(cr);
}

void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation) {
    cairo_new_sub_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        const double r = (i % 2 == 0) ? outer : inner;
        // Vertices alternate between outer and inner radius, pi / points apart, starting straight
        // up when rotation (in radians) is 0. Five points give ten vertices, 36 degrees apart.
        const double a = rotation - kPi / 2 + i * kPi / points;
        const double x = cx + r * std::cos(a);
        const double y = cy + r * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
}

void TwinklePath(cairo_t* cr, double cx, double cy, double r, double waist) {
    cairo_new_sub_path(cr);
    cairo_move_to(cr, cx, cy - r);
    // Both control points coincide, which pulls the side in towards the centre. With r = 10 and
    // waist = 2 the middle of the side lies 2.75 out on each axis, against 5 for a straight edge.
    cairo_curve_to(cr, cx + waist, cy - waist, cx + waist, cy - waist, cx + r, cy);
    cairo_curve_to(cr, cx + waist, cy + waist, cx + waist, cy + waist, cx, cy + r);
    cairo_curve_to(cr, cx - waist, cy + waist, cx - waist, cy + waist, cx - r, cy);
    cairo_curve_to(cr, cx - waist, cy - waist, cx - waist, cy - waist, cx, cy - r);
    cairo_close_path(cr);
}

void HeartPath(cairo_t* cr, double cx, double cy, double s) {
    cairo_new_sub_path(cr);
    // Starts at the bottom tip, climbs the left lobe to the notch and mirrors back down the right.
    // With s = 100 the tip is 42 below cy and the notch 26 above it.
    cairo_move_to(cr, cx, cy + 0.42 * s);
    cairo_curve_to(cr, cx - 0.62 * s, cy - 0.02 * s, cx - 0.56 * s, cy - 0.52 * s, cx - 0.26 * s,
                   cy - 0.48 * s);
    cairo_curve_to(cr, cx - 0.1 * s, cy - 0.46 * s, cx - 0.02 * s, cy - 0.36 * s, cx, cy - 0.26 * s);
    cairo_curve_to(cr, cx + 0.02 * s, cy - 0.36 * s, cx + 0.1 * s, cy - 0.46 * s, cx + 0.26 * s,
                   cy - 0.48 * s);
    cairo_curve_to(cr, cx + 0.56 * s, cy - 0.52 * s, cx + 0.62 * s, cy - 0.02 * s, cx, cy + 0.42 * s);
    cairo_close_path(cr);
}

void FillVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double alpha) {
    cairo_pattern_t* pat = cairo_pattern_create_linear(0, y0, 0, y1);
    AddStop(pat, 0, top, alpha);
    AddStop(pat, 1, bottom, alpha);
    cairo_set_source(cr, pat);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so only the local one is released here.
    cairo_pattern_destroy(pat);
}

void FillRadial(cairo_t* cr, double cx, double cy, double r, Rgb inner, Rgb outer, double innerAlpha,
                double outerAlpha) {
    // Both circles share a centre, and past r the outer stop's colour and alpha simply continue,
    // so any part of the path beyond r is still painted.
    cairo_pattern_t* pat = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    AddStop(pat, 0, inner, innerAlpha);
    AddStop(pat, 1, outer, outerAlpha);
    cairo_set_source(cr, pat);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(pat);
}

void Outline(cairo_t* cr, Rgb c, double width, double alpha) {
    // The stroke straddles the path, half its width inside and half outside. Source, line width
    // and join stay set on the context afterwards.
    Source(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
}

void SoftShadow(cairo_t* cr, const PathFn& path, double blur, double dx, double dy, Rgb c, double alpha) {
    // The target has to be an image surface, since its pixel size sets the size of the mask.
    cairo_surface_t* target = cairo_get_target(cr);
    const int w = cairo_image_surface_get_width(target);
    const int h = cairo_image_surface_get_height(target);
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_t* mc = cairo_create(mask);
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    // Copying the matrix lets the callback use the same coordinates on the mask as on the drawing,
    // and makes dx and dy design pixels too.
    cairo_set_matrix(mc, &m);
    cairo_translate(mc, dx, dy);
    path(mc);
    cairo_set_source_rgba(mc, 0, 0, 0, 1);
    cairo_fill(mc);
    cairo_destroy(mc);
    // Converts the blur from design to device pixels using the horizontal scale: blur 6 at scale 2
    // gives radius 6, while 0.8 at scale 1 rounds to 0 and stays sharp.
    BlurA8(mask, static_cast<int>(std::lround(blur * m.xx / 2.0)));
    cairo_save(cr);
    // The mask already holds device pixels, so the drawing's own transform must be dropped or it
    // would be applied twice.
    cairo_identity_matrix(cr);
    Source(cr, c, alpha);
    cairo_mask_surface(cr, mask, 0, 0);
    cairo_restore(cr);
    cairo_surface_destroy(mask);
}

void GlossCap(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    EllipsePath(cr, cx, cy, rx, ry);
    cairo_pattern_t* pat = cairo_pattern_create_linear(0, cy - ry, 0, cy + ry);
    AddStop(pat, 0, {1, 1, 1}, alpha);
    AddStop(pat, 0.55, {1, 1, 1}, alpha * 0.35);
    AddStop(pat, 1, {1, 1, 1}, 0);
    cairo_set_source(cr, pat);
    cairo_fill(cr);
    cairo_pattern_destroy(pat);
}

void GlossySphere(cairo_t* cr, double cx, double cy, double r, Rgb base, bool shadow) {
    if (shadow)
        SoftShadow(
            cr, [&](cairo_t* c) { CirclePath(c, cx, cy, r); }, r * 0.12, 0, r * 0.05, {0, 0, 0}, 0.35);
    CirclePath(cr, cx, cy, r);
    cairo_pattern_t* body = cairo_pattern_create_radial(cx - r * 0.25, cy - r * 0.35, r * 0.05, cx, cy, r);
    AddStop(body, 0, Lighter(base, 0.55));
    AddStop(body, 0.35, Lighter(base, 0.12));
    AddStop(body, 0.75, base);
    AddStop(body, 1, Darker(base, 0.35));
    cairo_set_source(cr, body);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);
    // light bouncing back from below keeps the lower half from going muddy
    cairo_save(cr);
    // The clip takes the circle kept by the fill above and confines the reflected light to the
    // ball; the restore below lifts it.
    cairo_clip(cr);
    EllipsePath(cr, cx, cy + r * 0.78, r * 0.7, r * 0.4);
    FillRadial(cr, cx, cy + r * 0.78, r * 0.7, Lighter(base, 0.45), base, 0.55, 0.0);
    // Saving and restoring does not cover the path, so the kept ellipse must be cleared by hand.
    cairo_new_path(cr);
    cairo_restore(cr);
    // Pulled in by half the rim width so the stroke ends exactly at r. For r = 100 the circle is
    // 96.5 and the 7 wide rim covers 93 to 100.
    CirclePath(cr, cx, cy, r - r * 0.035);
    Outline(cr, Darker(base, 0.5), r * 0.07, 0.9);
    cairo_new_path(cr);
    GlossCap(cr, cx - r * 0.02, cy - r * 0.46, r * 0.62, r * 0.38, 0.85);
    EllipsePath(cr, cx - r * 0.42, cy - r * 0.3, r * 0.09, r * 0.07);
    Source(cr, {1, 1, 1}, 0.9);
    cairo_fill(cr);
}

void GlossyRoundRect(cairo_t* cr, double x, double y, double w, double h, double r, Rgb base, Rgb outline,
                     double lip) {
    SoftShadow(
        cr, [&](cairo_t* c) { RoundedRectPath(c, x, y, w, h, r); }, h * 0.08, 0, h * 0.05, {0, 0, 0}, 0.35);
    RoundedRectPath(cr, x, y, w, h, r);
    Source(cr, Darker(base, 0.35));
    cairo_fill(cr);
    // The body stops lip short of the full height, leaving a strip of the darker base showing
    // along the bottom.
    const double bh = h - lip;
    RoundedRectPath(cr, x, y, w, bh, r);
    FillVertical(cr, y, y + bh, Lighter(base, 0.35), base);
    cairo_new_path(cr);
    RoundedRectPath(cr, x + w * 0.04, y + bh * 0.08, w * 0.92, bh * 0.42, std::min(r, bh * 0.21));
    cairo_pattern_t* pat = cairo_pattern_create_linear(0, y + bh * 0.08, 0, y + bh * 0.5);
    AddStop(pat, 0, {1, 1, 1}, 0.6);
    AddStop(pat, 1, {1, 1, 1}, 0.08);
    cairo_set_source(cr, pat);
    cairo_fill(cr);
    cairo_pattern_destroy(pat);
    RoundedRectPath(cr, x, y, w, h, r);
    Outline(cr, outline, std::max(2.0, h * 0.045));
    cairo_new_path(cr);
}

void GlossyDisc(cairo_t* cr, double cx, double cy, double r, Rgb base, Rgb outline) {
    SoftShadow(
        cr, [&](cairo_t* c) { CirclePath(c, cx, cy, r); }, r * 0.15, 0, r * 0.08, {0, 0, 0}, 0.35);
    CirclePath(cr, cx, cy, r);
    Source(cr, Darker(base, 0.35));
    cairo_fill(cr);
    // Smaller by 6% and raised by 6%, the face touches the base at the top and leaves a crescent
    // at the bottom, 6 px deep for r = 50.
    CirclePath(cr, cx, cy - r * 0.06, r * 0.94);
    FillVertical(cr, cy - r, cy + r, Lighter(base, 0.4), base);
    cairo_new_path(cr);
    GlossCap(cr, cx, cy - r * 0.45, r * 0.72, r * 0.42, 0.6);
    CirclePath(cr, cx, cy, r);
    Outline(cr, outline, std::max(2.0, r * 0.08));
    cairo_new_path(cr);
}

void BoldStroke(cairo_t* cr, const PathFn& path, double width, Rgb fill, Rgb rim) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    SoftShadow(
        cr,
        [&](cairo_t* c) {
            path(c);
            cairo_set_line_width(c, width * 1.5);
            cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke_preserve(c);
            // Clears the path so that the fill SoftShadow does after this callback finds nothing;
            // otherwise an open stroke would be filled as a closed shape.
            cairo_new_path(c);
        },
        width * 0.4, 0, width * 0.2, {0, 0, 0}, 0.3);
    // path runs once per coat because cairo_stroke consumes it. The rim is 1.55 times as wide as
    // the fill, so width 20 leaves 5.5 px of rim on each side.
    path(cr);
    Source(cr, rim);
    cairo_set_line_width(cr, width * 1.55);
    cairo_stroke(cr);
    path(cr);
    Source(cr, fill);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

}  // namespace art
