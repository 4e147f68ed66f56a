// Room 1 window (with its curtains) and the pictures on the wall.
#include <cmath>
#include <numbers>

#include "room1_pieces.h"
#include "room_kit.h"
#include "room_paint.h"

namespace art::room1 {

using namespace art::room;

namespace {

// Paints the window with its curtains and the group of pictures beside it, in four looks each.
// DrawWindow and DrawFrames pick a scene by look number, and each scene stacks its parts in depth
// order. Three steps open a window: the view is painted inside a clip of the glass shape, Sash
// lays bars and frame over it, and sill, rod and fabric follow. For pictures, Picture builds the
// frame and then runs a callback that paints in a unit square, using small helpers such as Fill01,
// Hills, Sun and Leaf. Coordinates outside those callbacks are plain pixels.
constexpr double kPi = std::numbers::pi;

// Window frame with its glass bars; the view is drawn first through `glass`.
void Sash(cairo_t* cr, const PathFn& glass, double x, double y, double w, double h, int cols, int rows,
          Rgb wood, double bar) {
    // The glass shape is used twice: first as a clip, so that straight bars and the reflection end
    // neatly even under an arch, and later as the centre line of the frame. The view must be
    // painted beforehand, as nothing here fills the panes.
    cairo_save(cr);
    glass(cr);
    cairo_clip(cr);
    cairo_new_path(cr);
    // Bars stand at the inner divisions only, so a single column or row gives none. For two
    // columns over 220 px from x 70, the bar is centred on 180 and covers 176.5 to 183.5.
    for (int c = 1; c < cols; ++c) cairo_rectangle(cr, x + w * c / cols - bar / 2, y, bar, h);
    for (int r = 1; r < rows; ++r) cairo_rectangle(cr, x, y + h * r / rows - bar / 2, w, bar);
    FillVertical(cr, y, y + h, Lighter(wood, 0.15), Darker(wood, 0.1));
    Outline(cr, Darker(wood, 0.45), 1.5);
    cairo_new_path(cr);
    // a pale reflection across the panes
    cairo_move_to(cr, x + w * 0.1, y + h);
    cairo_line_to(cr, x + w * 0.35, y + h);
    cairo_line_to(cr, x + w * 0.75, y);
    cairo_line_to(cr, x + w * 0.5, y);
    cairo_close_path(cr);
    Source(cr, kWhite, 0.16);
    cairo_fill(cr);
    cairo_restore(cr);
    // Built again with the clip lifted, because the frame straddles the glass edge and its outer
    // half would otherwise be cut away.
    glass(cr);
    Source(cr, wood);
    cairo_set_line_width(cr, bar * 2.2);
    cairo_stroke_preserve(cr);
    // The dark stroke is 5 px wider than the wood stroke that follows, so 2.5 px of it stays
    // visible on both sides of the frame. Reversing the two would bury the wood.
    cairo_set_line_width(cr, bar * 2.2 + 5);
    Source(cr, kOutline);
    cairo_stroke_preserve(cr);
    Source(cr, wood);
    cairo_set_line_width(cr, bar * 2.2);
    cairo_stroke(cr);
}

// A curtain panel gathered at `tieY`, hanging from x0..x1 at the top; `inner` is its glass side.
void Drape(cairo_t* cr, double x0, double x1, double top, double bottom, double tieY, double pinch, Rgb c,
           bool leftSide) {
    // Everything below is written in terms of the glass side and the wall side, so one formula
    // serves both curtains. For the left coral curtain the inner edge is 112 and pinching by 36
    // moves it to 76; for the right one it goes from 248 to 284.
    const double inner = leftSide ? x1 : x0, outer = leftSide ? x0 : x1;
    const double in2 = leftSide ? inner - pinch : inner + pinch;
    auto shape = [&](cairo_t* k) {
        cairo_move_to(k, outer, top);
        cairo_line_to(k, inner, top);
        // The control points just above and just below the tie share its x, so the edge runs
        // straight down through the gathered spot without a kink. Below it the cloth swells 15%
        // past the inner edge, then comes back to it at the hem.
        cairo_curve_to(k, inner, tieY * 0.6 + top * 0.4, in2, tieY - 20, in2, tieY);
        cairo_curve_to(k, in2, tieY + 30, inner + (inner - outer) * 0.15, bottom - 30, inner, bottom);
        cairo_line_to(k, outer, bottom);
        cairo_close_path(k);
    };
    SoftShadow(cr, shape, 6, leftSide ? 3 : -3, 3, kBlack, 0.25);
    Body(cr, shape, top, bottom, Lighter(c, 0.15), Darker(c, 0.1), 3);
    // folds
    for (int i = 1; i < 4; ++i) {
        // Folds sit at quarters of the full width at top and bottom, and at quarters of the
        // pinched width at the tie. On the left coral curtain the middle fold goes from x 60 to 42
        // and out again.
        const double t = i / 4.0;
        const double fx = outer + (inner - outer) * t;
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

// Draws the bar first and the two knobs after it, so they cover its rounded ends. Each knob's
// highlight is moved up and left by 0.3 of its radius, which makes it look round.
void Rod(cairo_t* cr, double x0, double x1, double y, Rgb c, double knob) {
    Body(
        cr, [&](cairo_t* k) { RoundedRectPath(k, x0, y - 4, x1 - x0, 8, 4); }, y - 4, y + 4, Lighter(c, 0.3),
        c, 2.5);
    for (double x : {x0, x1}) {
        cairo_new_path(cr);
        CirclePath(cr, x, y, knob);
        FillRadial(cr, x - knob * 0.3, y - knob * 0.3, knob * 1.3, Lighter(c, 0.5), c);
        Outline(cr, kOutline, 2.5);
        cairo_new_path(cr);
    }
}

void WornWindow(cairo_t* cr) {
    const Rgb paint = Hex(0xA9B2A6);
    auto glass = [](cairo_t* k) { cairo_rectangle(k, 70, 60, 220, 320); };
    cairo_save(cr);
    glass(cr);
    cairo_clip(cr);
    View(cr, 70, 60, 220, 320, Hex(0xA9B4BF), Hex(0xD4D6D2), false);
    // grime gathered in the corners
    cairo_rectangle(cr, 70, 60, 220, 320);
    // Centred on the glass, the dirt is absent within 80 px and thickens outward: alpha is about
    // 0.11 at the middle of the sides and 0.41 in the corners. It is painted while the clip still
    // holds, so it stays on the panes.
    cairo_pattern_t* g = cairo_pattern_create_radial(180, 220, 80, 180, 220, 220);
    AddStop(g, 0, Hex(0x8C8170), 0.0);
    AddStop(g, 1, Hex(0x8C8170), 0.5);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    cairo_restore(cr);
    Sash(cr, glass, 70, 60, 220, 320, 2, 3, paint, 7);
    // the cracked pane, taped over
    Line(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 190, 170);
            cairo_line_to(k, 222, 196);
            cairo_line_to(k, 214, 222);
            cairo_move_to(k, 222, 196);
            cairo_line_to(k, 262, 186);
            cairo_move_to(k, 222, 196);
            cairo_line_to(k, 250, 232);
        },
        kWhite, 1.6, 0.9);
    // Two strips cross at (224, 200), close to where the crack branches at (222, 196). The
    // transform is saved and restored for each, otherwise the second strip would start from the
    // first one's angle.
    for (double a : {0.6, -0.6}) {
        cairo_save(cr);
        cairo_translate(cr, 224, 200);
        cairo_rotate(cr, a);
        Body(
            cr, [](cairo_t* k) { cairo_rectangle(k, -40, -7, 80, 14); }, -7, 7, Hex(0xE9D7A6), Hex(0xD8C089),
            1.5);
        cairo_restore(cr);
    }
    // peeling paint on the frame
    Scatter rnd(4);
    for (int i = 0; i < 10; ++i) {
        // Even turns put a chip on the left side of the frame. Odd turns go to the top for 1, 5
        // and 9 and to the bottom for 3 and 7. The positions follow the frame's 15.4 px band,
        // which is centred on the glass edge.
        const bool side = i % 2 == 0;
        const double px = side ? rnd.Range(62, 78) : rnd.Range(80, 280);
        const double py = side ? rnd.Range(70, 370) : (i % 4 == 1 ? 56 : 382);
        EllipsePath(cr, px, py, rnd.Range(3, 6), rnd.Range(2, 4));
        Source(cr, Hex(0x7E6A56));
        cairo_fill(cr);
    }
    Sill(cr, 50, 384, 260, Hex(0x9A9284));
    // a bare rod hung crooked
    cairo_save(cr);
    cairo_translate(cr, 180, 34);
    // A turn of 0.04 radians around the middle of the rod drops its right end by about 6 px and
    // lifts the left end as much.
    cairo_rotate(cr, 0.04);
    Rod(cr, -150, 150, 0, Hex(0x8D8780), 6);
    cairo_restore(cr);
}

void CoralWindow(cairo_t* cr) {
    auto glass = [](cairo_t* k) { cairo_rectangle(k, 80, 62, 200, 312); };
    cairo_save(cr);
    glass(cr);
    cairo_clip(cr);
    View(cr, 80, 62, 200, 312, Hex(0x7EC6F2), Hex(0xE4F4FF), true);
    cairo_restore(cr);
    Sash(cr, glass, 80, 62, 200, 312, 2, 2, kWarm.light, 7);
    Sill(cr, 58, 378, 244, Hex(0xFFF6E8));
    // Rod, curtains, ties and valance go on in this order, each over the last. The ties are
    // centred at x 68 and 292, across the pinched edges at 76 and 284.
    Rod(cr, 14, 346, 30, kWarm.wood, 8);
    Drape(cr, 8, 112, 30, 432, 280, 36, kWarm.main, true);
    Drape(cr, 248, 352, 30, 432, 280, 36, kWarm.main, false);
    for (double x : {68.0, 292.0}) {
        cairo_save(cr);
        cairo_translate(cr, x, 282);
        Body(
            cr, [](cairo_t* k) { RoundedRectPath(k, -26, -7, 52, 14, 7); }, -7, 7, Lighter(kWarm.accent, 0.3),
            kWarm.accent, 2.5);
        cairo_restore(cr);
    }
    // scalloped valance across the top
    auto valance = [](cairo_t* k) {
        // The top edge runs from 6 to 354 at y 22, which is just as far as the rod and its 8 px
        // knobs reach, so the valance hides them.
        cairo_move_to(k, 6, 22);
        cairo_line_to(k, 354, 22);
        cairo_line_to(k, 354, 60);
        // Counts down because the path is already at the right-hand corner. Seven scallops of 49.7
        // bring it back to x 6. The control points at 78 pull each one down to about 73.5, not to
        // 78 itself.
        for (int i = 6; i >= 0; --i) {
            const double x0 = 6 + i * 49.7;
            cairo_curve_to(k, x0 + 40, 78, x0 + 10, 78, x0, 60);
        }
        cairo_close_path(k);
    };
    SoftShadow(cr, valance, 6, 0, 4, kBlack, 0.25);
    Body(cr, valance, 22, 76, Lighter(kWarm.accent, 0.25), kWarm.accent, 3);
    Stitches(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 10, 32);
            cairo_line_to(k, 350, 32);
        },
        kWarm.light, 2);
}

