// Room 3 nightstand, the lamp and the small piece standing on it, and the corner plant.
// The nightstand's top lies at y 2..22 of its sprite (frame y ~1090); the lamp and the
// small piece stand on the bottom edge of their sprites, which is that top.
#include <cmath>

#include "room3_pieces.h"
#include "room_kit.h"

namespace art::room3 {

using namespace art::room;

namespace {

// ---- nightstands: 220 x 240, the feet at y ~232 -------------------------------------------

void StandTop(cairo_t* cr, Rgb wood, double inset) {
    // The top is seen slightly from above: 172 wide at the back and 204 at the front, with a
    // 12-pixel edge hanging below. `inset` narrows both parts alike, so they stay lined up.
    auto top = [inset](cairo_t* k) {
        cairo_move_to(k, 24 + inset, 4);
        cairo_line_to(k, 196 - inset, 4);
        cairo_line_to(k, 212 - inset, 22);
        cairo_line_to(k, 8 + inset, 22);
        cairo_close_path(k);
    };
    auto edge = [inset](cairo_t* k) { RoundedRectPath(k, 8 + inset, 22, 204 - 2 * inset, 12, 3); };
    TableTop(cr, top, edge, wood, 4, 22);
}

// With no inset the box runs from x 16 to 204, so the top sticks out 8 pixels on each side.
// Callers start it at y 30, 4 pixels above the bottom of the top's edge, and draw the top later to
// hide the seam.
void Box(cairo_t* cr, double y0, double y1, Rgb c, double inset) {
    Body(
        cr, [&](cairo_t* k) { cairo_rectangle(k, 16 + inset, y0, 188 - 2 * inset, y1 - y0); }, y0, y1, c,
        Darker(c, 0.2), 3);
}

// `y` is the upper edge. The knob sits halfway down at x 110, the middle of the stand, whatever
// the inset.
void Drawer(cairo_t* cr, double y, double h, Rgb c, Rgb knob, double inset) {
    Body(
        cr, [&](cairo_t* k) { RoundedRectPath(k, 28 + inset, y, 164 - 2 * inset, h, 4); }, y, y + h,
        Lighter(c, 0.12), Darker(c, 0.08), 2);
    Knob(cr, 110, y + h / 2, 6, knob);
}

void WornStand(cairo_t* cr) {
    const Rgb paint = Hex(0xB3A898);
    ContactShadow(cr, 110, 232, 96, 6, 0.32);
    // The legs start at y 190 although the box reaches 196. The box is painted next and covers the
    // joints, and the other stands rely on the same order.
    for (double x : {30.0, 190.0}) Leg(cr, x, 190, 232, 12, 10, Hex(0x8E7A63));
    Box(cr, 30, 196, paint, 0);
    // the top drawer is gone, the lower one sticks out crooked
    Flat(
        cr, [](cairo_t* k) { cairo_rectangle(k, 30, 44, 160, 56); }, Hex(0x4A3C34));
    cairo_save(cr);
    cairo_translate(cr, 4, 0);
    // The turn is around the sprite's corner, not the drawer, so it also moves the drawer left and
    // down. The 4-pixel shift makes up for the sideways part: the drawer's centre goes from (110,
    // 146) to about (109.6, 149.2).
    cairo_rotate(cr, 0.03);
    Drawer(cr, 114, 64, paint, Hex(0x8A8278), 0);
    cairo_restore(cr);
    StandTop(cr, Hex(0xA89A86), 0);
    Scatter rnd(3);
    // The flecks go on last, so they also mark the lower drawer. Their centres start at y 36, just
    // below the edge of the top.
    for (int i = 0; i < 8; ++i) {
        EllipsePath(cr, rnd.Range(20, 200), rnd.Range(36, 190), rnd.Range(3, 7), rnd.Range(2, 4));
        Source(cr, Hex(0x8E8070));
        cairo_fill(cr);
    }
}

void HoneyStand(cairo_t* cr) {
    const Rgb wood = kWarm.wood;
    ContactShadow(cr, 110, 232, 100, 6, 0.32);
    for (double x : {34.0, 186.0}) Leg(cr, x, 170, 232, 14, 8, wood);
    Body(
        cr, [](cairo_t* k) { RoundedRectPath(k, 16, 28, 188, 148, 14); }, 28, 176, wood, Darker(wood, 0.2),
        3);
    // The drawer takes y 40 to 94 and the open shelf 104 to 166, so both fit inside the body,
    // which ends at 176.
    Drawer(cr, 40, 54, kWarm.main, Hex(0xC99A4A), 0);
    // an open shelf with a basket
    Flat(
        cr, [](cairo_t* k) { RoundedRectPath(k, 28, 104, 164, 62, 6); }, Darker(wood, 0.35));
    Body(
        cr, [](cairo_t* k) { Trapezoid(k, 110, 122, 166, 110, 96); }, 122, 166, Hex(0xE8C88A), Hex(0xB8884A),
        2.5);
    for (double y : {134.0, 148.0})
        Line(
            cr,
            [y](cairo_t* k) {
                cairo_move_to(k, 60, y);
                cairo_line_to(k, 160, y);
            },
            Hex(0x8E6A3A), 1.5, 0.6);
    StandTop(cr, wood, 0);
    // The grain has to follow StandTop, which would paint over it. It covers y 6 to 20, just
    // inside the top's 4 to 22.
    Grain(cr, 30, 6, 160, 14, wood, 2);
}

void CaneStand(cairo_t* cr) {
    const Rgb white = Hex(0xF6F4EC);
    ContactShadow(cr, 110, 232, 98, 6, 0.3);
    for (double x : {30.0, 190.0}) Leg(cr, x, 186, 232, 12, 8, kFresh.wood);
    Box(cr, 30, 192, white, 0);
    Drawer(cr, 40, 40, kFresh.main, Hex(0xD9B46A), 0);
    // a cane panel door
    Body(
        cr, [](cairo_t* k) { RoundedRectPath(k, 28, 88, 164, 96, 4); }, 88, 184, Lighter(kFresh.wood, 0.2),
        kFresh.wood, 2.5);
    cairo_save(cr);
    // The cane lines run well past the panel on both sides, so the clip keeps them within the
    // door's frame.
    cairo_rectangle(cr, 36, 96, 148, 80);
    cairo_clip(cr);
    Flat(
        cr, [](cairo_t* k) { cairo_rectangle(k, 36, 96, 148, 80); }, Hex(0xF3E2C0));
    // Each step adds two lines that shift 80 sideways over the panel's 80 of height, so they cross
    // at 45 degrees in both directions. x runs beyond the panel's right edge at 184 because one
    // set leans back to the left.
    for (double x = 0; x < 260; x += 9) {
        cairo_move_to(cr, x, 96);
        cairo_line_to(cr, x - 80, 176);
        cairo_move_to(cr, x - 80, 96);
        cairo_line_to(cr, x, 176);
    }
    Source(cr, Hex(0xB89A68), 0.7);
    cairo_set_line_width(cr, 1.5);
    // One stroke for the whole weave keeps the 0.7 opacity even where lines cross.
    cairo_stroke(cr);
    cairo_restore(cr);
    StandTop(cr, white, 0);
}

void WalnutStand(cairo_t* cr) {
    const Rgb wood = kDusty.wood;
    ContactShadow(cr, 110, 232, 100, 6, 0.34);
    for (double x : {26.0, 194.0}) Leg(cr, x, 200, 232, 16, 12, Darker(wood, 0.1));
    Box(cr, 30, 206, wood, 0);
    for (int i = 0; i < 3; ++i) {
        // Drawers start at y 40, 94 and 148. Each is 48 high with a gap of 6, so the last ends at
        // 196, inside the box that ends at 206.
        Drawer(cr, 40 + i * 54, 48, Lighter(wood, 0.05), kDusty.accent, 0);
        Grain(cr, 34, 44 + i * 54, 150, 40, wood, 31 + i);
    }
    StandTop(cr, wood, 0);
    Grain(cr, 30, 6, 160, 14, wood, 2);
}

// ---- lamps: 140 x 260, standing on y ~256 -------------------------------------------------

void LampShadow(cairo_t* cr, double rx) {
    // All the lamps stand at x 70 and differ only in how wide the shadow is. It is drawn before
    // the foot, which then covers its middle.
    ContactShadow(cr, 70, 254, rx, 3, 0.3);
}

// The three chosen lamps call this before anything else, so the light lies behind the shade. The
// worn lamp skips it and looks unlit.
void ShadeGlow(cairo_t* cr, double y, double alpha) {
    GlowInside(cr, 70, y, 110, Hex(0xFFE2A0), alpha);
}

void TatteredLamp(cairo_t* cr) {
    LampShadow(cr, 34);
    Body(
        cr, [](cairo_t* k) { EllipsePath(k, 70, 246, 32, 9); }, 237, 255, Hex(0x9A948C), Hex(0x6E6860), 2.5);
    Leg(cr, 70, 120, 244, 8, 10, Hex(0x8E8A84));
    // a crooked, torn shade
    cairo_save(cr);
    // Moving the origin to (70, 110) first makes the shade tilt around a point near the top of the
    // stem. Everything up to the restore uses these local coordinates, so the tear and the stains
    // lean with the shade.
    cairo_translate(cr, 70, 110);
    cairo_rotate(cr, 0.12);
    Body(
        cr, [](cairo_t* k) { Trapezoid(k, 0, -80, 10, 70, 120); }, -80, 10, Hex(0xE2DACB), Hex(0xC9B99E), 3);
    Flat(
        cr,
        [](cairo_t* k) {
            // The tear is a triangle standing on the shade's lower rim, which is at local y 10,
            // filled with a dark colour to look like a hole.
            cairo_move_to(k, 20, 10);
            cairo_line_to(k, 40, -20);
            cairo_line_to(k, 48, 10);
            cairo_close_path(k);
        },
        Hex(0x5A4E44));
    Stains(cr, -50, -70, 50, 0, 3, Hex(0xA08A5A), 2);
    cairo_restore(cr);
}

void GingerJarLamp(cairo_t* cr) {
    ShadeGlow(cr, 70, 0.45);
    LampShadow(cr, 40);
    Body(
        cr,
        [](cairo_t* k) {
            // The jar is symmetrical about x 70: each x on the left is 140 minus its partner, such
            // as 14 and 126 or 44 and 96. Change both sides together.
            cairo_move_to(k, 52, 132);
            cairo_line_to(k, 88, 132);
            cairo_curve_to(k, 126, 150, 126, 230, 96, 254);
            cairo_line_to(k, 44, 254);
            cairo_curve_to(k, 14, 230, 14, 150, 52, 132);
            cairo_close_path(k);
        },
        132, 254, Lighter(kWarm.main, 0.25), Darker(kWarm.main, 0.1), 3);
    Line(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 24, 196);
            cairo_curve_to(k, 50, 186, 90, 206, 116, 196);
        },
        kWarm.light, 4);
    GlossCap(cr, 50, 170, 10, 18, 0.45);
    // The neck overlaps the mouth of the jar by 2 pixels at the bottom, and the shade, painted
    // next, covers its upper end.
    Leg(cr, 70, 110, 134, 8, 8, Hex(0xC99A4A));
    // pleated cream shade
    Body(
        cr, [](cairo_t* k) { Trapezoid(k, 70, 10, 112, 80, 132); }, 10, 112, Hex(0xFFF8EA), Hex(0xFBE0B4), 3);
    for (int i = 1; i < 10; ++i) {
        // t is the same share of the way along both rims, 30 to 110 at the top and 4 to 136 at the
        // bottom. The middle pleat, t 0.5, is upright at x 70 and the others fan out to the sides.
        const double t = i / 10.0;
        Line(
            cr,
            [t](cairo_t* k) {
                cairo_move_to(k, 30 + 80 * t, 12);
                cairo_line_to(k, 4 + 132 * t, 110);
            },
            Hex(0xE8C898), 1.5, 0.8);
    }
}

