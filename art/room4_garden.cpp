// Room 4 planter in the left corner, the lantern on the right, the low garden table and what
// stands on it. The table's top lies at y ~20 of its sprite (frame y ~1350).
#include <cmath>

#include "room4_pieces.h"
#include "room_kit.h"

namespace art::room4 {

using namespace art::room;

namespace {

// Paints the garden props with cairo: a planter, a lantern, a low table and the object standing on
// it, each in four looks picked by the integer given to its Draw function. Values other than 1, 2
// and 3 give the worn-out version. Each prop starts with its ground shadow and then goes from back
// to front, so stem ends and joints are hidden by what is painted after them. Flower heads,
// bushes, posts and glass lanterns are shared building blocks; the glass lantern serves the four
// posts and the tabletop candle. Nothing is kept between calls except changes to the context's
// drawing state.
void Blossom(cairo_t* cr, double x, double y, double r, Rgb c) {
    for (int p = 0; p < 5; ++p) {
        cairo_new_path(cr);
        // 1.2566 is a fifth of a full turn in radians. Petals of radius 0.55r sit 0.6r out, so
        // neighbours overlap and the flower reaches 1.15r.
        CirclePath(cr, x + std::cos(p * 1.2566) * r * 0.6, y + std::sin(p * 1.2566) * r * 0.6, r * 0.55);
        FillRadial(cr, x, y, r * 1.2, Lighter(c, 0.3), c);
        Outline(cr, kOutline, 1.5);
    }
    cairo_new_path(cr);
    Knob(cr, x, y, r * 0.3, Hex(0xF4CF48));
}

// A round bush of leaves centred on (cx, cy).
void Bush(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb leaf, std::uint32_t seed) {
    Scatter rnd(seed);
    for (int i = 0; i < 40; ++i) {
        // The square root spreads leaves evenly over the area for a uniform draw from 0 to 1: half
        // the radius encloses a quarter of the ellipse, and sqrt(0.25) = 0.5. With the plain value
        // they would crowd at the centre. Only the anchor points stay inside rx and ry; the leaves
        // themselves can stick out.
        const double a = rnd.Range(0, 2 * kPi), r = std::sqrt(rnd.Next());
        Leaf(cr, cx + std::cos(a) * rx * r, cy + std::sin(a) * ry * r, rnd.Range(22, 30),
             rnd.Range(0, 2 * kPi), 0.42, i % 3 ? leaf : Lighter(leaf, 0.15));
    }
}

// ---- planters: 220 x 480, standing on y ~470 ----------------------------------------------

void DeadShrub(cairo_t* cr) {
    ContactShadow(cr, 110, 468, 80, 7, 0.32);
    for (int i = 0; i < 7; ++i) {
        // The stems fan out 0.9 radians to either side of straight up. For i = 3 the angle is
        // -pi/2 and the length 110, so the tip lands at (110, 260). The middle point takes less of
        // the sideways reach (0.4) than of the height (0.6), so a stem rises first and then bends
        // outwards.
        const double a = -kPi / 2 + (i - 3) * 0.3, len = 110 + (i % 3) * 30;
        Stem(cr, 110, 370, 110 + std::cos(a) * len * 0.4, 370 + std::sin(a) * len * 0.6,
             110 + std::cos(a) * len, 370 + std::sin(a) * len, Hex(0x8A7A62), 2.5);
    }
    for (int i = 0; i < 6; ++i)
        Leaf(cr, 60 + i * 20, 250 + (i % 2) * 40, 16, 1.8 + i * 0.3, 0.3, Hex(0xA8905A));
    // a chipped concrete trough with weeds at its foot
    Body(
        cr, [](cairo_t* k) { Trapezoid(k, 110, 366, 468, 150, 120); }, 366, 468, Hex(0xB4B0A6), Hex(0x8A867C),
        3);
    Flat(
        cr, [](cairo_t* k) { cairo_rectangle(k, 44, 366, 30, 12); }, Hex(0x6E6A60));
    for (double x : {40.0, 176.0})
        for (int s = -1; s <= 1; ++s) Leaf(cr, x, 466, 20, -kPi / 2 + s * 0.6, 0.3, Hex(0x7E8E56));
}

void GeraniumUrn(cairo_t* cr) {
    ContactShadow(cr, 110, 468, 80, 8, 0.33);
    Bush(cr, 110, 290, 90, 80, Hex(0x4E9A5C), 5);
    Scatter rnd(6);
    for (int i = 0; i < 14; ++i) {
        const double a = rnd.Range(0, 2 * kPi), r = std::sqrt(rnd.Next());
        Blossom(cr, 110 + std::cos(a) * 76 * r, 280 + std::sin(a) * 66 * r, rnd.Range(10, 14),
                i % 3 ? Hex(0xE8584A) : kWarm.main);
    }
    // terracotta urn on a foot
    Body(
        cr, [](cairo_t* k) { Trapezoid(k, 110, 436, 468, 50, 80); }, 436, 468, Hex(0xE0895E), Hex(0xB8683E),
        3);
    // The bowl reaches down to y 440 and the foot starts at 436, so the bowl has to come second to
    // cover the join; the rim then covers the bowl's top edge at 350.
    Body(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 40, 350);
            cairo_line_to(k, 180, 350);
            cairo_curve_to(k, 180, 410, 150, 440, 110, 440);
            cairo_curve_to(k, 70, 440, 40, 410, 40, 350);
            cairo_close_path(k);
        },
        350, 440, Hex(0xEE9A6E), Hex(0xC8704A), 3);
    Body(
        cr, [](cairo_t* k) { RoundedRectPath(k, 30, 340, 160, 20, 6); }, 340, 360, Hex(0xF0A478),
        Hex(0xD47A52), 3);
    GlossCap(cr, 74, 380, 12, 20, 0.35);
}