// Traces the left side up, the half circle over the top and the right side down. Since y grows
// downward in cairo, going from pi to 2 pi passes over the top, at 150 - 96 = 54. The box given to
// View and Sash, 84, 54, 192 by 326, has to match this shape.
void ArchedGlass(cairo_t* k) {
    cairo_move_to(k, 84, 380);
    cairo_line_to(k, 84, 150);
    cairo_arc(k, 180, 150, 96, kPi, 2 * kPi);
    cairo_line_to(k, 276, 380);
    cairo_close_path(k);
}

void SmallPot(cairo_t* cr, double x, double y) {
    for (int i = 0; i < 5; ++i) {
        // The quarter turn subtracted here is added back in the rotation, so the leaves lean by
        // -0.9, -0.45, 0, 0.45 and 0.9 radians from upright.
        const double a = -kPi / 2 + (i - 2) * 0.45;
        cairo_save(cr);
        cairo_translate(cr, x, y - 20);
        cairo_rotate(cr, a + kPi / 2);
        EllipsePath(cr, 0, -16, 6, 16);
        // Restoring before the fill leaves the leaf tilted but keeps the gradient vertical on
        // screen, so all five leaves are lit from the same direction. The pot is drawn afterwards
        // and hides where they meet.
        cairo_restore(cr);
        FillVertical(cr, y - 56, y - 16, Hex(0x9FD08A), Hex(0x5E9E5A));
        Outline(cr, kOutline, 2);
        cairo_new_path(cr);
    }
    Body(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, x - 18, y - 24);
            cairo_line_to(k, x + 18, y - 24);
            cairo_line_to(k, x + 13, y);
            cairo_line_to(k, x - 13, y);
            cairo_close_path(k);
        },
        y - 24, y, kWhite, Hex(0xDCD8CC), 2.5);
}

