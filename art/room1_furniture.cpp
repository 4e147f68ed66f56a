// Room 1 sofa and coffee table. Floor-standing pieces carry their own contact shadow;
// the sofa's back rests against the wall.
#include <cmath>
#include <numbers>

#include "room1_pieces.h"
#include "room_kit.h"
#include "room_paint.h"

namespace art::room1 {

using namespace art::room;

namespace {

// Paints a sofa or a coffee table with cairo, in one of four looks picked by the switches at the
// end. Each look is a fixed list of calls in pixels, y growing downward: sofas on a 640x340 canvas
// centred on x 320, tables on 400x170 centred on x 200. Later calls cover earlier ones, so the
// order of calls is the depth order, from the floor shadow to the things lying on top. The
// functions share only the cairo context, where a clip or transform left behind would distort the
// next shape.
constexpr double kPi = std::numbers::pi;

// ---- sofas --------------------------------------------------------------------------

void WornSofa(cairo_t* cr) {
    const Rgb c = Hex(0x9C8B7D), dark = Darker(c, 0.15);
    ContactShadow(cr, 320, 326, 300, 12, 0.35);
    // one leg is gone; a stack of old books holds that corner up
    Leg(cr, 80, 296, 330, 16, 12, Hex(0x6E5A48));
    const Rgb books[3] = {Hex(0xA89A7A), Hex(0x7E8A84), Hex(0x8A6A5A)};
    // The books step down by 12, their own height, so they touch without overlapping, and each is
    // 6 wider than the one above. The middle one is pushed 6 to the right: x comes out as 526, 528
    // and 518.
    for (int i = 0; i < 3; ++i)
        Cushion(cr, 526 - i * 4 + (i == 1 ? 6 : 0), 298 + i * 12, 66 + i * 6, 12, 2, books[i], 2);
    Cushion(cr, 60, 60, 520, 170, 22, dark);
    // slumped back cushions, one leaning
    cairo_save(cr);
    // Moving the origin before rotating turns the cushion about (200, 140) instead of the canvas
    // corner, so its rectangle is given relative to that point. With y pointing down, -0.05
    // radians tips it about 3 degrees anticlockwise; the next cushion leans the other way.
    cairo_translate(cr, 200, 140);
    cairo_rotate(cr, -0.05);
    Cushion(cr, -126, -66, 240, 124, 24, c);
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, 440, 146);
    cairo_rotate(cr, 0.08);
    Cushion(cr, -118, -62, 236, 118, 24, Darker(c, 0.04));
    cairo_restore(cr);
    // sagging seat: the cushion dips in the middle
    auto seat = [](cairo_t* k) {
        cairo_move_to(k, 88, 206);
        // The end points lie at y 206 and the control points at 226, which puts the lowest point
        // of this edge at y 221 in the middle, a dip of 15.
        cairo_curve_to(k, 240, 226, 400, 226, 552, 206);
        cairo_curve_to(k, 566, 220, 566, 262, 552, 276);
        cairo_line_to(k, 88, 276);
        cairo_curve_to(k, 74, 262, 74, 220, 88, 206);
        cairo_close_path(k);
    };
    Body(cr, seat, 206, 276, Lighter(c, 0.2), c, 3.5);
    Cushion(cr, 70, 262, 500, 44, 10, dark);
    // The arms cover x 22 to 108 and 532 to 618, mirrored about 320. They must follow the seat,
    // because they hide its ends at 88 and 552.
    for (int side = 0; side < 2; ++side) Cushion(cr, side == 0 ? 22 : 532, 132, 86, 172, 26, Darker(c, 0.08));
    // a square patch stitched on, and a tear with the stuffing showing
    cairo_save(cr);
    cairo_translate(cr, 150, 110);
    cairo_rotate(cr, -0.12);
    Body(
        cr, [](cairo_t* k) { cairo_rectangle(k, -30, -26, 60, 52); }, -26, 26, Hex(0xB9A27A), Hex(0xA88E66),
        2.5);
    Stitches(
        cr, [](cairo_t* k) { cairo_rectangle(k, -25, -21, 50, 42); }, Hex(0x5E4B3E), 1.6);
    cairo_restore(cr);
    Body(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 420, 234);
            cairo_curve_to(k, 440, 222, 470, 226, 480, 240);
            cairo_curve_to(k, 466, 252, 436, 250, 420, 234);
            cairo_close_path(k);
        },
        222, 252, kWhite, Hex(0xE6E0D6), 2);
    Body(
        cr, [](cairo_t* k) { cairo_rectangle(k, 548, 176, 40, 40); }, 176, 216, Hex(0x8C98A0), Hex(0x77838C),
        2.5);
    Stitches(
        cr, [](cairo_t* k) { cairo_rectangle(k, 553, 181, 30, 30); }, Hex(0xD8D0C4), 1.6);
}