void GrassBox(cairo_t* cr) {
    ContactShadow(cr, 110, 468, 90, 8, 0.3);
    // feathery grass blades fanning up
    Scatter rnd(8);
    for (int i = 0; i < 26; ++i) {
        const double x = rnd.Range(40, 180), tip = rnd.Range(60, 200), lean = rnd.Range(-50, 50);
        Line(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, x, 350);
                cairo_curve_to(k, x, 260, x + lean * 0.5, tip + 40, x + lean, tip);
            },
            i % 2 ? Hex(0x8FAE8A) : Hex(0x6FA582), 3);
    }
    for (int i = 0; i < 9; ++i) {
        // Rows sit at y 300, 316 and 332. The box lid starts at 332, so painting it later hides
        // the lower half of the last row, along with the roots of the grass at y 350.
        const double x = 50 + i * 15, y = 300 + (i % 3) * 16;
        for (int p = 0; p < 8; ++p) LeafShape(cr, x, y, 9, p * kPi / 4, 0.35);
        Source(cr, kWhite);
        cairo_fill(cr);
        Knob(cr, x, y, 3, kFresh.wood);
    }
    // a tall white-washed planter box
    Body(
        cr, [](cairo_t* k) { cairo_rectangle(k, 30, 340, 160, 124); }, 340, 464, Hex(0xFAFAF4), Hex(0xE2DFD2),
        3);
    for (double y = 370; y < 460; y += 30)
        Line(
            cr,
            [y](cairo_t* k) {
                cairo_move_to(k, 32, y);
                cairo_line_to(k, 188, y);
            },
            Hex(0xCFCBBE), 2);
    Body(
        cr, [](cairo_t* k) { RoundedRectPath(k, 22, 332, 176, 14, 4); }, 332, 346, Lighter(kFresh.wood, 0.2),
        kFresh.wood, 2.5);
}

void BayTopiary(cairo_t* cr) {
    ContactShadow(cr, 110, 468, 76, 8, 0.33);
    // The trunk runs from y 350, inside the pot, to 170, inside the crown, whose leaf centres can
    // reach down to 190. Both ends are hidden only because pot and crown are painted later.
    Stem(cr, 110, 350, 108, 260, 110, 170, Hex(0x8E6A4C), 6);
    Bush(cr, 110, 120, 70, 70, Hex(0x3F7E5A), 12);
    Bush(cr, 110, 300, 40, 26, Hex(0x4E8A62), 14);
    // glazed dusty blue pot with a mustard band
    Pot(cr, 110, 330, 468, 130, 100, Hex(0x6C8CB8));
    Line(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 52, 380);
            cairo_line_to(k, 168, 380);
        },
        kDusty.accent, 5);
}