void MushroomLamp(cairo_t* cr) {
    ShadeGlow(cr, 120, 0.5);
    LampShadow(cr, 42);
    Body(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 56, 130);
            cairo_line_to(k, 84, 130);
            cairo_curve_to(k, 86, 200, 110, 236, 112, 254);
            cairo_line_to(k, 28, 254);
            cairo_curve_to(k, 30, 236, 54, 200, 56, 130);
            cairo_close_path(k);
        },
        130, 254, Lighter(kFresh.main, 0.25), Darker(kFresh.main, 0.1), 3);
    auto dome = [](cairo_t* k) {
        // The rim's ends are at y 136, but its curve rises to 130 in the middle, exactly where the
        // stem begins.
        cairo_move_to(k, 6, 136);
        cairo_curve_to(k, 6, 50, 134, 50, 134, 136);
        cairo_curve_to(k, 100, 128, 40, 128, 6, 136);
        cairo_close_path(k);
    };
    cairo_new_path(cr);
    dome(cr);
    // The fill and the outline work on one path: Outline follows without building the dome again,
    // so clearing the path has to wait until after it.
    FillRadial(cr, 50, 80, 110, kWhite, Hex(0xF3EEDD));
    Outline(cr, kOutline, 3);
    cairo_new_path(cr);
    // This second glow is painted on top of the dome, unlike the one behind it, so the shade
    // itself looks lit from below.
    Glow(cr, 70, 120, 40, Hex(0xFFE29A), 0.6);
    GlossCap(cr, 50, 86, 22, 10, 0.7);
}