void ArchedWindow(cairo_t* cr) {
    cairo_save(cr);
    ArchedGlass(cr);
    cairo_clip(cr);
    View(cr, 84, 54, 192, 326, Hex(0x8FD0F0), Hex(0xEAF8F4), true);
    cairo_restore(cr);
    Sash(cr, ArchedGlass, 84, 54, 192, 326, 2, 3, kFresh.wood, 6);
    Sill(cr, 64, 382, 232, kFresh.wood);
    // Comes after the sill so that it stands in front of it; its base at y 384 is just below the
    // sill's top at 382.
    SmallPot(cr, 240, 384);
    Rod(cr, 20, 340, 40, kFresh.wood, 7);
    // sheer panels, pale enough to see the frame through
    for (int side = 0; side < 2; ++side) {
        // The panels start at 14 and 262 and are 84 wide, which puts both inner edges 82 px from
        // the window's centre at x 180.
        const double x0 = side == 0 ? 14 : 262;
        auto panel = [&](cairo_t* k) {
            cairo_move_to(k, x0, 40);
            cairo_line_to(k, x0 + 84, 40);
            cairo_curve_to(k, x0 + 80, 200, x0 + 90, 330, x0 + 86, 436);
            cairo_line_to(k, x0 - 2, 436);
            cairo_close_path(k);
        };
        cairo_new_path(cr);
        panel(cr);
        // At an alpha of 0.82 the frame shines through, so the sash and sill must already be
        // painted.
        FillVertical(cr, 40, 436, kFresh.second, Lighter(kFresh.main, 0.3), 0.82);
        Outline(cr, kOutline, 2.5);
        cairo_new_path(cr);
        for (int i = 1; i < 4; ++i)
            Line(
                cr,
                [&](cairo_t* k) {
                    // Folds stand 21 px apart, a quarter of the panel's width, and sway 4 px to
                    // either side like the cloth itself.
                    cairo_move_to(k, x0 + i * 21, 44);
                    cairo_curve_to(k, x0 + i * 21 - 4, 200, x0 + i * 21 + 4, 320, x0 + i * 21, 432);
                },
                kFresh.main, 2, 0.7);
    }
}