// ---- lanterns: 170 x 620, the foot at y ~606 ----------------------------------------------

void Post(cairo_t* cr, double top, double w, Rgb c) {
    ContactShadow(cr, 85, 606, 50, 6, 0.32);
    Body(
        cr, [](cairo_t* k) { Trapezoid(k, 85, 580, 608, 30, 46); }, 580, 608, Lighter(c, 0.2), Darker(c, 0.1),
        3);
    // The shaft ends at y 584, 4 units into the base, and goes on second to hide the base's top
    // edge. `top` and `w` change only the shaft; the base stays 30 wide at its top, so a wider
    // shaft would overhang it.
    Body(
        cr, [&](cairo_t* k) { cairo_rectangle(k, 85 - w / 2, top, w, 584 - top); }, top, 584, Lighter(c, 0.2),
        Darker(c, 0.1), 2.5);
    cairo_rectangle(cr, 85 - w / 2 + 1.5, top, w * 0.3, 584 - top);
    Source(cr, kWhite, 0.3);
    cairo_fill(cr);
}

// A four-sided glass lantern hanging with its top at `top`; `flame` lights it.
void GlassLantern(cairo_t* cr, double cx, double top, double w, Rgb frame, bool flame, bool broken) {
    // `h` is the glass alone; with the roof, 18 high, and the floor, 12 high, the lantern is h +
    // 30 tall. A width of 56 gives 78.4 and 108.4.
    const double h = w * 1.4;
    if (flame) GlowInside(cr, cx, top + h * 0.6, w * 1.4, Hex(0xFFD98A), 0.6);
    Body(
        cr, [&](cairo_t* k) { Trapezoid(k, cx, top, top + 18, w * 0.4, w * 1.1); }, top, top + 18,
        Lighter(frame, 0.2), frame, 2.5);
    cairo_rectangle(cr, cx - w / 2, top + 18, w, h);
    FillVertical(cr, top + 18, top + 18 + h, flame ? Hex(0xFFF0C8) : Hex(0xC8CCC8),
                 flame ? Hex(0xFFD88A) : Hex(0xA8ACA8), 0.85);
    Outline(cr, kOutline, 2.5);
    cairo_new_path(cr);
    // Candle and flame are measured up from the bottom of the glass in fixed units. The flame's
    // tip is at top + h - 40 and the glass starts at top + 18, so `w` has to be about 42 or more
    // for the flame to clear the roof.
    if (flame) {
        Body(
            cr, [&](cairo_t* k) { RoundedRectPath(k, cx - 8, top + h - 14, 16, 30, 3); }, top + h - 14,
            top + h + 16, kWhite, Hex(0xEDE1CC), 2);
        Body(
            cr,
            [&](cairo_t* k) {
                const double fy = top + h - 40;
                cairo_move_to(k, cx, fy);
                cairo_curve_to(k, cx + 7, fy + 12, cx + 7, fy + 22, cx, fy + 24);
                cairo_curve_to(k, cx - 7, fy + 22, cx - 7, fy + 12, cx, fy);
                cairo_close_path(k);
            },
            top + h - 40, top + h - 16, Hex(0xFFF3B0), Hex(0xFFA83C), 1.8);
    }
    for (double x : {cx - w / 2, cx, cx + w / 2})
        Line(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, x, top + 18);
                cairo_line_to(k, x, top + 18 + h);
            },
            frame, 3.5);
    // The crack's height does not scale with `w`: it ends at top + 90, so the glass, which ends at
    // top + 18 + h, must reach that far. That takes a width of about 52; RustyPost passes 54,
    // whose glass ends at 93.6.
    if (broken)
        Line(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, cx - w * 0.4, top + 40);
                cairo_line_to(k, cx - w * 0.1, top + 70);
                cairo_line_to(k, cx - w * 0.3, top + 90);
            },
            kWhite, 1.5, 0.9);
    Body(
        cr, [&](cairo_t* k) { RoundedRectPath(k, cx - w * 0.6, top + 18 + h, w * 1.2, 12, 3); }, top + 18 + h,
        top + 30 + h, Lighter(frame, 0.2), frame, 2.5);
}