void BrassLamp(cairo_t* cr) {
    ShadeGlow(cr, 80, 0.45);
    LampShadow(cr, 36);
    const Rgb brass = Hex(0xD9A441);
    Body(
        cr, [](cairo_t* k) { EllipsePath(k, 70, 246, 34, 10); }, 236, 256, Lighter(brass, 0.3), brass, 2.5);
    Leg(cr, 70, 126, 240, 10, 14, brass);
    // The knobs follow the stem so that they sit on it as collars.
    for (double y : {150.0, 200.0}) Knob(cr, 70, y, 9, brass);
    // tapered empire shade in dusty blue with a mustard trim
    Body(
        cr, [](cairo_t* k) { Trapezoid(k, 70, 20, 128, 66, 134); }, 20, 128, Lighter(Hex(0x6C8CB8), 0.2),
        Darker(Hex(0x6C8CB8), 0.05), 3);
    for (double y : {24.0, 124.0})
        Line(
            cr,
            [y](cairo_t* k) {
                // Half the shade's width at height y: 33 at the top (y 20) and 67 at the bottom (y
                // 128), matching the 66 and 134 given to Trapezoid. At y 24 it is about 34.3, and
                // the trim stops 2 pixels short of each side.
                const double half = 33 + (y - 20) / 108 * 34;
                cairo_move_to(k, 70 - half + 2, y);
                cairo_line_to(k, 70 + half - 2, y);
            },
            kDusty.accent, 4);
}

