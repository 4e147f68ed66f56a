/*
 * Paints the shared parts of the rooms with Cairo, from wall shading, floors and rugs to windows,
 * curtains, plants and small props, and registers each room's pieces as sprites. Some helpers only
 * add a path for the caller to paint, while others fill and stroke what they build and leave the
 * path empty for the next shape. Floor patterns are laid out in flat floor coordinates and
 * projected by FloorAt; rug patterns go through RugMap instead. Irregular details draw numbers
 * from a Scatter seeded by the caller, so adding or reordering draws changes everything after
 * them. AddRoom stores a drawing callback for each look and one for the thumbnail, which DrawThumb
 * composes from the same pieces.
 */
#include "room_kit.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace art::room {

void CeilingShade(cairo_t* cr) {
    const Rgb dusk = Hex(0x3A2418);
    cairo_rectangle(cr, 0, 0, kWallW, 240);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 240);
    // The shade falls quickly from 0.42 to 0.12 by y 108, then fades slowly to nothing at 240, so
    // the rectangle's lower edge does not show.
    AddStop(p, 0, dusk, 0.42);
    AddStop(p, 0.45, dusk, 0.12);
    AddStop(p, 1, dusk, 0.0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Darkens both side edges. Beyond radius 200 the gradient keeps its last stop, which is clear,
    // so filling the whole wall leaves the rest untouched.
    for (double x : {0.0, kWallW}) {
        cairo_rectangle(cr, 0, 0, kWallW, kWallH);
        cairo_pattern_t* s = cairo_pattern_create_radial(x, kWallH * 0.55, 0, x, kWallH * 0.55, 200);
        AddStop(s, 0, dusk, 0.16);
        AddStop(s, 1, dusk, 0.0);
        cairo_set_source(cr, s);
        cairo_fill(cr);
        // The context holds its own reference to a source pattern, so this only gives up the one
        // from creation.
        cairo_pattern_destroy(s);
    }
}

// The board runs 4 past the left, right and bottom of the wall, which pushes those outlines out of
// the picture and leaves only the top one visible.
void Skirting(cairo_t* cr, Rgb c, double top) {
    Body(
        cr, [&](cairo_t* k) { cairo_rectangle(k, -4, top, kWallW + 8, kWallH - top + 4); }, top, kWallH,
        Lighter(c, 0.2), Darker(c, 0.15), 2);
    Line(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, 0, top + 5);
            cairo_line_to(k, kWallW, top + 5);
        },
        Darker(c, 0.3), 1.5, 0.6);
    // shadow the board throws on the wall just above it
    cairo_rectangle(cr, 0, top - 10, kWallW, 10);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, top - 10, 0, top);
    AddStop(p, 0, kBlack, 0.0);
    AddStop(p, 1, kBlack, 0.15);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// The box limits only the centres; a blot can reach up to 50 beyond it. Using one colour with
// alpha 0.22 fading to 0 gives it a soft rim.
void Stains(cairo_t* cr, double x0, double y0, double x1, double y1, int count, Rgb c, std::uint32_t seed) {
    Scatter rnd(seed);
    for (int i = 0; i < count; ++i) {
        const double x = rnd.Range(x0, x1), y = rnd.Range(y0, y1), r = rnd.Range(14, 50);
        EllipsePath(cr, x, y, r, r * 0.7);
        FillRadial(cr, x, y, r, c, c, 0.22, 0.0);
        cairo_new_path(cr);
    }
}

// Six steps lead sideways by dir * len / 6, give or take 6, and always downwards for a positive
// length: with len 60 the crack falls between 24 and 60 in all.
void Crack(cairo_t* cr, double x, double y, double len, double dir, std::uint32_t seed) {
    Scatter rnd(seed);
    Line(
        cr,
        [&](cairo_t* k) {
            // The generator is captured by reference, so running this path function a second time
            // would trace a different crack.
            cairo_move_to(k, x, y);
            double cx = x, cy = y;
            for (int i = 0; i < 6; ++i) {
                cx += dir * len / 6 + rnd.Range(-6, 6);
                cy += len / 6 * rnd.Range(0.4, 1.0);
                cairo_line_to(k, cx, cy);
            }
        },
        Hex(0x6E5F50), 1.6, 0.8);
}