void RustyPost(cairo_t* cr) {
    const Rgb iron = Hex(0x7E766C);
    Post(cr, 160, 16, iron);
    Scatter rnd(3);
    for (int i = 0; i < 12; ++i) {
        EllipsePath(cr, 85 + rnd.Range(-5, 5), rnd.Range(180, 570), rnd.Range(2, 4), rnd.Range(3, 7));
        Source(cr, Hex(0x9A6A40), 0.7);
        cairo_fill(cr);
    }
    // the lantern hangs askew from a bent arm
    Stem(cr, 85, 170, 110, 150, 130, 170, iron, 6);
    cairo_save(cr);
    // Moving the origin to the end of the arm makes it the pivot, so the lantern tilts by 0.25
    // radians while its top stays attached. Hence cx and top are both 0 in the call.
    cairo_translate(cr, 130, 170);
    cairo_rotate(cr, 0.25);
    GlassLantern(cr, 0, 0, 54, iron, false, true);
    cairo_restore(cr);
    Knob(cr, 85, 156, 8, iron);
}

void HookPost(cairo_t* cr) {
    const Rgb wood = kWarm.wood;
    Post(cr, 100, 22, wood);
    // a shepherd's hook arm with the lantern hanging from it
    Line(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 85, 110);
            cairo_curve_to(k, 85, 40, 150, 40, 140, 110);
        },
        kOutline, 10);
    // The same curve again, 5 wide over 10 wide, which leaves 2.5 of outline on both sides. The
    // two paths must stay identical.
    Line(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 85, 110);
            cairo_curve_to(k, 85, 40, 150, 40, 140, 110);
        },
        Hex(0xC99A4A), 5);
    GlassLantern(cr, 130, 116, 56, Hex(0x6A4A3A), true, false);
    // a climbing rose up the post
    for (int i = 0; i < 8; ++i) {
        const double y = 560 - i * 50;
        Leaf(cr, 85, y, 18, i % 2 ? -0.6 : kPi + 0.6, 0.4, Hex(0x5E9E5A));
        if (i % 2) Blossom(cr, 85 + (i % 4 == 1 ? 10 : -10), y - 12, 8, kWarm.main);
    }
}

void TorchPost(cairo_t* cr) {
    // The post starts at y 150 while the lantern's floor ends at about 171.6, so the lantern has
    // to be painted after it to sit on its head. StreetLamp relies on the same overlap.
    Post(cr, 150, 16, kWhite);
    // a tall white lantern on top, wound with ivy
    GlassLantern(cr, 85, 24, 84, Hex(0xF6F4EC), true, false);
    for (int i = 0; i < 10; ++i) {
        const double y = 170 + i * 40;
        Leaf(cr, 85 + (i % 2 ? 4 : -4), y, 20, i % 2 ? -0.3 : kPi + 0.3, 0.45,
             i % 3 ? kFresh.main : Hex(0x6FA582));
    }
}

void StreetLamp(cairo_t* cr) {
    const Rgb iron = Hex(0x3F4A5E);
    Post(cr, 150, 20, iron);
    for (double y : {300.0, 500.0})
        Body(
            cr, [y](cairo_t* k) { RoundedRectPath(k, 71, y, 28, 12, 4); }, y, y + 12, Hex(0xF0D08A),
            Hex(0xC99A4A), 2);
    GlassLantern(cr, 85, 22, 84, iron, true, false);
    Knob(cr, 85, 18, 7, Hex(0xD9A441));
}

// ---- garden tables: 400 x 170, top at y ~20, the feet at y ~160 -----------------------------