void BlueWindow(cairo_t* cr) {
    auto glass = [](cairo_t* k) { cairo_rectangle(k, 86, 60, 188, 318); };
    cairo_save(cr);
    glass(cr);
    cairo_clip(cr);
    View(cr, 86, 60, 188, 318, Hex(0x9BB7E6), Hex(0xFFE0C2), true);
    cairo_restore(cr);
    Sash(cr, glass, 86, 60, 188, 318, 1, 2, kDusty.wood, 7);
    // roman blind pulled a third of the way down
    for (int i = 3; i >= 0; --i) {
        // Goes from the lowest fold up, so each fold hangs over the one beneath it. The curved hem
        // dips to y + 32, which is where the shading of the fold ends too. The lowest one starts
        // at 134 and so reaches 166.
        const double y = 56 + i * 26;
        Body(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, 80, y);
                cairo_line_to(k, 280, y);
                cairo_line_to(k, 280, y + 26);
                cairo_curve_to(k, 230, y + 34, 130, y + 34, 80, y + 26);
                cairo_close_path(k);
            },
            y, y + 32, Lighter(kDusty.accent, 0.25), Darker(kDusty.accent, 0.05), 2.5);
    }
    Sill(cr, 66, 380, 228, kDusty.wood);
    Rod(cr, 16, 344, 30, kDusty.wood, 8);
    for (int side = 0; side < 2; ++side) {
        const double x0 = side == 0 ? 10 : 264;
        auto panel = [&](cairo_t* k) {
            cairo_move_to(k, x0, 30);
            cairo_line_to(k, x0 + 86, 30);
            cairo_line_to(k, x0 + 86 + (side == 0 ? 4 : -4), 434);
            cairo_line_to(k, x0 + (side == 0 ? -4 : 4), 434);
            cairo_close_path(k);
        };
        SoftShadow(cr, panel, 6, 0, 3, kBlack, 0.25);
        Body(cr, panel, 30, 434, Lighter(kDusty.main, 0.1), Darker(kDusty.main, 0.12), 3);
        // deep pleats catch the light in bands
        for (int i = 0; i < 4; ++i) {
            // Each pleat is an 8 px strip that is clear at both sides and brightest in the middle,
            // so no hard edge shows. The strips go over the finished panel and would vanish if
            // drawn before it.
            const double fx = x0 + 10 + i * 21;
            cairo_rectangle(cr, fx, 34, 8, 400);
            cairo_pattern_t* p = cairo_pattern_create_linear(fx, 0, fx + 8, 0);
            AddStop(p, 0, kWhite, 0.0);
            AddStop(p, 0.5, kWhite, 0.25);
            AddStop(p, 1, kWhite, 0.0);
            cairo_set_source(cr, p);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
        }
        for (int i = 0; i < 5; ++i) {
            // Five rings, 18 px apart, centred on the rod's height of 30. They come last, so they
            // sit in front of both rod and cloth.
            CirclePath(cr, x0 + 8 + i * 18, 30, 4.5);
            Source(cr, kDusty.accent);
            cairo_fill_preserve(cr);
            Outline(cr, kOutline, 1.5);
            cairo_new_path(cr);
        }
    }
}