// Projects a floor point to the picture: u is measured from the centre line, z from the far edge.
// At z = 0 the scale s is 1 and y is 0; at kFloorDepth s is 1.9 and y is kFloorH. Halfway, s is
// about 1.31 and y only 0.34 of kFloorH, which squeezes the far half. Negative z lands above the
// floor, and z must stay below about 2.11 * kFloorDepth, where the divisor reaches zero.
Pt FloorAt(double u, double z) {
    constexpr double kNear = 1.9;
    const double a = 1 - 1 / kNear;
    const double s = 1 / (1 - a * z / kFloorDepth);
    return {kFloorW / 2 + u * s, kFloorH * (s - 1) / (kNear - 1)};
}

// Corners must be given in order around the shape, or the sides cross. Only the path is added.
void QuadPath(cairo_t* cr, Pt a, Pt b, Pt c, Pt d) {
    cairo_move_to(cr, a.x, a.y);
    cairo_line_to(cr, b.x, b.y);
    cairo_line_to(cr, c.x, c.y);
    cairo_line_to(cr, d.x, d.y);
    cairo_close_path(cr);
}

// Takes corners in floor coordinates. A positive tone lightens the base colour and a negative one
// darkens it, so callers can pass a random value around zero.
void FloorBlock(cairo_t* cr, Pt a, Pt b, Pt c, Pt d, Rgb base, double tone, Rgb seam) {
    QuadPath(cr, FloorAt(a.x, a.y), FloorAt(b.x, b.y), FloorAt(c.x, c.y), FloorAt(d.x, d.y));
    const Rgb w = tone > 0 ? Lighter(base, tone) : Darker(base, -tone);
    // a and c must be opposite corners that span the full depth, as they do for planks, square
    // tiles and diamonds; the gradient takes its top and bottom from them.
    const double y0 = FloorAt(0, std::min(a.y, c.y)).y, y1 = FloorAt(0, std::max(a.y, c.y)).y;
    FillVertical(cr, y0, y1, Darker(w, 0.04), w);
    Source(cr, seam, 0.8);
    cairo_set_line_width(cr, 1.2);
    // Strokes the path that the fill left in place, then clears it.
    cairo_stroke(cr);
}

// Lays boards column by column from far to near. Width and length must be positive or the loops
// never end, and a board may overrun the near edge by up to its length, so that has to stay within
// FloorAt's limit.
void Planks(cairo_t* cr, Rgb wood, double width, double length, double variation, std::uint32_t seed) {
    Scatter rnd(seed);
    const Rgb seam = Darker(wood, 0.4);
    for (double u = -300; u < 300; u += width) {
        // Each column starts up to one board length before the far edge, so the end joints do not
        // line up across columns.
        double z = -rnd.Range(0, length);
        while (z < kFloorDepth) {
            const double z1 = z + length;
            FloorBlock(cr, {u, z}, {u + width, z}, {u + width, z1}, {u, z1}, wood,
                       rnd.Range(-variation, variation), seam);
            for (int g = 0; g < 2; ++g) {
                const double gu = u + width * rnd.Range(0.2, 0.8);
                // Holding the start at z 0 or more keeps the grain of a board cut by the far edge
                // from beginning above the floor.
                const Pt a = FloorAt(gu, std::max(z, 0.0) + length * 0.1),
                         b = FloorAt(gu + rnd.Range(-6, 6), z1 - length * 0.15);
                Line(
                    cr,
                    [&](cairo_t* k) {
                        cairo_move_to(k, a.x, a.y);
                        cairo_line_to(k, b.x, b.y);
                    },
                    Darker(wood, 0.25), 1, 0.35);
            }
            z = z1;
        }
    }
}

