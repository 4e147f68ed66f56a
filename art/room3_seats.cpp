// Room 3 bench at the foot of the bed and the armchair in front, turned to the middle.
#include <cmath>

#include "room3_pieces.h"
#include "room_kit.h"

namespace art::room3 {

using namespace art::room;

namespace {

// ---- benches: 420 x 160, the feet at y ~154 ------------------------------------------------

void MovingBoxes(cairo_t* cr) {
    const Rgb kraft = Hex(0xC9A06A);
    ContactShadow(cr, 210, 152, 170, 6, 0.32);
    // two boxes still not unpacked, one on its side
    for (int i = 0; i < 2; ++i) {
        // The first box works out as x 50, y 40, 150 by 112 and the second as x 220, y 58, 160 by
        // 94. Taking h as 152 - y puts both bottoms on the shadow's line, whatever the top.
        const double x = i ? 220 : 50, y = i ? 58 : 40, w = i ? 160 : 150, h = 152 - y;
        // The two numbers after the path repeat the shape's top and bottom, 40 and 152 for the
        // first box, so a shape that moves needs both places changed.
        Body(
            cr, [&](cairo_t* k) { cairo_rectangle(k, x, y, w, h); }, y, y + h, kraft, Darker(kraft, 0.12), 3);
        // Half the 24 px width is taken off the box's centre, so the strip stays in the middle: x
        // 113 to 137 on the first box.
        Flat(
            cr, [&](cairo_t* k) { cairo_rectangle(k, x + w / 2 - 12, y, 24, h); }, Hex(0xE8D8B0), 0.8);
        Flat(
            cr, [&](cairo_t* k) { cairo_rectangle(k, x + 16, y + 30, 50, 14); }, kWhite, 0.8);
        Line(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, x + 20, y + 37);
                cairo_line_to(k, x + 60, y + 37);
            },
            Hex(0x4A4440), 2);
    }
    // an open flap sticking up
    Body(
        cr,
        [](cairo_t* k) {
            // The flap's foot, from (50, 40) to (124, 40), lies on the top edge of the first box.
            // These are plain numbers, so they must follow by hand if that box moves.
            cairo_move_to(k, 50, 40);
            cairo_line_to(k, 30, 10);
            cairo_line_to(k, 110, 18);
            cairo_line_to(k, 124, 40);
            cairo_close_path(k);
        },
        10, 40, Lighter(kraft, 0.1), Darker(kraft, 0.1), 2.5);
}

void TurnedLegs(cairo_t* cr, Rgb wood) {
    for (double x : {40.0, 380.0}) {
        Leg(cr, x, 96, 152, 18, 12, wood);
        // The ring is centred at y 116 with a half height of 6, which gives the shading range 110
        // to 122. It comes after the leg so that it wraps the front of it.
        Body(
            cr, [x](cairo_t* k) { EllipsePath(k, x, 116, 12, 6); }, 110, 122, Lighter(wood, 0.25), wood, 2);
    }
}

void CoralBench(cairo_t* cr) {
    ContactShadow(cr, 210, 152, 186, 6, 0.33);
    // Parts are painted back to front with small overlaps: the legs start at 96 behind a rail that
    // reaches 104, and the cushion then hangs to 88 over the rail's top at 80. A changed order
    // would bare the joints.
    TurnedLegs(cr, kWarm.wood);
    Body(
        cr, [](cairo_t* k) { RoundedRectPath(k, 18, 80, 384, 24, 6); }, 80, 104, Lighter(kWarm.wood, 0.2),
        kWarm.wood, 3);
    Cushion(cr, 10, 26, 400, 62, 22, kWarm.main);
    for (int i = 0; i < 6; ++i) {
        // The buttons run from x 50 to 370 in steps of 64, so the row is centred on 210, the
        // middle of the 420 px sprite.
        const double x = 50 + i * 64;
        Knob(cr, x, 50, 4, Darker(kWarm.main, 0.3));
    }
    Stitches(
        cr, [](cairo_t* k) { RoundedRectPath(k, 20, 34, 380, 46, 16); }, Darker(kWarm.main, 0.2), 2);
}