// ---- on the nightstand's right half: 90 x 110, standing on y ~106 --------------------------

void SmallShadow(cairo_t* cr, double rx) {
    ContactShadow(cr, 45, 104, rx, 3, 0.3);
}

// `cy` is the middle of the face, while the feet stay at y 104. A smaller cy raises the clock and
// lengthens the legs: at 64 the case ends at y 96 and the legs show for 8 pixels below it.
void AlarmClock(cairo_t* cr, double cy, Rgb body, Rgb face, bool bells) {
    if (bells)
        for (int s = -1; s <= 1; s += 2) {
            Body(
                cr,
                [&](cairo_t* k) {
                    // With y pointing down, the arc from pi to 2 pi is the upper half of the
                    // circle. Closing it gives a flat-bottomed bell.
                    cairo_arc(k, 45 + s * 22, cy - 26, 12, kPi, 2 * kPi);
                    cairo_close_path(k);
                },
                cy - 38, cy - 26, Lighter(body, 0.3), body, 2.5);
        }
    // The legs, like the bells, come before the case, which covers their inner ends.
    for (int s = -1; s <= 1; s += 2) Leg(cr, 45 + s * 20, cy + 20, 104, 6, 4, Darker(body, 0.2));
    cairo_new_path(cr);
    CirclePath(cr, 45, cy, 32);
    FillRadial(cr, 35, cy - 10, 40, Lighter(body, 0.35), Darker(body, 0.1));
    Outline(cr, kOutline, 3);
    cairo_new_path(cr);
    CirclePath(cr, 45, cy, 24);
    Source(cr, face);
    // The fill keeps the circle so that the next line can outline it without building it again.
    cairo_fill_preserve(cr);
    Outline(cr, kOutline, 1.5);
    cairo_new_path(cr);
    Line(
        cr,
        [cy](cairo_t* k) {
            // Both hands are one line bent at the centre, the longer one straight up and the
            // shorter one down to the right, so the clock reads about four.
            cairo_move_to(k, 45, cy - 16);
            cairo_line_to(k, 45, cy);
            cairo_line_to(k, 56, cy + 6);
        },
        kOutline, 2.5);
    GlossCap(cr, 36, cy - 14, 10, 6, 0.5);
}