void FloorTiles(cairo_t* cr, Rgb a, Rgb b, double size, bool diagonal, Rgb grout, std::uint32_t seed) {
    cairo_rectangle(cr, 0, 0, kFloorW, kFloorH);
    Source(cr, grout);
    cairo_fill(cr);
    Scatter rnd(seed);
    // Both patterns share a grid of half-size steps, with i and j counting half tiles.
    const double h = size / 2;
    for (int j = -2; j * h < kFloorDepth + size; ++j)
        for (int i = -static_cast<int>(300 / h) - 2; i * h < 300 + size; ++i) {
            // Drawn before any point is skipped, so each grid point uses up exactly one random
            // number in either pattern.
            const double tone = rnd.Range(-0.05, 0.05);
            if (!diagonal) {
                // A square tile covers two steps each way, so only points with both indexes even
                // start one.
                if (i % 2 != 0 || j % 2 != 0) continue;
                const double u = i * h, z = j * h;
                // i + j is even here, so the halving is exact, also below zero. A remainder of -1
                // counts as odd, which keeps the chequer regular left of centre.
                const Rgb c = ((i + j) / 2) % 2 == 0 ? a : b;
                FloorBlock(cr, {u, z}, {u + size, z}, {u + size, z + size}, {u, z + size}, c, tone, grout);
                continue;
            }
            // diamonds centred on every other point of a half-size grid; neighbours alternate
            if ((i + j) % 2 != 0) continue;
            const double u = i * h, z = j * h;
            // Diamonds that share a side differ by one in both i and j, so the parity of i
            // alternates the colours: (0, 0) gets a and (1, 1) gets b. Adding 2 makes the
            // remainder of a negative i positive.
            const Rgb c = (i % 2 + 2) % 2 == 0 ? a : b;
            FloorBlock(cr, {u, z - h}, {u + h, z}, {u, z + h}, {u - h, z}, c, tone, grout);
        }
}

void FloorLight(cairo_t* cr, double alpha, double lightX) {
    const Rgb dusk = Hex(0x2A1A14);
    cairo_save(cr);
    cairo_translate(cr, lightX, 150);
    // Squashes the round glow of radius 150 into a pool 240 by 105 in radii, so it seems to lie
    // flat on the floor.
    cairo_scale(cr, 1.6, 0.7);
    Glow(cr, 0, 0, 150, Hex(0xFFF4DA), alpha);
    cairo_restore(cr);
    cairo_rectangle(cr, 0, 0, kFloorW, 60);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 60);
    AddStop(p, 0, dusk, 0.4);
    AddStop(p, 1, dusk, 0.0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_rectangle(cr, 0, 0, kFloorW, kFloorH);
    // Clear inside the inner circle and darkening to 0.25 at the outer one, whose centre lies 80
    // lower.
    cairo_pattern_t* v = cairo_pattern_create_radial(270, 120, 120, 270, 200, 520);
    AddStop(v, 0, dusk, 0.0);
    AddStop(v, 1, dusk, 0.25);
    cairo_set_source(cr, v);
    cairo_fill(cr);
    cairo_pattern_destroy(v);
}

// u runs from -1 to 1 across the rug and v from 0 at the far edge to 1 at the near edge.
// Half-widths of 100 and 140 give 120 at v = 0.5. Depth is linear here, without the squeeze
// FloorAt applies.
Pt RugMap::At(double u, double v) const {
    const double half = farHalf + (nearHalf - farHalf) * v;
    return {cx + u * half, top + (bottom - top) * v};
}

// Lines of constant u or v stay straight under RugMap, so joining the four mapped corners is
// exact.
void RugQuad(cairo_t* cr, const RugMap& m, double u0, double v0, double u1, double v1) {
    QuadPath(cr, m.At(u0, v0), m.At(u1, v0), m.At(u1, v1), m.At(u0, v1));
}

// `dir` is -1 for threads pointing up from the far edge and 1 for down from the near one; u * 2
// splays them outwards from the centre.
void Fringe(cairo_t* cr, const RugMap& m, double v, double dir, Rgb c) {
    for (double u = -0.96; u <= 0.96; u += 0.04) {
        const Pt p = m.At(u, v);
        Line(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, p.x, p.y);
                cairo_line_to(k, p.x + u * 2, p.y + dir * 9);
            },
            c, 2.2);
    }
}

void RugShadow(cairo_t* cr, const PathFn& path) {
    SoftShadow(cr, path, 6, 0, 3, Hex(0x2A1A14), 0.3);
}

void Cloud(cairo_t* cr, double x, double y, double s, double alpha) {
    cairo_new_path(cr);
    CirclePath(cr, x, y, 14 * s);
    CirclePath(cr, x + 18 * s, y - 8 * s, 18 * s);
    CirclePath(cr, x + 36 * s, y, 13 * s);
    cairo_rectangle(cr, x, y, 36 * s, 13 * s);
    // Overlapping parts count as inside under this rule, where even-odd would punch holes. Filling
    // all parts at once also keeps the overlaps from doubling the alpha.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    Source(cr, kWhite, alpha);
    cairo_fill(cr);
}