// Builds an arm from an upright block and an oval cap that reaches 6 past it on both sides, so x
// 20 and w 92 give a cap from 14 to 118. The spiral is the same for both arms, not mirrored.
void RolledArm(cairo_t* cr, double x, double w, Rgb c) {
    Cushion(cr, x, 150, w, 150, 20, Darker(c, 0.06));
    cairo_new_path(cr);
    EllipsePath(cr, x + w / 2, 152, w / 2 + 6, 30);
    FillVertical(cr, 122, 182, Lighter(c, 0.3), c);
    Outline(cr, kOutline, 3.5);
    cairo_new_path(cr);
    // the roll's spiral end
    cairo_new_sub_path(cr);
    // cairo_arc joins an existing current point to its start with a straight line, so the path has
    // to be empty here. Stopping at 1.7 pi leaves 54 degrees open at the upper right.
    cairo_arc(cr, x + w / 2, 152, 14, 0, 1.7 * kPi);
    Source(cr, Darker(c, 0.25), 0.7);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
}

void CoralSofa(cairo_t* cr) {
    const Rgb c = kWarm.main;
    ContactShadow(cr, 320, 326, 300, 12, 0.35);
    for (double x : {70.0, 570.0}) {
        cairo_new_path(cr);
        EllipsePath(cr, x, 316, 13, 14);
        FillVertical(cr, 302, 330, Lighter(kWarm.wood, 0.2), Darker(kWarm.wood, 0.2));
        Outline(cr, kOutline, 3);
        cairo_new_path(cr);
    }
    Cushion(cr, 56, 52, 528, 190, 60, Darker(c, 0.08));
    Cushion(cr, 84, 72, 232, 140, 40, c);
    Cushion(cr, 324, 72, 232, 140, 40, c);
    Cushion(cr, 60, 250, 520, 60, 18, Darker(c, 0.12));
    Cushion(cr, 84, 200, 236, 62, 22, Lighter(c, 0.06));
    Cushion(cr, 320, 200, 236, 62, 22, Lighter(c, 0.06));
    RolledArm(cr, 20, 92, c);
    RolledArm(cr, 528, 92, c);
    Pillow(cr, 150, 176, 96, 84, -0.15, kWarm.light, false);
    Pillow(cr, 490, 176, 96, 84, 0.15, kWarm.accent, true);
}