// Picture frame with optional mat; `art` paints inside the opening.
void Picture(cairo_t* cr, double x, double y, double w, double h, double rim, Rgb wood, bool mat,
             const PathFn& art) {
    // Builds the picture outward from the wall: shadow, wooden slab, mat or dark backing, the art
    // in its clip, a thin line around the opening, then a gloss over everything.
    SoftShadow(
        cr, [&](cairo_t* k) { cairo_rectangle(k, x, y, w, h); }, 6, 3, 5, kBlack, 0.35);
    Body(
        cr, [&](cairo_t* k) { cairo_rectangle(k, x, y, w, h); }, y, y + h, Lighter(wood, 0.25),
        Darker(wood, 0.1), 2.5);
    // The opening starts at the rim without a mat and at 1.9 times the rim with one. A rim of 9
    // gives 17.1, so 8.1 px of white shows around the art.
    const double m = mat ? rim * 1.9 : rim;
    cairo_rectangle(cr, x + rim, y + rim, w - 2 * rim, h - 2 * rim);
    Source(cr, mat ? kWhite : Darker(wood, 0.3));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_rectangle(cr, x + m, y + m, w - 2 * m, h - 2 * m);
    cairo_clip(cr);
    cairo_translate(cr, x + m, y + m);
    // Stretches a unit square over the opening, so w and h must be larger than twice m; a scale of
    // zero puts a cairo context into an error state. Circles stretch as well: in a 93.8 by 115.8
    // opening, a radius of 0.16 becomes about 15 by 18.5.
    cairo_scale(cr, w - 2 * m, h - 2 * m);
    // The callback must not leave an unfinished path, because cairo_restore does not remove it and
    // the line around the opening would then trace it too.
    art(cr);  // drawn in a unit square
    cairo_restore(cr);
    cairo_rectangle(cr, x + m, y + m, w - 2 * m, h - 2 * m);
    Source(cr, kOutline, 0.6);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    GlossCap(cr, x + w * 0.35, y + h * 0.25, w * 0.3, h * 0.18, 0.18);
}