void SlatBench(cairo_t* cr) {
    const Rgb wood = kFresh.wood;
    ContactShadow(cr, 210, 152, 186, 6, 0.3);
    // The legs start at y 60, inside the band the slats fill later, so their upper ends vanish
    // behind the seat.
    for (double x : {36.0, 384.0}) Leg(cr, x, 60, 152, 16, 12, wood);
    Body(
        cr, [](cairo_t* k) { RoundedRectPath(k, 30, 120, 360, 10, 4); }, 120, 130, Lighter(wood, 0.2), wood,
        2);
    for (int i = 0; i < 3; ++i) {
        // The slats begin at 50, 60 and 70 and are 10 high each, so they touch and form one seat
        // from 50 to 80.
        const double y = 50 + i * 10;
        Body(
            cr, [y](cairo_t* k) { RoundedRectPath(k, 10, y, 400, 10, 4); }, y, y + 10, Lighter(wood, 0.25),
            wood, 2);
    }
    // a folded sage blanket and a basket underneath
    Body(
        cr, [](cairo_t* k) { RoundedRectPath(k, 240, 26, 140, 30, 8); }, 26, 56, Lighter(kFresh.main, 0.15),
        kFresh.main, 2.5);
    Line(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 244, 40);
            cairo_line_to(k, 376, 40);
        },
        kFresh.second, 3);
    Body(
        cr, [](cairo_t* k) { Trapezoid(k, 150, 94, 150, 120, 104); }, 94, 150, Hex(0xE8C88A), Hex(0xB8884A),
        2.5);
    // All three weave lines must stay between the basket's top at 94 and its bottom at 150, since
    // nothing clips them to its shape.
    for (double y : {108.0, 124.0, 138.0})
        Line(
            cr,
            [y](cairo_t* k) {
                cairo_move_to(k, 96, y);
                cairo_line_to(k, 204, y);
            },
            Hex(0x8E6A3A), 1.5, 0.6);
}

void BlanketChest(cairo_t* cr) {
    const Rgb wood = kDusty.wood, brass = Hex(0xD9A441);
    ContactShadow(cr, 210, 152, 190, 6, 0.35);
    // The feet reach up to 134 but the chest goes down to 140, so the chest has to be painted
    // after them.
    for (double x : {30.0, 390.0}) Leg(cr, x, 134, 152, 18, 14, Darker(wood, 0.1));
    Body(
        cr, [](cairo_t* k) { cairo_rectangle(k, 14, 60, 392, 80); }, 60, 140, wood, Darker(wood, 0.25), 3);
    // The grain area is the chest front drawn in by 6 px on each side, which keeps the streaks off
    // the outline. The brass bands come later and cover its ends.
    Grain(cr, 20, 66, 380, 68, wood, 9);
    for (double x : {14.0, 392.0})
        Flat(
            cr, [x](cairo_t* k) { cairo_rectangle(k, x, 60, 14, 80); }, brass, 0.9);
    Body(
        cr, [](cairo_t* k) { RoundedRectPath(k, 196, 74, 28, 30, 4); }, 74, 104, Lighter(brass, 0.3), brass,
        2);
    // a long dusty blue cushion on the lid
    Cushion(cr, 8, 22, 404, 44, 16, Hex(0x7F9DC4));
    Pillow(cr, 340, 36, 70, 40, 0.1, kDusty.accent, true);
}

// ---- armchairs: 280 x 320, the feet at y ~314, turned toward the middle ----------------------

void TurnLeft(cairo_t* cr) {
    // The matrix gives x' = 0.9x + 14 and y' = y + 0.05x - 12. The middle, x 140, keeps its x,
    // while feet at (50, 314) and (230, 314) land at (59, 304.5) and (221, 313.5), so the right
    // side looks nearer. Upright lines stay upright.
    cairo_matrix_t m{0.9, 0.05, 0, 1, 14, -12};
    // This multiplies into the current transform, so each caller wraps it in cairo_save and
    // cairo_restore. The contact shadows are drawn before that save and therefore stay level.
    cairo_transform(cr, &m);
}