// Paints from back to front: sky, sun, clouds, hill, trees. Nothing is clipped here, and the sun's
// glow reaches 0.72 + 0.45 = 1.17 of the width, so a caller that needs a hard edge must clip
// first.
void View(cairo_t* cr, double x, double y, double w, double h, Rgb top, Rgb bottom, bool sunny) {
    cairo_rectangle(cr, x, y, w, h);
    FillVertical(cr, y, y + h, top, bottom);
    cairo_new_path(cr);
    if (sunny) Glow(cr, x + w * 0.72, y + h * 0.25, w * 0.45, Hex(0xFFF3C8), 0.9);
    Cloud(cr, x + w * 0.12, y + h * 0.22, 1.3, sunny ? 0.9 : 0.6);
    Cloud(cr, x + w * 0.55, y + h * 0.4, 1.0, sunny ? 0.85 : 0.55);
    cairo_move_to(cr, x, y + h * 0.78);
    cairo_curve_to(cr, x + w * 0.3, y + h * 0.68, x + w * 0.6, y + h * 0.74, x + w, y + h * 0.7);
    cairo_line_to(cr, x + w, y + h);
    cairo_line_to(cr, x, y + h);
    cairo_close_path(cr);
    FillVertical(cr, y + h * 0.68, y + h, sunny ? Hex(0xA8D98A) : Hex(0x9CAA96),
                 sunny ? Hex(0x6DB468) : Hex(0x7D8C7A));
    cairo_new_path(cr);
    for (int i = 0; i < 4; ++i) {
        const double tx = x + w * (0.1 + i * 0.27), ty = y + h * (0.76 - (i % 2) * 0.04);
        CirclePath(cr, tx, ty, w * 0.09);
        Source(cr, sunny ? Hex(0x5E9E5A) : Hex(0x718069));
        cairo_fill(cr);
    }
}

// `glass` is called twice, to clip the bars and to trace the frame, so it must only add a path and
// give the same one both times.
void Sash(cairo_t* cr, const PathFn& glass, double x, double y, double w, double h, int cols, int rows,
          Rgb wood, double bar) {
    cairo_save(cr);
    glass(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    // Starts at 1, so two columns give one bar and one gives none. With x 92, w 176 and a bar of
    // 6, the bar covers 177 to 183.
    for (int c = 1; c < cols; ++c) cairo_rectangle(cr, x + w * c / cols - bar / 2, y, bar, h);
    for (int r = 1; r < rows; ++r) cairo_rectangle(cr, x, y + h * r / rows - bar / 2, w, bar);
    FillVertical(cr, y, y + h, Lighter(wood, 0.15), Darker(wood, 0.1));
    Outline(cr, Darker(wood, 0.45), 1.5);
    cairo_new_path(cr);
    // This slanted sheen comes after the bars and so crosses them too, still inside the clip.
    cairo_move_to(cr, x + w * 0.1, y + h);
    cairo_line_to(cr, x + w * 0.35, y + h);
    cairo_line_to(cr, x + w * 0.75, y);
    cairo_line_to(cr, x + w * 0.5, y);
    cairo_close_path(cr);
    Source(cr, kWhite, 0.16);
    cairo_fill(cr);
    cairo_restore(cr);
    // Traced again after the restore because the clip would cut away the outer half of the frame's
    // stroke.
    glass(cr);
    cairo_set_line_width(cr, bar * 2.2 + 5);
    Source(cr, kOutline);
    // Preserving the path lets the narrower wood stroke follow the same line, leaving 2.5 of
    // outline on each side.
    cairo_stroke_preserve(cr);
    Source(cr, wood);
    cairo_set_line_width(cr, bar * 2.2);
    cairo_stroke(cr);
}

void Sill(cairo_t* cr, double x, double y, double w, Rgb wood) {
    SoftShadow(
        cr, [&](cairo_t* k) { cairo_rectangle(k, x, y, w, 14); }, 5, 0, 5, kBlack, 0.3);
    Body(
        cr, [&](cairo_t* k) { RoundedRectPath(k, x, y, w, 14, 3); }, y, y + 14, Lighter(wood, 0.3), wood, 3);
}

void Rod(cairo_t* cr, double x0, double x1, double y, Rgb c, double knob) {
    Body(
        cr, [&](cairo_t* k) { RoundedRectPath(k, x0, y - 4, x1 - x0, 8, 4); }, y - 4, y + 4, Lighter(c, 0.3),
        c, 2.5);
    for (double x : {x0, x1}) Knob(cr, x, y, knob, c);
}

void Drape(cairo_t* cr, double x0, double x1, double top, double bottom, double tieY, double pinch, Rgb c,
           bool leftSide) {
    const double inner = leftSide ? x1 : x0, outer = leftSide ? x0 : x1;
    // The tie pulls the inner edge towards the outer one on either side: with x0 0, x1 100 and
    // pinch 40 it sits at 60 for a left drape and at 40 for a right one.
    const double in2 = leftSide ? inner - pinch : inner + pinch;
    auto shape = [&](cairo_t* k) {
        cairo_move_to(k, outer, top);
        cairo_line_to(k, inner, top);
        cairo_curve_to(k, inner, tieY * 0.6 + top * 0.4, in2, tieY - 20, in2, tieY);
        // The control points above and below the tie share in2 as their x, so the edge passes
        // through it without a kink.
        cairo_curve_to(k, in2, tieY + 30, inner + (inner - outer) * 0.15, bottom - 30, inner, bottom);
        cairo_line_to(k, outer, bottom);
        cairo_close_path(k);
    };
    SoftShadow(cr, shape, 6, leftSide ? 3 : -3, 3, kBlack, 0.25);
    Body(cr, shape, top, bottom, Lighter(c, 0.15), Darker(c, 0.1), 3);
    for (int i = 1; i < 4; ++i) {
        const double t = i / 4.0;
        const double fx = outer + (inner - outer) * t;
        // Folds keep their share of the width at the tie: a left drape 100 wide pinched by 40
        // brings those at 25, 50 and 75 in to 15, 30 and 45.
        const double mx = outer + (in2 - outer) * t;
        Line(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, fx, top + 6);
                cairo_curve_to(k, fx, tieY - 30, mx, tieY - 10, mx, tieY);
                cairo_curve_to(k, mx, tieY + 30, fx, bottom - 40, fx + (inner - outer) * 0.05 * t,
                               bottom - 4);
            },
            Darker(c, 0.22), 2.2, 0.6);
    }
}