void TinClock(cairo_t* cr) {
    SmallShadow(cr, 30);
    AlarmClock(cr, 64, Hex(0x9A948C), Hex(0xE6DFCF), true);
    Line(
        cr,
        [](cairo_t* k) {
            // The crack is drawn after the clock, and its three points all lie within the face's
            // radius of 24.
            cairo_move_to(k, 30, 52);
            cairo_line_to(k, 40, 62);
            cairo_line_to(k, 36, 74);
        },
        Hex(0x6E6458), 1.5);
}

void CoralClock(cairo_t* cr) {
    SmallShadow(cr, 32);
    // The centre is 2 pixels higher than on the tin clock, but the feet still end on the same
    // line.
    AlarmClock(cr, 62, kWarm.main, kWarm.light, true);
}

void CandleJar(cairo_t* cr) {
    SmallShadow(cr, 34);
    // The glow comes first, so it shines from behind the jar and the flame.
    Glow(cr, 40, 54, 34, Hex(0xFFD98A), 0.5);
    Body(
        cr, [](cairo_t* k) { RoundedRectPath(k, 14, 58, 52, 48, 8); }, 58, 106, Hex(0xE6F2EA), kFresh.second,
        2.5);
    Flat(
        cr, [](cairo_t* k) { cairo_rectangle(k, 18, 74, 44, 28); }, kWhite, 0.8);
    Line(
        cr,
        [](cairo_t* k) {
            // The wick rises from the top of the wax at y 74 to 66, where the flame's lower end
            // covers its tip.
            cairo_move_to(k, 40, 74);
            cairo_line_to(k, 40, 66);
        },
        kOutline, 2);
    Body(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 40, 44);
            cairo_curve_to(k, 47, 54, 47, 64, 40, 66);
            cairo_curve_to(k, 33, 64, 33, 54, 40, 44);
            cairo_close_path(k);
        },
        44, 66, Hex(0xFFF3B0), Hex(0xFFA83C), 1.8);
    // a bud vase with a sprig
    Stem(cr, 72, 80, 72, 50, 74, 22, Hex(0x7A8E76), 2);
    // Even leaves point up to the left and odd ones up to the right, at 12-pixel steps down the
    // stem.
    for (int i = 0; i < 4; ++i) Leaf(cr, 73, 34 + i * 12, 11, i % 2 ? -0.4 : kPi + 0.4, 0.4, kFresh.main);
    // The vase is drawn after the stem, which starts 2 pixels below the rim, so the sprig seems to
    // come out of it.
    Body(
        cr, [](cairo_t* k) { RoundedRectPath(k, 64, 78, 16, 28, 6); }, 78, 106, kWhite, Hex(0xDCD8CC), 2);
}