void SaggyChair(cairo_t* cr) {
    const Rgb c = Hex(0x9C8B7D);
    ContactShadow(cr, 140, 312, 120, 7, 0.32);
    cairo_save(cr);
    TurnLeft(cr);
    for (double x : {50.0, 230.0}) Leg(cr, x, 270, 314, 14, 10, Hex(0x6E5A48));
    Cushion(cr, 50, 40, 180, 180, 30, Darker(c, 0.05));
    Cushion(cr, 40, 190, 200, 80, 20, c);
    // The arms overlap the seat by 24 px at each end and come after it, so the seat seems to be
    // held between them.
    for (double x : {14.0, 216.0}) Cushion(cr, x, 140, 50, 140, 22, Darker(c, 0.1));
    // a crumpled grey blanket over one arm and stuffing from a split seam
    Body(
        cr,
        [](cairo_t* k) {
            // The blanket has to follow the arms, because it lies over the right one (x 216 to
            // 266) and hangs below its lower edge at 280.
            cairo_move_to(k, 200, 120);
            cairo_curve_to(k, 240, 110, 270, 130, 272, 150);
            cairo_line_to(k, 262, 290);
            cairo_curve_to(k, 240, 296, 216, 290, 204, 280);
            cairo_curve_to(k, 214, 220, 196, 170, 200, 120);
            cairo_close_path(k);
        },
        110, 296, Hex(0xB8B4AC), Hex(0x9A968E), 3);
    Body(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 80, 200);
            cairo_curve_to(k, 96, 186, 130, 188, 140, 202);
            cairo_curve_to(k, 120, 212, 94, 212, 80, 200);
            cairo_close_path(k);
        },
        186, 212, kWhite, Hex(0xE6E0D6), 2);
    cairo_restore(cr);
}

void ShellChair(cairo_t* cr) {
    const Rgb c = kWarm.main;
    ContactShadow(cr, 140, 312, 124, 8, 0.33);
    cairo_save(cr);
    TurnLeft(cr);
    for (double x : {60.0, 220.0}) Leg(cr, x, 262, 314, 14, 9, kWarm.wood);
    // scalloped shell back
    auto back = [](cairo_t* k) {
        cairo_move_to(k, 34, 220);
        cairo_line_to(k, 30, 110);
        // Five lobes of 44 px run from x 30 to 250. Their control heights are 40, 32, 24, 32 and
        // 40, so the middle one is tallest. The first four end in a notch at y 70, and the last
        // drops to 110 to mirror the start of the path.
        for (int i = 0; i < 5; ++i) {
            const double x0 = 30 + i * 44;
            const double top = 40 - (i == 2 ? 16 : (i == 1 || i == 3) ? 8 : 0);
            cairo_curve_to(k, x0, top, x0 + 44, top, x0 + 44, 110 - (i < 4 ? 40 : 0));
        }
        cairo_line_to(k, 246, 220);
        cairo_close_path(k);
    };
    Body(cr, back, 24, 220, Lighter(c, 0.2), Darker(c, 0.1), 3.5);
    for (int i = 1; i < 5; ++i)
        Line(
            cr,
            [i](cairo_t* k) {
                // The creases start 4 px under the notches at x 74, 118, 162 and 206 and close up
                // from 44 to 38 px apart on the way down. Their ends at y 200 disappear behind the
                // seat cushion, which starts at 196.
                cairo_move_to(k, 30 + i * 44, 74);
                cairo_line_to(k, 44 + i * 38, 200);
            },
            Darker(c, 0.25), 2.5, 0.7);
    Cushion(cr, 26, 196, 228, 66, 24, Lighter(c, 0.08));
    Pillow(cr, 140, 170, 90, 60, 0.05, kWarm.light, false);
    cairo_restore(cr);
}