// Backdrop for a picture, and the first thing its callback paints, because it covers the whole
// unit square.
void Fill01(cairo_t* cr, Rgb top, Rgb bottom) {
    cairo_rectangle(cr, 0, 0, 1, 1);
    FillVertical(cr, 0, 1, top, bottom);
    cairo_new_path(cr);
}

// The ridge begins at `level` on the left and ends 0.15 higher on the right, with the ground
// filled down to the bottom. A larger level lies lower in the picture, so nearer hills need a
// larger one and must be drawn later.
void Hills(cairo_t* cr, double level, Rgb c) {
    cairo_move_to(cr, 0, level);
    cairo_curve_to(cr, 0.3, level - 0.25, 0.55, level + 0.1, 1, level - 0.15);
    cairo_line_to(cr, 1, 1);
    cairo_line_to(cr, 0, 1);
    cairo_close_path(cr);
    Source(cr, c);
    cairo_fill(cr);
}

void Sun(cairo_t* cr, double x, double y, double r, Rgb c) {
    CirclePath(cr, x, y, r);
    Source(cr, c);
    cairo_fill(cr);
}

// The leaf grows from its base at (x, y) towards `angle`, where 0 points right and -pi/2 points
// up. It takes its size from `len`, so it works both in the unit square and in page pixels, as the
// round botanical frame does.
void Leaf(cairo_t* cr, double x, double y, double len, double angle, Rgb c) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    cairo_move_to(cr, 0, 0);
    cairo_curve_to(cr, len * 0.3, -len * 0.35, len * 0.75, -len * 0.3, len, 0);
    cairo_curve_to(cr, len * 0.75, len * 0.3, len * 0.3, len * 0.35, 0, 0);
    cairo_restore(cr);
    Source(cr, c);
    cairo_fill(cr);
}

void EmptyFrame(cairo_t* cr) {
    // where a bigger picture once hung, the wall stayed cleaner
    SoftShadow(
        cr, [](cairo_t* k) { RoundedRectPath(k, 74, 44, 162, 122, 4); }, 6, 0, 0, kWhite, 0.2);
    // The cord's lower ends at y 84 and 90 lie behind the top rim of the tilted frame, so the
    // frame has to be painted after it.
    Line(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 118, 84);
            cairo_line_to(k, 150, 30);
            cairo_line_to(k, 190, 90);
        },
        Hex(0x6E5F50), 2);
    CirclePath(cr, 150, 30, 4);
    Source(cr, Hex(0x5A5048));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, 152, 124);
    cairo_rotate(cr, 0.14);
    const Rgb wood = Hex(0x9C8770);
    // Under cairo's default winding rule the outer rectangle counts +1 and the reversed inner one
    // -1, so the opening sums to 0 and stays unpainted. With a positive width it would add up to 2
    // and be filled. The rim is 14 px thick on each side.
    auto rim = [](cairo_t* k) {
        cairo_rectangle(k, -62, -46, 124, 92);
        cairo_rectangle(k, 48, -32, -96, 64);  // wound the other way: the middle stays open
    };
    SoftShadow(cr, rim, 6, 3, 5, kBlack, 0.3);
    Body(cr, rim, -46, 46, Lighter(wood, 0.2), Darker(wood, 0.15), 2.5);
    // a corner joint has come apart
    Line(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 50, 40);
            cairo_line_to(k, 60, 32);
        },
        Hex(0x5A4636), 2.5);
    cairo_restore(cr);
}