void BooksAndTea(cairo_t* cr) {
    SmallShadow(cr, 40);
    // The stack is built upwards: the lower book takes y 86 to 106, the upper one 68 to 86, and
    // the cup is placed at y 68, on top of it. Changing a book's height means moving everything
    // above it.
    Cushion(cr, 6, 86, 78, 20, 3, kDusty.main, 2.5);
    Cushion(cr, 10, 68, 70, 18, 3, Hex(0x4F6F9E), 2.5);
    Cup(cr, 42, 68, 30, kDusty.accent);
    // steam
    Line(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 38, 40);
            cairo_curve_to(k, 30, 30, 46, 24, 38, 12);
        },
        kWhite, 2.5, 0.8);
}

// ---- corner plant: 200 x 460, standing on y ~452 -------------------------------------------

void DroopyPlant(cairo_t* cr) {
    ContactShadow(cr, 100, 450, 60, 6, 0.32);
    for (int i = 0; i < 5; ++i) {
        // The stems fan out up to 1 radian to each side of straight up. The upright one ends at
        // (100, 310), the outermost on the right at about (176, 338).
        const double a = -kPi / 2 + (i - 2) * 0.5, ex = 100 + std::cos(a) * 90, ey = 370 + std::sin(a) * 60;
        // The middle point at y 300 is higher than every tip, so each stem rises first and then
        // falls over. Leaves are angled around pi / 2, which is straight down here because y grows
        // downwards.
        Stem(cr, 100, 380, 100 + std::cos(a) * 40, 300, ex, ey, Hex(0x8A8A4E), 3);
        Leaf(cr, ex, ey, 36, kPi / 2 + (i - 2) * 0.3, 0.3, i % 2 ? Hex(0xB4A15C) : Hex(0x94744A));
    }
    // cracked plastic pot
    Body(
        cr, [](cairo_t* k) { Trapezoid(k, 100, 376, 450, 96, 72); }, 376, 450, Hex(0x8A9490), Hex(0x6A7470),
        3);
    Line(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 120, 380);
            cairo_line_to(k, 114, 400);
            cairo_line_to(k, 122, 420);
        },
        kOutline, 1.5);
}