void CableReel(cairo_t* cr) {
    const Rgb wood = Hex(0xA89A86);
    ContactShadow(cr, 200, 158, 170, 9, 0.33);
    // the drum between the two discs
    Body(
        cr, [](cairo_t* k) { cairo_rectangle(k, 130, 40, 140, 100); }, 40, 140, Darker(wood, 0.15),
        Darker(wood, 0.3), 3);
    Body(
        cr, [](cairo_t* k) { EllipsePath(k, 200, 146, 170, 14); }, 132, 160, wood, Darker(wood, 0.2), 3);
    auto top = [](cairo_t* k) { EllipsePath(k, 200, 22, 184, 18); };
    auto edge = [](cairo_t* k) {
        // The edge starts and ends at the tips of the top ellipse, x 200 ± 184. Control points 36
        // lower make the curve drop by 27, to y 49, while the ellipse's front reaches y 40, so the
        // disc looks 9 units thick in the middle.
        cairo_move_to(k, 16, 22);
        cairo_curve_to(k, 16, 58, 384, 58, 384, 22);
        cairo_close_path(k);
    };
    // The numbers 4 and 40 match the top's own extent, 22 ± 18. The other tables keep the same
    // pairing, so change them along with the shape.
    TableTop(cr, top, edge, wood, 4, 40);
    Grain(cr, 50, 12, 300, 20, wood, 5);
    for (double x : {120.0, 200.0, 280.0}) Knob(cr, x, 22, 4, Hex(0x7E766C));
    Line(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 300, 30);
            cairo_line_to(k, 340, 24);
        },
        Hex(0xC8B8A2), 1.5);
}

void TeakTable(cairo_t* cr) {
    const Rgb wood = kWarm.wood;
    ContactShadow(cr, 200, 158, 184, 10, 0.32);
    // The far pair stands closer in, ends 12 higher and is darker, which gives depth; it must come
    // before the near pair. Both pairs start at y 40, behind the edge board that runs from 36 to
    // 48.
    for (double x : {50.0, 350.0}) Leg(cr, x, 40, 146, 16, 14, Darker(wood, 0.15));
    for (double x : {26.0, 374.0}) Leg(cr, x, 40, 158, 18, 16, wood);
    Body(
        cr, [](cairo_t* k) { RoundedRectPath(k, 40, 110, 320, 10, 3); }, 110, 120, Lighter(wood, 0.2), wood,
        2);
    auto top = [](cairo_t* k) {
        cairo_move_to(k, 36, 6);
        cairo_line_to(k, 364, 6);
        cairo_line_to(k, 388, 36);
        cairo_line_to(k, 12, 36);
        cairo_close_path(k);
    };
    auto edge = [](cairo_t* k) { cairo_rectangle(k, 12, 36, 376, 12); };
    TableTop(cr, top, edge, wood, 6, 36);
    // slats with gaps
    for (int i = 1; i < 6; ++i) {
        // Each gap line is as long as the top is wide at that depth. The left side moves from x 36
        // to 12, so t = 0.5 gives a line at y 21 from x 24 to 376.
        const double t = i / 6.0;
        Line(
            cr,
            [t](cairo_t* k) {
                cairo_move_to(k, 36 - 24 * t, 6 + 30 * t);
                cairo_line_to(k, 364 + 24 * t, 6 + 30 * t);
            },
            Darker(wood, 0.35), 2);
    }
}