void CaneChair(cairo_t* cr) {
    const Rgb wood = kFresh.wood;
    ContactShadow(cr, 140, 312, 120, 7, 0.3);
    cairo_save(cr);
    TurnLeft(cr);
    for (double x : {44.0, 236.0}) Leg(cr, x, 40, 314, 14, 10, wood);
    // cane back panel in an oak frame
    Body(
        cr, [](cairo_t* k) { RoundedRectPath(k, 50, 40, 180, 150, 16); }, 40, 190, Lighter(wood, 0.2), wood,
        3);
    // A clip can only shrink until a restore, so the weave gets its own save inside the one that
    // holds the turn.
    cairo_save(cr);
    RoundedRectPath(cr, 62, 52, 156, 126, 10);
    cairo_clip(cr);
    Flat(
        cr, [](cairo_t* k) { cairo_rectangle(k, 60, 50, 160, 130); }, Hex(0xF3E2C0));
    // Each step adds two crossing diagonals that shift 140 px sideways over 130 px of height. The
    // range runs far past the panel so that lines of both slants reach its corners; the clip trims
    // the rest.
    for (double x = 0; x < 420; x += 10) {
        cairo_move_to(cr, x, 50);
        cairo_line_to(cr, x - 140, 180);
        cairo_move_to(cr, x - 140, 50);
        cairo_line_to(cr, x, 180);
    }
    Source(cr, Hex(0xB89A68), 0.7);
    cairo_set_line_width(cr, 1.5);
    // One stroke for the whole lattice keeps the 0.7 opacity even; stroking line by line would
    // darken each crossing.
    cairo_stroke(cr);
    cairo_restore(cr);
    for (double x : {24.0, 256.0}) {
        Leg(cr, x, 170, 290, 10, 10, wood);
        Body(
            cr, [x](cairo_t* k) { RoundedRectPath(k, x - 18, 160, 36, 14, 7); }, 160, 174, Lighter(wood, 0.3),
            wood, 2.5);
    }
    Cushion(cr, 36, 196, 208, 54, 16, kFresh.main);
    Body(
        cr, [](cairo_t* k) { RoundedRectPath(k, 30, 246, 220, 16, 5); }, 246, 262, Lighter(wood, 0.2), wood,
        3);
    Pillow(cr, 140, 160, 80, 54, -0.05, kFresh.light, true);
    cairo_restore(cr);
}

void SlipperChair(cairo_t* cr) {
    const Rgb c = Hex(0x6C8CB8);
    ContactShadow(cr, 140, 312, 120, 8, 0.34);
    cairo_save(cr);
    TurnLeft(cr);
    for (double x : {56.0, 224.0}) Leg(cr, x, 270, 314, 12, 8, kDusty.wood);
    // tall curved back without arms
    auto back = [](cairo_t* k) {
        // The outline mirrors about x 140. It serves both as the body and as the clip for the
        // sheen, so the light cannot spill past the edge if the curve changes.
        cairo_move_to(k, 44, 220);
        cairo_curve_to(k, 30, 140, 40, 30, 140, 20);
        cairo_curve_to(k, 240, 30, 250, 140, 236, 220);
        cairo_close_path(k);
    };
    Body(cr, back, 20, 220, Lighter(c, 0.2), Darker(c, 0.12), 3.5);
    // velvet sheen down the middle
    cairo_save(cr);
    back(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, 100, 20, 60, 200);
    // The gradient runs sideways over the same x 100 to 160 as the rectangle and is fully clear at
    // both ends, so no hard edge shows.
    cairo_pattern_t* p = cairo_pattern_create_linear(100, 0, 160, 0);
    AddStop(p, 0, kWhite, 0.0);
    AddStop(p, 0.5, kWhite, 0.22);
    AddStop(p, 1, kWhite, 0.0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this only gives up ours.
    cairo_pattern_destroy(p);
    cairo_restore(cr);
    Cushion(cr, 30, 196, 220, 62, 22, Lighter(c, 0.06));
    Line(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 36, 252);
            cairo_curve_to(k, 100, 262, 180, 262, 244, 252);
        },
        kDusty.accent, 4);
    Pillow(cr, 150, 164, 86, 60, 0.08, kDusty.accent, false);
    cairo_restore(cr);
}

}  // namespace

void DrawBench(cairo_t* cr, int look) {
    // Look 0 has no case of its own: it takes the default, as does any number outside 1 to 3, so
    // something is always drawn.
    switch (look) {
        case 1:
            CoralBench(cr);
            break;
        case 2:
            SlatBench(cr);
            break;
        case 3:
            BlanketChest(cr);
            break;
        default:
            MovingBoxes(cr);
            break;
    }
}

void DrawArmchair(cairo_t* cr, int look) {
    switch (look) {
        case 1:
            ShellChair(cr);
            break;
        case 2:
            CaneChair(cr);
            break;
        case 3:
            SlipperChair(cr);
            break;
        default:
            SaggyChair(cr);
            break;
    }
}

}  // namespace art::room3