void SageSofa(cairo_t* cr) {
    const Rgb c = kFresh.main;
    ContactShadow(cr, 320, 328, 296, 10, 0.3);
    for (double x : {70.0, 570.0}) {
        const double lean = x < 320 ? -8 : 8;
        Leg(cr, x + lean / 2, 262, 332, 16, 8, kFresh.wood);
    }
    Leg(cr, 200, 262, 326, 14, 8, kFresh.wood);
    Leg(cr, 440, 262, 326, 14, 8, kFresh.wood);
    // one long back with button tufting
    Cushion(cr, 44, 70, 552, 150, 18, c);
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 6; ++i) {
            // The second row is shifted by 42, half a step, so its buttons fall between those of
            // the first. That would put its last button at x 572, close to the end of the back,
            // and the test below drops it: six buttons, then five.
            const double bx = 110 + i * 84 + row * 42, by = 112 + row * 46;
            if (bx > 560) continue;
            cairo_new_path(cr);
            CirclePath(cr, bx, by, 4.5);
            Source(cr, Darker(c, 0.35));
            cairo_fill(cr);
            Line(
                cr,
                [&](cairo_t* k) {
                    cairo_move_to(k, bx - 12, by - 10);
                    cairo_line_to(k, bx, by);
                    cairo_line_to(k, bx + 12, by - 10);
                },
                Darker(c, 0.2), 1.6, 0.6);
        }
    Cushion(cr, 40, 206, 560, 62, 14, Lighter(c, 0.05));
    Line(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 320, 210);
            cairo_line_to(k, 320, 262);
        },
        Darker(c, 0.3), 2.5);
    for (double x : {24.0, 560.0}) Cushion(cr, x, 140, 56, 128, 12, Darker(c, 0.06));
    Pillow(cr, 140, 176, 92, 80, -0.12, kFresh.light, false);
    Pillow(cr, 500, 180, 84, 74, 0.1, kFresh.second, true);
}

void ChannelBack(cairo_t* cr, Rgb c) {
    auto back = [](cairo_t* k) {
        cairo_move_to(k, 50, 230);
        cairo_line_to(k, 50, 90);
        cairo_curve_to(k, 140, 40, 220, 70, 320, 40);
        cairo_curve_to(k, 420, 70, 500, 40, 590, 90);
        cairo_line_to(k, 590, 230);
        cairo_close_path(k);
    };
    Body(cr, back, 40, 230, Lighter(c, 0.2), Darker(c, 0.1), 3.5);
    cairo_save(cr);
    // The same path that was filled now becomes the clip, so the shading follows the wavy top.
    // Only the restore after the loop lifts it; without that, the seat and arms would be cut to
    // the shape of the back.
    back(cr);
    cairo_clip(cr);
    for (int i = 0; i < 9; ++i) {
        // Nine channels of 60 fill the back from x 50 to 590. Each rectangle is inset by 6, which
        // leaves 12 unshaded pixels between neighbours, and overshoots the back in height for the
        // clip to trim.
        const double x = 50 + i * 60;
        cairo_rectangle(cr, x + 6, 20, 48, 220);
        cairo_pattern_t* p = cairo_pattern_create_linear(x, 0, x + 60, 0);
        AddStop(p, 0, kBlack, 0.12);
        AddStop(p, 0.35, kWhite, 0.22);
        AddStop(p, 1, kBlack, 0.16);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        // The context keeps its own reference after cairo_set_source, so this gives up only the
        // one from creation. Without it a pattern would leak for each channel.
        cairo_pattern_destroy(p);
    }
    cairo_restore(cr);
}

void BlueSofa(cairo_t* cr) {
    const Rgb c = Hex(0x4F6F9E);
    ContactShadow(cr, 320, 326, 300, 12, 0.35);
    for (double x : {64.0, 576.0}) Leg(cr, x, 292, 330, 30, 24, kDusty.wood);
    ChannelBack(cr, c);
    Cushion(cr, 56, 204, 528, 58, 16, Lighter(c, 0.06));
    Body(
        cr, [](cairo_t* k) { RoundedRectPath(k, 40, 254, 560, 46, 10); }, 254, 300, Lighter(kDusty.wood, 0.2),
        kDusty.wood, 3.5);
    for (double x : {18.0, 548.0}) Cushion(cr, x, 126, 74, 172, 34, Darker(c, 0.05));
    Pillow(cr, 146, 176, 92, 82, -0.14, kDusty.accent, false);
    Pillow(cr, 232, 184, 76, 66, 0.08, Hex(0xF3E9D6), true);
    // a knitted throw over the right arm
    Body(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 520, 120);
            cairo_curve_to(k, 560, 110, 600, 116, 616, 130);
            cairo_line_to(k, 612, 280);
            cairo_curve_to(k, 590, 290, 560, 286, 540, 276);
            cairo_curve_to(k, 548, 220, 530, 170, 520, 120);
            cairo_close_path(k);
        },
        110, 290, Hex(0xF6EEDF), Hex(0xE2D5BE), 3);
    for (int i = 0; i < 6; ++i)
        Line(
            cr,
            [&](cairo_t* k) {
                // The stripes start 13 apart and end 10 apart, running from x 536 to 601 at the
                // top and 552 to 602 at the hem. No clip is set, so these points have to stay
                // inside the throw's outline.
                cairo_move_to(k, 536 + i * 13, 126 - (i < 3 ? 0 : 2));
                cairo_curve_to(k, 540 + i * 12, 180, 548 + i * 10, 230, 552 + i * 10, 280);
            },
            Hex(0xCFBE9F), 2, 0.8);
}