// Adds a leaf whose base is at (x, y). `width` is a ratio to the length: 0.4 with length 20 puts
// the control points 8 out, so each side bulges by 6.
void LeafShape(cairo_t* cr, double x, double y, double len, double angle, double width) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, len * 0.25, -len * width, len * 0.75, -len * width, len, 0);
    cairo_curve_to(cr, len * 0.75, len * width, len * 0.25, len * width, 0, 0);
    cairo_close_path(cr);
    // Restoring drops the rotation but not the path, whose points were already transformed, so
    // callers fill and stroke it in their own coordinates.
    cairo_restore(cr);
}

// Expects an empty path, since LeafShape would otherwise add to what is there. The gradient starts
// at the base, so the leaf darkens towards its tip.
void Leaf(cairo_t* cr, double x, double y, double len, double angle, double width, Rgb c) {
    LeafShape(cr, x, y, len, angle, width);
    FillRadial(cr, x, y, len, Lighter(c, 0.2), Darker(c, 0.15));
    Outline(cr, kOutline, 2.5);
    cairo_new_path(cr);
    Line(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, x, y);
            cairo_line_to(k, x + std::cos(angle) * len * 0.85, y + std::sin(angle) * len * 0.85);
        },
        Darker(c, 0.3), 1.5, 0.7);
}

void Stem(cairo_t* cr, double x0, double y0, double cx, double cy, double x1, double y1, Rgb c, double w) {
    auto path = [&](cairo_t* k) {
        cairo_move_to(k, x0, y0);
        cairo_curve_to(k, cx, cy, cx, cy, x1, y1);
    };
    // The wider dark stroke goes first and shows 1.5 on each side of the coloured one as its
    // outline.
    Line(cr, path, kOutline, w + 3);
    Line(cr, path, c, w);
}