void BistroTable(cairo_t* cr) {
    const Rgb white = Hex(0xF6F4EC);
    ContactShadow(cr, 200, 158, 150, 9, 0.3);
    // curly metal legs
    for (int s = -1; s <= 1; s += 2) {
        auto leg = [s](cairo_t* k) {
            cairo_move_to(k, 200 + s * 20, 40);
            cairo_curve_to(k, 200 + s * 40, 90, 200 + s * 120, 100, 200 + s * 140, 156);
        };
        Line(cr, leg, kOutline, 9);
        Line(cr, leg, white, 5);
        cairo_new_sub_path(cr);
        cairo_arc(cr, 200 + s * 60, 84, 12, 0, 2 * kPi);
        Source(cr, white);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    Leg(cr, 200, 40, 150, 10, 8, Darker(white, 0.1));
    auto top = [](cairo_t* k) { EllipsePath(k, 200, 22, 168, 18); };
    auto edge = [](cairo_t* k) {
        cairo_move_to(k, 32, 22);
        cairo_curve_to(k, 32, 52, 368, 52, 368, 22);
        cairo_close_path(k);
    };
    TableTop(cr, top, edge, white, 4, 40);
    Stitches(
        cr, [](cairo_t* k) { EllipsePath(k, 200, 22, 150, 13); }, kFresh.main, 2.5);
    GlossCap(cr, 160, 14, 80, 5, 0.4);
}

void MosaicTable(cairo_t* cr) {
    const Rgb wood = kDusty.wood;
    ContactShadow(cr, 200, 158, 180, 10, 0.34);
    for (double x : {60.0, 340.0}) Leg(cr, x, 40, 146, 16, 12, Darker(wood, 0.15));
    for (double x : {34.0, 366.0}) Leg(cr, x, 40, 158, 18, 14, wood);
    auto top = [](cairo_t* k) {
        cairo_move_to(k, 40, 6);
        cairo_line_to(k, 360, 6);
        cairo_line_to(k, 384, 36);
        cairo_line_to(k, 16, 36);
        cairo_close_path(k);
    };
    auto edge = [](cairo_t* k) { cairo_rectangle(k, 16, 36, 368, 12); };
    TableTop(cr, top, edge, wood, 6, 36);
    // small tiles in blue, cream and mustard
    cairo_save(cr);
    // The clip insets the tiled field from the table's edge and trims tiles along its slanted
    // sides. The grid has to overrun it, from x 24 to 386, or bare wedges would show at the lower
    // corners.
    cairo_move_to(cr, 52, 10);
    cairo_line_to(cr, 348, 10);
    cairo_line_to(cr, 368, 32);
    cairo_line_to(cr, 32, 32);
    cairo_close_path(cr);
    cairo_clip(cr);
    const Rgb tiles[] = {Hex(0x4F6F9E), kDusty.light, kDusty.accent, Hex(0x7F9DC4)};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 24; ++col) {
            const double y = 10 + row * 7.4, x = 24 + col * 15 + row * 2;
            RoundedRectPath(cr, x, y + 0.8, 13, 6, 1.5);
            // Stepping by 3 modulo 4 runs through the colours in the order 0, 3, 2, 1, and each
            // row is shifted by 2, so neighbours along a row and down a column differ. The 4 must
            // equal the length of `tiles`.
            Source(cr, tiles[(col * 3 + row * 2) % 4]);
            cairo_fill(cr);
        }
    cairo_restore(cr);
}

// ---- on the table: 130 x 190, standing on y ~186 ------------------------------------------

void TableShadow(cairo_t* cr, double rx) {
    ContactShadow(cr, 65, 184, rx, 5, 0.3);
}

void TinCan(cairo_t* cr) {
    TableShadow(cr, 28);
    Stem(cr, 64, 132, 60, 110, 46, 100, Hex(0x8A8A4E), 2.5);
    // The flower droops: with y growing downwards pi/2 points down, and the petals fan about 1.05
    // radians to either side of it.
    for (int p = 0; p < 7; ++p) LeafShape(cr, 46, 104, 12, kPi / 2 + (p - 3) * 0.35, 0.35);
    Source(cr, Hex(0xE6DFCF));
    cairo_fill(cr);
    Knob(cr, 46, 100, 4, Hex(0xC9A040));
    Body(
        cr, [](cairo_t* k) { RoundedRectPath(k, 40, 126, 50, 60, 3); }, 126, 186, Hex(0xB8BCB8),
        Hex(0x868A86), 2.5);
    for (double y : {136.0, 176.0})
        Line(
            cr,
            [y](cairo_t* k) {
                cairo_move_to(k, 42, y);
                cairo_line_to(k, 88, y);
            },
            Hex(0x707470), 1.5);
    Stains(cr, 44, 140, 86, 180, 3, Hex(0x9A6A40), 2);
}