void WarmTrio(cairo_t* cr) {
    const Rgb wood = kWarm.wood;
    // The large picture is 12 px from its neighbours: the left one ends at 74, and the nearest on
    // the right starts at 226.
    Picture(cr, 86, 34, 128, 150, 9, wood, true, [](cairo_t* k) {
        Fill01(k, Hex(0xFFD7A0), Hex(0xFFF1DC));
        Sun(k, 0.62, 0.4, 0.16, kWarm.main);
        Hills(k, 0.72, Hex(0xE8A94F));
        Hills(k, 0.9, Darker(kWarm.main, 0.1));
    });
    Picture(cr, 16, 70, 58, 76, 7, wood, false, [](cairo_t* k) {
        Fill01(k, kWarm.light, Hex(0xF8E2C2));
        // The stem rises from 0.95 by 0.7 to a tip at 0.25, and the bloom drawn last at 0.28
        // covers that tip. The side leaves lean a little under half a radian to either side of
        // upright.
        Leaf(k, 0.5, 0.95, 0.7, -kPi / 2, Hex(0x8DBB7A));
        for (double a : {-2.0, -1.1}) Leaf(k, 0.5, 0.7, 0.35, a, Hex(0x8DBB7A));
        Sun(k, 0.5, 0.28, 0.16, kWarm.main);
    });
    Picture(cr, 226, 64, 60, 60, 7, wood, false, [](cairo_t* k) {
        Fill01(k, Hex(0xF6C77D), Hex(0xEDA857));
        Sun(k, 0.5, 0.5, 0.28, kWarm.light);
        Sun(k, 0.5, 0.5, 0.14, kWarm.main);
    });
    Picture(cr, 232, 134, 48, 48, 6, wood, false, [](cairo_t* k) {
        Fill01(k, kWarm.main, Darker(kWarm.main, 0.1));
        HeartPath(k, 0.5, 0.55, 0.7);
        Source(k, kWarm.light);
        cairo_fill(k);
    });
}

void BotanicalPair(cairo_t* cr) {
    const Rgb wood = kFresh.wood;
    Picture(cr, 36, 30, 120, 160, 7, wood, true, [](cairo_t* k) {
        Fill01(k, Hex(0xF7F5EC), Hex(0xEDEBDF));
        Line(
            k,
            [](cairo_t* c) {
                cairo_move_to(c, 0.5, 1);
                // The width of 0.02 is also in unit-square terms and comes out at just under 2 px
                // across this opening.
                cairo_curve_to(c, 0.5, 0.6, 0.45, 0.3, 0.5, 0.05);
            },
            Hex(0x5E8E6A), 0.02);
        for (int i = 0; i < 6; ++i) {
            const double y = 0.2 + i * 0.13;
            // The two quarter turns cancel, which leaves -0.6: up and to the right. The partner at
            // pi + 0.6 is its mirror image, up and to the left. Pairs get shorter down the stem,
            // from 0.34 to 0.24.
            Leaf(k, 0.49, y, 0.34 - i * 0.02, -0.6 - kPi / 2 + kPi / 2, kFresh.main);
            Leaf(k, 0.51, y, 0.34 - i * 0.02, kPi + 0.6, Darker(kFresh.main, 0.12));
        }
    });
    // a round frame beside it
    SoftShadow(
        cr, [](cairo_t* k) { CirclePath(k, 224, 100, 56); }, 6, 3, 5, kBlack, 0.35);
    cairo_new_path(cr);
    CirclePath(cr, 224, 100, 56);
    FillRadial(cr, 210, 86, 70, Lighter(wood, 0.3), Darker(wood, 0.1));
    Outline(cr, kOutline, 2.5);
    cairo_new_path(cr);
    CirclePath(cr, 224, 100, 47);
    FillVertical(cr, 53, 147, kFresh.second, Lighter(kFresh.second, 0.4));
    Outline(cr, kOutline, 1.5, 0.6);
    cairo_new_path(cr);
    cairo_save(cr);
    // The leaves spring from y 150, just below the disc's lower edge at 147, so the clip hides
    // their common root and they seem to grow out of the frame.
    CirclePath(cr, 224, 100, 47);
    cairo_clip(cr);
    for (int i = 0; i < 5; ++i)
        Leaf(cr, 224, 150, 62, -kPi / 2 + (i - 2) * 0.42, i % 2 ? kFresh.main : Hex(0x6FA582));
    cairo_restore(cr);
    GlossCap(cr, 210, 78, 26, 14, 0.2);
}