// ---- coffee tables: the top surface sits at y ~22, where the table decoration stands ---

void ScuffedTable(cairo_t* cr) {
    const Rgb wood = Hex(0x9A8570);
    ContactShadow(cr, 200, 156, 186, 10, 0.32);
    for (double x : {60.0, 340.0}) Leg(cr, x, 36, 150, 14, 12, Darker(wood, 0.15));
    for (double x : {30.0, 370.0}) Leg(cr, x, 40, 162, 18, 16, wood);
    // The top is seen at a slant, 320 wide at the back and 368 at the front. Its front side, y 36
    // from x 16 to 384, is also the upper side of the edge strip, so the two must be changed
    // together.
    auto top = [](cairo_t* k) {
        cairo_move_to(k, 40, 6);
        cairo_line_to(k, 360, 6);
        cairo_line_to(k, 384, 36);
        cairo_line_to(k, 16, 36);
        cairo_close_path(k);
    };
    auto edge = [](cairo_t* k) { cairo_rectangle(k, 16, 36, 368, 14); };
    TableTop(cr, top, edge, wood, 6, 36);
    Grain(cr, 40, 10, 320, 24, wood, 3);
    // scratches and a ring left by a wet cup
    Line(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 80, 20);
            cairo_line_to(k, 130, 26);
            cairo_move_to(k, 250, 14);
            cairo_line_to(k, 300, 12);
            cairo_move_to(k, 90, 28);
            cairo_line_to(k, 120, 31);
        },
        Hex(0xC8B8A2), 1.5);
    EllipsePath(cr, 300, 24, 16, 6);
    Source(cr, Darker(wood, 0.35), 0.6);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    EllipsePath(cr, 100, 43, 8, 3);
    Source(cr, Hex(0xC8B8A2));
    cairo_fill(cr);
}

void OvalTable(cairo_t* cr) {
    const Rgb wood = kWarm.wood;
    ContactShadow(cr, 200, 156, 184, 11, 0.32);
    for (int i = 0; i < 4; ++i) {
        // x runs 70, 90, 290, 310, and the shift in the call moves each leg 10 outwards, to 60,
        // 80, 300 and 320. The inner two are the back legs: darker, and ending 12 higher.
        const double x = i < 2 ? 70 + i * 20 : 290 + (i - 2) * 20;
        const bool back = i == 1 || i == 2;
        Leg(cr, x + (x < 200 ? -20 : 20) * 0.5, 40, back ? 146 : 158, 16, 10,
            back ? Darker(wood, 0.15) : wood);
    }
    // lower shelf
    Body(
        cr, [](cairo_t* k) { EllipsePath(k, 200, 112, 150, 18); }, 94, 130, Lighter(wood, 0.15),
        Darker(wood, 0.1), 3);
    auto top = [](cairo_t* k) { EllipsePath(k, 200, 23, 192, 18); };
    auto edge = [](cairo_t* k) {
        cairo_move_to(k, 8, 22);
        // With control points at y 58 the curve bottoms out at 49, while the oval top ends at 41.
        // That leaves a rim 8 deep at the centre, narrowing towards the sides.
        cairo_curve_to(k, 8, 58, 392, 58, 392, 22);
        cairo_close_path(k);
    };
    TableTop(cr, top, edge, wood, 2, 42);
    Grain(cr, 60, 12, 280, 20, wood, 9);
    GlossCap(cr, 150, 14, 90, 6, 0.3);
    // a couple of books on the shelf
    Cushion(cr, 250, 94, 70, 12, 2, kWarm.main, 2);
    Cushion(cr, 256, 84, 60, 11, 2, kWarm.light, 2);
}