void Pampas(cairo_t* cr) {
    ContactShadow(cr, 100, 450, 62, 7, 0.32);
    // Each row holds a plume's angle, its stem length and a flag for the paler colour. Angles
    // close to -1.57 point straight up.
    const double plumes[][3] = {
        {-1.82, 220, 1}, {-1.7, 270, 0}, {-1.45, 280, 1}, {-1.32, 230, 0}, {-1.58, 200, 1}};
    for (const auto& p : plumes) {
        // Stems grow from (100, 330). The row {-1.45, 280, 1} puts its plume at about (134, 52).
        const double ex = 100 + std::cos(p[0]) * p[1], ey = 330 + std::sin(p[0]) * p[1];
        Stem(cr, 100, 330, 100 + std::cos(p[0]) * p[1] * 0.5, 330 + std::sin(p[0]) * p[1] * 0.6, ex, ey,
             Hex(0xC9B48A), 2);
        cairo_save(cr);
        cairo_translate(cr, ex, ey);
        // An upright stem has angle -pi / 2, so adding pi / 2 gives no turn, and any other plume
        // leans with its stem. Locally the plume runs from y -18 to 78, mostly back down along the
        // stem.
        cairo_rotate(cr, p[0] + kPi / 2);
        Body(
            cr, [](cairo_t* k) { EllipsePath(k, 0, 30, 16, 48); }, -18, 78,
            p[2] ? kWarm.light : Hex(0xF6DDB8), Hex(0xE8C89A), 2);
        for (int i = 0; i < 6; ++i)
            Line(
                cr,
                [i](cairo_t* k) {
                    cairo_move_to(k, 0, -8 + i * 14);
                    cairo_line_to(k, (i % 2 ? 10 : -10), -2 + i * 14);
                },
                Hex(0xD8B888), 1.5, 0.8);
        cairo_restore(cr);
    }
    // coral bud vase
    Body(
        cr,
        [](cairo_t* k) {
            // The vase is painted after the stems. Its mouth at y 320 is above their start at 330,
            // so it hides where they begin.
            cairo_move_to(k, 88, 320);
            cairo_line_to(k, 112, 320);
            cairo_curve_to(k, 112, 350, 150, 370, 150, 410);
            cairo_curve_to(k, 150, 440, 130, 450, 100, 450);
            cairo_curve_to(k, 70, 450, 50, 440, 50, 410);
            cairo_curve_to(k, 50, 370, 88, 350, 88, 320);
            cairo_close_path(k);
        },
        320, 450, Lighter(kWarm.main, 0.25), Darker(kWarm.main, 0.1), 3);
    GlossCap(cr, 74, 394, 10, 18, 0.45);
}

void Palm(cairo_t* cr) {
    ContactShadow(cr, 100, 450, 70, 7, 0.3);
    // fronds arching out and drooping at their tips, squeezed a little to fit the corner
    cairo_save(cr);
    // Moving by 100, scaling and moving back squeezes the fronds around the stem instead of the
    // sprite's left edge: x becomes 100 + 0.8 * (x - 100). The restore before the basket leaves
    // its width alone.
    cairo_translate(cr, 100, 0);
    cairo_scale(cr, 0.8, 1);
    cairo_translate(cr, -100, 0);
    const double fronds[] = {-1.78, -1.69, -1.61, -1.53, -1.45, -1.36};
    for (int i = 0; i < 6; ++i) {
        // Lengths repeat as 220, 260 and 300. Fronds with an angle below -pi / 2 lean left and get
        // side -1, the rest get 1.
        const double a = fronds[i], len = 220 + (i % 3) * 40, side = a < -kPi / 2 ? -1 : 1;
        auto at = [&](double t) {
            // The straight part grows with t, while the t * t parts push the tip 40 outwards and
            // 90 down, which makes the droop. For the last frond the tip is about (203, 167), and
            // the squeeze brings x to about 182, inside the 200-wide sprite.
            return Pt{100 + std::cos(a) * len * t + side * 40 * t * t,
                      370 + std::sin(a) * len * t + 90 * t * t};
        };
        const Pt mid = at(0.5), end = at(1);
        Stem(cr, 100, 370, mid.x, mid.y - 20, end.x, end.y, Hex(0x6E9E5E), 2.5);
        for (int j = 2; j < 10; ++j) {
            const Pt p = at(j / 10.0);
            for (int s = -1; s <= 1; s += 2) {
                // Leaflets shrink from 27 near the base to 16.5 near the tip. They stand 0.8 to
                // either side of the frond's angle, plus a turn that grows with j so that they
                // follow the bend.
                LeafShape(cr, p.x, p.y, 30 - j * 1.5, a + s * 0.8 + 0.9 * side * j / 10.0 + kPi * 0.1 * side,
                          0.2);
                Source(cr, j % 2 ? kFresh.main : Hex(0x6FA582));
                // The leaf shape is kept for the outline and then cleared, so that it does not
                // become part of the next leaflet.
                cairo_fill_preserve(cr);
                Outline(cr, kOutline, 1.2);
                cairo_new_path(cr);
            }
        }
    }
    cairo_restore(cr);
    // woven white basket
    Body(
        cr, [](cairo_t* k) { Trapezoid(k, 100, 366, 450, 120, 96); }, 366, 450, Hex(0xFAF8EE), Hex(0xE2DCC8),
        3);
    for (double y = 378; y < 448; y += 10)
        Line(
            cr,
            [y](cairo_t* k) {
                // Half the basket's width at height y: 60 at the rim, narrowing to 48 at the
                // bottom 84 pixels lower. The weave lines stop 3 pixels inside the sides.
                const double half = 60 - (y - 366) / 84 * 12;
                cairo_move_to(k, 100 - half + 3, y);
                cairo_line_to(k, 100 + half - 3, y);
            },
            Hex(0xC9C0A8), 1.5);
}

