/*
 * Paints basic shapes on a Cairo context: gradient bodies with an ink outline, flat fills,
 * strokes, soft shadows, glows and wood streaks. Callers hand a shape over as a path function;
 * Body, Flat and Line clear the current path, run that function and then paint, so nothing left
 * from earlier drawing joins in. Cushion, Leg and Pillow build on Body, and Stitches builds on
 * Line.
 */
#include "room_paint.h"

#include <algorithm>

namespace art::room {

// Any number other than 1 to 3, negative ones included, falls back to the worn palette, so every
// input yields a valid reference.
const Palette& LookPalette(int look) {
    switch (look) {
        case 1:
            return kWarm;
        case 2:
            return kFresh;
        case 3:
            return kDusty;
        default:
            return kWorn;
    }
}

// The state wraps modulo 2^32. The low eight bits, which repeat soonest in such a generator, are
// dropped and the other 24 are divided by 2^24, so the result can be 0 but stays below 1. Seed 0
// gives state 1013904223 and the result 0.236.
double Scatter::Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 24);
}

void Body(cairo_t* cr, const PathFn& path, double y0, double y1, Rgb top, Rgb bottom, double line) {
    cairo_new_path(cr);
    path(cr);
    FillVertical(cr, y0, y1, top, bottom);
    if (line > 0) Outline(cr, kOutline, line);
    cairo_new_path(cr);
}

void Flat(cairo_t* cr, const PathFn& path, Rgb c, double alpha) {
    cairo_new_path(cr);
    path(cr);
    Source(cr, c, alpha);
    cairo_fill(cr);
}

void Line(cairo_t* cr, const PathFn& path, Rgb c, double width, double alpha) {
    cairo_new_path(cr);
    path(cr);
    Source(cr, c, alpha);
    cairo_set_line_width(cr, width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// Body gets line width 0 here, which skips its outline, so that the ink can go on last, over the
// sheen.
void Cushion(cairo_t* cr, double x, double y, double w, double h, double r, Rgb c, double line) {
    Body(
        cr, [&](cairo_t* k) { RoundedRectPath(k, x, y, w, h, r); }, y, y + h, Lighter(c, 0.22),
        Darker(c, 0.12), 0);
    // sheen along the top and a darker crease at the bottom give the padding its volume
    RoundedRectPath(cr, x + w * 0.08, y + h * 0.08, w * 0.84, h * 0.34, std::min(r, h * 0.17));
    // The gradient spans exactly the sheen's height, 0.08 + 0.34 = 0.42 of h, so the white has
    // faded out where that shape ends.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y + h * 0.08, 0, y + h * 0.42);
    AddStop(p, 0, kWhite, 0.38);
    AddStop(p, 1, kWhite, 0.0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    RoundedRectPath(cr, x, y, w, h, r);
    Outline(cr, kOutline, line);
    cairo_new_path(cr);
}

void Leg(cairo_t* cr, double x, double top, double bottom, double wTop, double wBottom, Rgb c) {
    Body(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, x - wTop / 2, top);
            cairo_line_to(k, x + wTop / 2, top);
            cairo_line_to(k, x + wBottom / 2, bottom);
            cairo_line_to(k, x - wBottom / 2, bottom);
            cairo_close_path(k);
        },
        top, bottom, Lighter(c, 0.15), Darker(c, 0.25), 3);
}

void ContactShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha) {
    // the blur spreads about 1.2 ry past the ellipse; keep all of it above the canvas bottom
    double x = 0, bottom = cairo_image_surface_get_height(cairo_get_target(cr));
    // The surface height is in device pixels, while cy and ry are in the units of the current
    // transform.
    cairo_device_to_user(cr, &x, &bottom);
    const double room = bottom - 1 - cy;
    // With bottom 200, cy 180 and ry 20, 19 units are left, so ry shrinks to 8.6 and cy stays.
    // With cy 196 only 3 are left: ry stops at the minimum of 4 and cy moves up to 190.2.
    if (room < ry * 2.2) {
        ry = std::max(4.0, room / 2.2);
        cy = std::min(cy, bottom - 1 - ry * 2.2);
    }
    SoftShadow(
        cr, [&](cairo_t* k) { EllipsePath(k, cx, cy, rx, ry); }, ry * 0.8, 0, 0, Hex(0x2A1A14), alpha);
}

void Glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
    CirclePath(cr, cx, cy, r);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    AddStop(p, 0, c, alpha);
    AddStop(p, 0.4, c, alpha * 0.45);
    AddStop(p, 1, c, 0.0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void Grain(cairo_t* cr, double x, double y, double w, double h, Rgb wood, std::uint32_t seed) {
    Scatter rnd(seed);
    // One streak per 6 units of height, and at least one on a very thin plank.
    const int streaks = std::max(1, static_cast<int>(h / 6));
    for (int i = 0; i < streaks; ++i) {
        const double gy = y + h * (i + 0.5) / streaks + rnd.Range(-1.5, 1.5);
        // Starting within the first 30% of w and running for at most 70% keeps each streak from
        // passing the plank's right end.
        const double gx = x + rnd.Range(0, w * 0.3);
        const double len = rnd.Range(w * 0.3, w * 0.7);
        cairo_move_to(cr, gx, gy);
        cairo_curve_to(cr, gx + len * 0.3, gy - 1.5, gx + len * 0.6, gy + 1.5, gx + len, gy);
    }
    Source(cr, Darker(wood, 0.3), 0.35);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

void Pillow(cairo_t* cr, double cx, double cy, double w, double h, double tilt, Rgb c, bool pattern) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, tilt);
    // The control points lie 8 units inside the corners, which pulls the middle of each side in by
    // 6.
    auto shape = [&](cairo_t* k) {
        cairo_move_to(k, -w / 2, -h / 2);
        cairo_curve_to(k, -w / 6, -h / 2 + 8, w / 6, -h / 2 + 8, w / 2, -h / 2);
        cairo_curve_to(k, w / 2 - 8, -h / 6, w / 2 - 8, h / 6, w / 2, h / 2);
        cairo_curve_to(k, w / 6, h / 2 - 8, -w / 6, h / 2 - 8, -w / 2, h / 2);
        cairo_curve_to(k, -w / 2 + 8, h / 6, -w / 2 + 8, -h / 6, -w / 2, -h / 2);
        cairo_close_path(k);
    };
    SoftShadow(cr, shape, 5, 2, 4, kBlack, 0.25);
    Body(cr, shape, -h / 2, h / 2, Lighter(c, 0.25), Darker(c, 0.08), 3);
    if (pattern) {
        cairo_save(cr);
        shape(cr);
        // The stripes run well past the pillow, so the clip trims them to its shape; the restore
        // below lifts it again.
        cairo_clip(cr);
        for (double x = -w; x < w; x += 14) {
            cairo_move_to(cr, x, -h);
            cairo_line_to(cr, x + h, h);
        }
        Source(cr, kWhite, 0.35);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    GlossCap(cr, -w * 0.1, -h * 0.22, w * 0.28, h * 0.14, 0.25);
    cairo_restore(cr);
}

void Stitches(cairo_t* cr, const PathFn& path, Rgb c, double width) {
    const double dash[] = {width * 2.2, width * 1.8};
    // The round caps Line sets add half a width to both ends of a dash: at width 5 the 11 on and 9
    // off show as 16 and 4. The dash must be cleared afterwards, or later strokes would be broken
    // up too.
    cairo_set_dash(cr, dash, 2, 0);
    Line(cr, path, c, width);
    cairo_set_dash(cr, nullptr, 0, 0);
}

}  // namespace art::room