void RoundTable(cairo_t* cr) {
    const Rgb top = Hex(0xF6F3EA), wood = kFresh.wood;
    ContactShadow(cr, 200, 156, 170, 10, 0.3);
    Leg(cr, 200, 40, 148, 14, 8, Darker(wood, 0.15));
    Leg(cr, 76, 40, 160, 16, 9, wood);
    Leg(cr, 324, 40, 160, 16, 9, wood);
    auto surface = [](cairo_t* k) { EllipsePath(k, 200, 23, 176, 18); };
    auto edge = [](cairo_t* k) {
        cairo_move_to(k, 24, 22);
        cairo_curve_to(k, 24, 52, 376, 52, 376, 22);
        cairo_close_path(k);
    };
    TableTop(cr, surface, edge, top, 2, 42);
    // faint marble veins
    Line(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 80, 20);
            cairo_curve_to(k, 130, 12, 160, 30, 220, 22);
            cairo_move_to(k, 240, 10);
            cairo_curve_to(k, 270, 18, 300, 14, 330, 24);
        },
        Hex(0xC9CFC6), 1.5);
    GlossCap(cr, 160, 14, 90, 6, 0.45);
}

void WalnutChest(cairo_t* cr) {
    const Rgb wood = kDusty.wood;
    ContactShadow(cr, 200, 158, 188, 10, 0.34);
    for (double x : {40.0, 360.0}) Leg(cr, x, 130, 160, 22, 18, Darker(wood, 0.1));
    Body(
        cr, [](cairo_t* k) { cairo_rectangle(k, 22, 38, 356, 98); }, 38, 136, wood, Darker(wood, 0.25), 3);
    for (int i = 0; i < 2; ++i) {
        // The panels span 36 to 196 and 204 to 364, with a gap of 8 between them and 14 of the
        // body showing at either side.
        const double x = 36 + i * 168;
        Body(
            cr, [&](cairo_t* k) { RoundedRectPath(k, x, 50, 160, 74, 4); }, 50, 124, Lighter(wood, 0.12),
            Darker(wood, 0.1), 2);
        Grain(cr, x + 8, 56, 144, 62, wood, 21 + i);
        CirclePath(cr, x + 80, 87, 6);
        FillRadial(cr, x + 78, 85, 7, Hex(0xFFE08A), kDusty.accent);
        Outline(cr, kOutline, 1.5);
        cairo_new_path(cr);
    }
    auto top = [](cairo_t* k) {
        cairo_move_to(k, 36, 6);
        cairo_line_to(k, 364, 6);
        cairo_line_to(k, 392, 34);
        cairo_line_to(k, 8, 34);
        cairo_close_path(k);
    };
    auto edge = [](cairo_t* k) { RoundedRectPath(k, 8, 34, 384, 10, 2); };
    TableTop(cr, top, edge, wood, 6, 34);
    Grain(cr, 40, 10, 320, 22, wood, 5);
    GlossCap(cr, 150, 14, 100, 5, 0.25);
}

}  // namespace

// Looks 1 to 3 pick a case; 0 and any other number, such as 4 or -1, end in the worn sofa, so a
// wrong value still draws something.
void DrawSofa(cairo_t* cr, int look) {
    switch (look) {
        case 1:
            CoralSofa(cr);
            break;
        case 2:
            SageSofa(cr);
            break;
        case 3:
            BlueSofa(cr);
            break;
        default:
            WornSofa(cr);
            break;
    }
}

void DrawCoffeeTable(cairo_t* cr, int look) {
    switch (look) {
        case 1:
            OvalTable(cr);
            break;
        case 2:
            RoundTable(cr);
            break;
        case 3:
            WalnutChest(cr);
            break;
        default:
            ScuffedTable(cr);
            break;
    }
}

}  // namespace art::room1