void LemonadeJug(cairo_t* cr) {
    TableShadow(cr, 50);
    auto jug = [](cairo_t* k) {
        cairo_move_to(k, 30, 70);
        cairo_line_to(k, 82, 70);
        cairo_curve_to(k, 86, 90, 92, 130, 86, 186);
        cairo_line_to(k, 26, 186);
        cairo_curve_to(k, 20, 130, 26, 90, 30, 70);
        cairo_close_path(k);
    };
    cairo_new_sub_path(cr);
    cairo_arc(cr, 86, 116, 18, -kPi / 2, kPi / 2);
    Source(cr, kOutline);
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    cairo_new_path(cr);
    jug(cr);
    FillVertical(cr, 70, 186, Hex(0xF4F8F4), Hex(0xE0ECEC), 0.85);
    cairo_new_path(cr);
    cairo_save(cr);
    jug(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 96, 130, 100);
    FillVertical(cr, 96, 186, Hex(0xFFF0A0), Hex(0xF4D050));
    cairo_new_path(cr);
    for (double y : {120.0, 152.0}) {
        CirclePath(cr, 50 + (y > 130 ? 16 : 0), y, 11);
        Source(cr, Hex(0xF4CF48));
        // Keeps the path, which plain cairo_fill would clear, because Outline strokes the same
        // slice next.
        cairo_fill_preserve(cr);
        Outline(cr, Hex(0xFFF6C8), 2);
        cairo_new_path(cr);
    }
    cairo_restore(cr);
    // The contour waits until the clip is gone, because half of its width lies outside the jug and
    // would be cut off, and until the lemonade is in, which would cover the inner half.
    jug(cr);
    Outline(cr, kOutline, 3);
    cairo_new_path(cr);
    GlossCap(cr, 40, 120, 5, 26, 0.6);
    // a glass with a coral straw beside it
    Line(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 106, 186);
            cairo_line_to(k, 118, 118);
        },
        kWarm.main, 4);
    Body(
        cr, [](cairo_t* k) { Trapezoid(k, 108, 136, 186, 30, 24); }, 136, 186, Hex(0xFFF0A0), Hex(0xF4D050),
        2.5);
}

void DaisyPot(cairo_t* cr) {
    TableShadow(cr, 36);
    Bush(cr, 65, 120, 40, 26, kFresh.main, 3);
    for (int i = 0; i < 6; ++i) {
        const double x = 34 + i * 12, y = 100 + (i % 2) * 18;
        for (int p = 0; p < 8; ++p) LeafShape(cr, x, y, 9, p * kPi / 4, 0.35);
        Source(cr, kWhite);
        cairo_fill(cr);
        Knob(cr, x, y, 3, Hex(0xF4CF48));
    }
    Pot(cr, 65, 140, 186, 64, 50, kWhite);
    Line(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 38, 162);
            cairo_line_to(k, 92, 162);
        },
        kFresh.main, 3);
}

void CandleLantern(cairo_t* cr) {
    TableShadow(cr, 34);
    GlassLantern(cr, 65, 56, 56, Hex(0x3F4A5E), true, false);
    Line(
        cr,
        [](cairo_t* k) {
            cairo_new_sub_path(k);
            // From pi to 2 pi is the upper half circle, as y points down, so the handle stands on
            // the lantern's roof at y 56. The new subpath keeps a line from being drawn to its
            // start.
            cairo_arc(k, 65, 56, 14, kPi, 2 * kPi);
        },
        kDusty.accent, 3);
}

}  // namespace

// The four entry points use `look` in the same order, so one value gives a matching garden: 1 goes
// with kWarm, 2 with kFresh and 3 with kDusty, though StreetLamp sets its own colours.
void DrawPlanters(cairo_t* cr, int look) {
    switch (look) {
        case 1:
            GeraniumUrn(cr);
            break;
        case 2:
            GrassBox(cr);
            break;
        case 3:
            BayTopiary(cr);
            break;
        default:
            DeadShrub(cr);
            break;
    }
}

void DrawLantern(cairo_t* cr, int look) {
    switch (look) {
        case 1:
            HookPost(cr);
            break;
        case 2:
            TorchPost(cr);
            break;
        case 3:
            StreetLamp(cr);
            break;
        default:
            RustyPost(cr);
            break;
    }
}

void DrawTable(cairo_t* cr, int look) {
    switch (look) {
        case 1:
            TeakTable(cr);
            break;
        case 2:
            BistroTable(cr);
            break;
        case 3:
            MosaicTable(cr);
            break;
        default:
            CableReel(cr);
            break;
    }
}

// Only look 1 is lemonade; the others put a flower pot, a candle lantern or a tin can in the same
// place.
void DrawLemonade(cairo_t* cr, int look) {
    switch (look) {
        case 1:
            LemonadeJug(cr);
            break;
        case 2:
            DaisyPot(cr);
            break;
        case 3:
            CandleLantern(cr);
            break;
        default:
            TinCan(cr);
            break;
    }
}

}  // namespace art::room4