void Pot(cairo_t* cr, double cx, double top, double bottom, double wTop, double wBottom, Rgb c) {
    Body(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, cx - wTop / 2, top);
            cairo_line_to(k, cx + wTop / 2, top);
            cairo_curve_to(k, cx + wTop / 2, bottom - 20, cx + wBottom / 2 + 4, bottom, cx + wBottom / 2,
                           bottom);
            cairo_line_to(k, cx - wBottom / 2, bottom);
            cairo_curve_to(k, cx - wBottom / 2 - 4, bottom, cx - wTop / 2, bottom - 20, cx - wTop / 2, top);
            cairo_close_path(k);
        },
        top, bottom, Lighter(c, 0.2), Darker(c, 0.15), 3);
    // The highlight needs a pot taller than 24 to have any height. Its first 8 units disappear
    // under the rim, which is painted last.
    cairo_rectangle(cr, cx - wTop * 0.3, top + 8, wTop * 0.12, bottom - top - 24);
    Source(cr, kWhite, 0.2);
    cairo_fill(cr);
    Body(
        cr, [&](cairo_t* k) { RoundedRectPath(k, cx - wTop / 2 - 6, top - 4, wTop + 12, 20, 5); }, top - 4,
        top + 16, Lighter(c, 0.25), c, 3);
}

void Bulb(cairo_t* cr, double x, double y, double r, double glow) {
    // A glow of zero or less draws an unlit bulb without a halo.
    if (glow > 0) GlowInside(cr, x, y, r * 3.5, Hex(0xFFE7A8), glow);
    cairo_new_path(cr);
    CirclePath(cr, x, y, r);
    FillRadial(cr, x - r * 0.3, y - r * 0.3, r * 1.4, kWhite, Hex(0xFFE38A));
    Outline(cr, kOutline, 2.5);
    cairo_new_path(cr);
}

// Shrinks the glow to an ellipse that ends 1 inside the clip, so the halo fades out instead of
// being cut off. With r 60 and the centre 30 from the left edge, rx is 29.
void GlowInside(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha) {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
    const double rx = std::min({r, cx - x0 - 1, x1 - cx - 1}), ry = std::min({r, cy - y0 - 1, y1 - cy - 1});
    // Covers a centre outside the clip or within 1 of its edge, an empty clip and a zero r, which
    // would otherwise divide by zero below.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx / r, ry / r);
    Glow(cr, 0, 0, r, c, alpha);
    cairo_restore(cr);
}

void Trapezoid(cairo_t* k, double cx, double top, double bottom, double wTop, double wBottom) {
    cairo_move_to(k, cx - wTop / 2, top);
    cairo_line_to(k, cx + wTop / 2, top);
    cairo_line_to(k, cx + wBottom / 2, bottom);
    cairo_line_to(k, cx - wBottom / 2, bottom);
    cairo_close_path(k);
}

void Fruit(cairo_t* cr, double x, double y, double r, Rgb c) {
    cairo_new_path(cr);
    CirclePath(cr, x, y, r);
    FillRadial(cr, x - r * 0.35, y - r * 0.35, r * 1.5, Lighter(c, 0.4), Darker(c, 0.12));
    Outline(cr, kOutline, 2.5);
    cairo_new_path(cr);
    GlossCap(cr, x - r * 0.3, y - r * 0.45, r * 0.35, r * 0.2, 0.45);
    // The leaf grows from the top of the fruit, and -0.5 rad tilts it up to the right. The fill
    // keeps the path for the outline.
    LeafShape(cr, x, y - r, r * 0.8, -0.5, 0.35);
    Source(cr, Hex(0x6FAA5E));
    cairo_fill_preserve(cr);
    Outline(cr, kOutline, 1.8);
    cairo_new_path(cr);
}

// `edge` is painted 14 deeper than the top and before it, so the top covers all but the rim.
void TableTop(cairo_t* cr, const PathFn& top, const PathFn& edge, Rgb wood, double y0, double y1) {
    SoftShadow(cr, top, 5, 0, 8, kBlack, 0.2);
    Body(cr, edge, y0, y1 + 14, Darker(wood, 0.1), Darker(wood, 0.3), 3);
    Body(cr, top, y0, y1, Lighter(wood, 0.25), wood, 3);
}

void Knob(cairo_t* cr, double x, double y, double r, Rgb c) {
    // Clears any path under construction, so do not call this between building a shape and
    // painting it.
    cairo_new_path(cr);
    CirclePath(cr, x, y, r);
    FillRadial(cr, x - r * 0.3, y - r * 0.3, r * 1.3, Lighter(c, 0.5), c);
    // Small knobs get a thinner line so that it does not swallow them: r 3 gives 1.5, and from r 5
    // on it stays at 2.5.
    Outline(cr, kOutline, std::min(2.5, r * 0.5));
    cairo_new_path(cr);
}