void RubberPlant(cairo_t* cr) {
    ContactShadow(cr, 100, 450, 66, 7, 0.32);
    Stem(cr, 100, 380, 96, 250, 104, 70, Hex(0x6E5A48), 5);
    for (int i = 0; i < 11; ++i) {
        const bool left = i % 2 == 0;
        const double y = 330 - i * 24;
        // Leaves alternate between left and right. Both formulas turn towards straight up as i
        // grows: the left ones go from -2.6 to -2.1 and the right ones from -0.6 to -1.0, so the
        // lower leaves spread and the upper ones rise.
        const double a = left ? -2.6 + i * 0.05 : -0.55 - i * 0.05;
        // Lengths shrink from 70 at the bottom to 45 at the top, and every third leaf, starting
        // with the lowest, takes the lighter green.
        Leaf(cr, 100, y, 70 - i * 2.5, a, 0.42, i % 3 ? Hex(0x2F6A4A) : Hex(0x3F7E5A));
    }
    Leaf(cr, 104, 74, 50, -1.57, 0.4, Hex(0x3F7E5A));
    // Painted after the stem, which starts at y 380, so the pot's rim at 376 hides its lower end.
    Pot(cr, 100, 376, 450, 108, 86, Hex(0x6C8CB8));
    Line(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 52, 410);
            cairo_line_to(k, 148, 410);
        },
        kDusty.accent, 4);
}

}  // namespace

// Any look outside 1 to 3 gives the worn stand. All four draw their top at the same height, so the
// lamp and the small piece fit whichever is chosen.
void DrawNightstand(cairo_t* cr, int look) {
    switch (look) {
        case 1:
            HoneyStand(cr);
            break;
        case 2:
            CaneStand(cr);
            break;
        case 3:
            WalnutStand(cr);
            break;
        default:
            WornStand(cr);
            break;
    }
}

// Any look outside 1 to 3 gives the tattered lamp. The four lamps share the same shadow line at y
// 254, so switching looks does not move the lamp's foot.
void DrawLamp(cairo_t* cr, int look) {
    switch (look) {
        case 1:
            GingerJarLamp(cr);
            break;
        case 2:
            MushroomLamp(cr);
            break;
        case 3:
            BrassLamp(cr);
            break;
        default:
            TatteredLamp(cr);
            break;
    }
}

// Only the worn look and look 1 are clocks. Look 2 is a candle with a bud vase, and look 3 a stack
// of books with a cup.
void DrawClock(cairo_t* cr, int look) {
    switch (look) {
        case 1:
            CoralClock(cr);
            break;
        case 2:
            CandleJar(cr);
            break;
        case 3:
            BooksAndTea(cr);
            break;
        default:
            TinClock(cr);
            break;
    }
}

// Shares its name with the plant function used for room 2, and the room namespaces keep the two
// apart. Any look outside 1 to 3 gives the drooping plant.
void DrawPlant(cairo_t* cr, int look) {
    switch (look) {
        case 1:
            Pampas(cr);
            break;
        case 2:
            Palm(cr);
            break;
        case 3:
            RubberPlant(cr);
            break;
        default:
            DroopyPlant(cr);
            break;
    }
}

}  // namespace art::room3