void GalleryWall(cairo_t* cr) {
    const Rgb wood = kDusty.wood;
    // The four frames form a staggered block with 12 px between neighbours in each row and between
    // upper and lower ones. Resizing one means moving the others to keep the gaps even.
    Picture(cr, 30, 22, 110, 90, 7, wood, true, [](cairo_t* k) {
        Fill01(k, Hex(0xF3E9D6), Hex(0xEADCC2));
        Sun(k, 0.42, 0.48, 0.3, kDusty.accent);
        Sun(k, 0.68, 0.6, 0.18, kDusty.main);
    });
    Picture(cr, 152, 14, 118, 106, 7, wood, false, [](cairo_t* k) {
        Fill01(k, Hex(0xC9D8EE), Hex(0xF3E2CC));
        cairo_move_to(k, 0, 0.85);
        cairo_line_to(k, 0.35, 0.35);
        cairo_line_to(k, 0.55, 0.6);
        cairo_line_to(k, 0.75, 0.4);
        cairo_line_to(k, 1, 0.8);
        cairo_line_to(k, 1, 1);
        cairo_line_to(k, 0, 1);
        cairo_close_path(k);
        Source(k, kDusty.main);
        cairo_fill(k);
        Sun(k, 0.8, 0.2, 0.09, kDusty.accent);
    });
    Picture(cr, 48, 124, 76, 84, 6, wood, false, [](cairo_t* k) {
        Fill01(k, Hex(0x3F5A86), Hex(0x5C78A6));
        // Hull and sail are two closed outlines in one path, filled together in a single colour.
        cairo_move_to(k, 0.2, 0.7);
        cairo_line_to(k, 0.8, 0.7);
        cairo_line_to(k, 0.7, 0.82);
        cairo_line_to(k, 0.3, 0.82);
        cairo_close_path(k);
        cairo_move_to(k, 0.52, 0.2);
        cairo_line_to(k, 0.52, 0.66);
        cairo_line_to(k, 0.24, 0.66);
        cairo_close_path(k);
        Source(k, Hex(0xF3E9D6));
        cairo_fill(k);
    });
    Picture(cr, 136, 132, 134, 76, 7, wood, true, [](cairo_t* k) {
        Fill01(k, kDusty.light, Hex(0xDCE5F0));
        for (int i = 0; i < 3; ++i) {
            // Bars begin at 0.12, 0.40 and 0.68 and are 0.2 wide, so both margins are 0.12. The
            // middle one sits 0.15 lower and takes the accent colour.
            RoundedRectPath(k, 0.12 + i * 0.28, 0.25 + (i % 2) * 0.15, 0.2, 0.5, 0.05);
            Source(k, i == 1 ? kDusty.accent : kDusty.main);
            cairo_fill(k);
        }
    });
}

}  // namespace

// Any look other than 1 to 3, including 0 and negative numbers, gives the worn window. The scenes
// share no state, so a new one needs just a painter and a case here.
void DrawWindow(cairo_t* cr, int look) {
    switch (look) {
        case 1:
            CoralWindow(cr);
            break;
        case 2:
            ArchedWindow(cr);
            break;
        case 3:
            BlueWindow(cr);
            break;
        default:
            WornWindow(cr);
            break;
    }
}

// Uses the same numbering and fallback as DrawWindow; passing both the same look keeps their
// colours in step, since cases 1, 2 and 3 draw on the same palettes in both.
void DrawFrames(cairo_t* cr, int look) {
    switch (look) {
        case 1:
            WarmTrio(cr);
            break;
        case 2:
            BotanicalPair(cr);
            break;
        case 3:
            GalleryWall(cr);
            break;
        default:
            EmptyFrame(cr);
            break;
    }
}

}  // namespace art::room1