void Cup(cairo_t* cr, double x, double base, double w, Rgb c) {
    const double h = w * 0.8;
    // Without a new sub-path, Cairo would join the current point to the start of the handle's arc
    // with a line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w / 2, base - h / 2, h * 0.28, -kPi / 2, kPi / 2);
    Source(cr, kOutline);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    // Painted after the handle so that the body covers the inner half of its stroke ends.
    Body(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, x - w / 2, base - h);
            cairo_line_to(k, x + w / 2, base - h);
            cairo_curve_to(k, x + w / 2, base - 4, x + w / 3, base, x, base);
            cairo_curve_to(k, x - w / 3, base, x - w / 2, base - 4, x - w / 2, base - h);
            cairo_close_path(k);
        },
        base - h, base, Lighter(c, 0.3), Darker(c, 0.1), 2.5);
}

void Book(cairo_t* cr, double x, double base, double w, double h, double tilt, Rgb c) {
    cairo_save(cr);
    cairo_translate(cr, x, base);
    // The book turns about the middle of its bottom edge, so (x, base) stays put at any tilt.
    cairo_rotate(cr, tilt);
    Body(
        cr, [&](cairo_t* k) { RoundedRectPath(k, -w / 2, -h, w, h, 2); }, -h, 0, Lighter(c, 0.2),
        Darker(c, 0.1), 2);
    Flat(
        cr, [&](cairo_t* k) { cairo_rectangle(k, -w / 2 + 2, -h * 0.75, w - 4, 4); }, kWhite, 0.5);
    cairo_restore(cr);
}

namespace {

void DrawThumb(cairo_t* cr, const Piece* pieces, const ThumbSpot* thumb, int count) {
    // Spots are given on a 1080 by 810 scene; both factors are about 0.37, so nothing is
    // distorted.
    cairo_scale(cr, 400.0 / 1080, 300.0 / 810);
    for (int i = 0; i < count; ++i) {
        const Piece& p = pieces[i];
        const ThumbSpot& at = thumb[i];
        // Brings pieces of different resolution to 100 units per scene unit: a ppu of 200 at scale
        // 1 gives 0.5.
        const double k = 100.0 / p.ppu * at.scale;
        cairo_save(cr);
        // pivotY counts from the bottom while Cairo's y grows downwards, hence 1 - pivotY: a pivot
        // of 0 puts the lower edge of the piece at at.y.
        cairo_translate(cr, at.x - p.pivotX * p.width * k, at.y - (1 - p.pivotY) * p.height * k);
        cairo_scale(cr, k, k);
        cairo_rectangle(cr, 0, 0, p.width, p.height);
        // Cuts off whatever a piece paints beyond its own size, as the Skirting board does, so it
        // cannot spill onto its neighbours.
        cairo_clip(cr);
        p.draw(cr, 1);
        cairo_restore(cr);
    }
}

}  // namespace

// `pieces` and `thumb` are matched by index and both need at least `count` entries; later ones are
// painted over earlier ones in the thumbnail.
void AddRoom(SpriteCatalog& c, int room, const Piece* pieces, const ThumbSpot* thumb, int count) {
    const std::string prefix = "room" + std::to_string(room);
    for (int i = 0; i < count; ++i) {
        const Piece& p = pieces[i];
        for (int look = 0; look < 4; ++look) {
            auto draw = p.draw;
            // A piece called rug in room 4 becomes room4_rug_0 to room4_rug_3.
            c.Add(prefix + "_" + p.name + "_" + std::to_string(look), p.width, p.height, prefix,
                  [draw, look](cairo_t* cr) { draw(cr, look); })
                .Pivot(p.pivotX, p.pivotY)
                .Ppu(p.ppu);
        }
    }
    // This callback keeps the bare pointers, unlike the ones above that copy draw and look, so
    // both arrays must live as long as it can be called.
    c.Add(prefix + "_thumb", 400, 300, prefix,
          [pieces, thumb, count](cairo_t* cr) { DrawThumb(cr, pieces, thumb, count); });
}

}  // namespace art::room
