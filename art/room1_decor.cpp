// Room 1 plant, floor lamp and the piece standing on the coffee table.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "room1_pieces.h"
#include "room_kit.h"
#include "room_paint.h"

namespace art::room1 {

using namespace art::room;

namespace {

constexpr double kPi = std::numbers::pi;

// Both control points sit at (cx, cy), so the curve bends towards that point without reaching it;
// halfway along it is at (start + 6 * control + end) / 8. The first plant stem below, 110,370 to
// 60,300 through 100,280, passes 96.25,293.75. It is laid down twice, and the first pass is 3
// wider so that 1.5 px of outline remains on either side.
void Stem(cairo_t* cr, double x0, double y0, double cx, double cy, double x1, double y1, Rgb c, double w) {
    Line(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, x0, y0);
            cairo_curve_to(k, cx, cy, cx, cy, x1, y1);
        },
        kOutline, w + 3);
    Line(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, x0, y0);
            cairo_curve_to(k, cx, cy, cx, cy, x1, y1);
        },
        c, w);
}

void WiltedPlant(cairo_t* cr) {
    const Rgb pot = Hex(0xB8795A), dry = Hex(0xB4A15C), brown = Hex(0x94744A);
    ContactShadow(cr, 110, 470, 76, 8, 0.32);
    // Each row is start, control point and end. The leaves further down repeat these end points as
    // literals, so moving a stem means moving its leaf as well.
    const double stems[][6] = {{110, 370, 100, 280, 60, 300},
                               {110, 370, 120, 290, 170, 310},
                               {110, 370, 110, 300, 130, 250},
                               {110, 370, 90, 320, 50, 350}};
    for (const auto& s : stems) Stem(cr, s[0], s[1], s[2], s[3], s[4], s[5], Hex(0x8A8A4E), 4);
    // the tallest stalk has flopped over
    Stem(cr, 110, 370, 116, 180, 70, 190, Hex(0x8A8A4E), 4);
    Leaf(cr, 70, 190, 40, 2.0, 0.28, brown);
    // This one hangs partway along the flopped stalk, not at a tip, so it depends on that stalk's
    // curve.
    Leaf(cr, 112, 250, 34, -2.6, 0.28, dry);
    Leaf(cr, 60, 300, 44, 1.9, 0.28, dry);
    Leaf(cr, 170, 310, 40, 1.3, 0.28, brown);
    Leaf(cr, 130, 250, 46, 0.5, 0.3, dry);
    Leaf(cr, 130, 252, 40, 2.2, 0.3, Hex(0x9DA05A));
    Leaf(cr, 50, 350, 36, 2.3, 0.28, brown);
    // The pot follows the stems and leaves so that it paints over whatever of them reaches into
    // it, and the chip and crack must then follow the pot.
    Pot(cr, 110, 372, 468, 104, 76, pot);
    // a chip out of the rim and a crack down the side
    Flat(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 134, 368);
            cairo_line_to(k, 150, 368);
            cairo_line_to(k, 144, 380);
            cairo_close_path(k);
        },
        Hex(0x6E4A36));
    Line(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 82, 390);
            cairo_line_to(k, 90, 410);
            cairo_line_to(k, 84, 430);
        },
        Hex(0x6E4A36), 2);
    // A fallen leaf near floor level, drawn last so that it lies in front of the pot.
    Leaf(cr, 168, 466, 28, -0.2, 0.3, brown);
}

// Places each leaf from an angle and a stem length measured from the crown at 110,360. Angles are
// radians with y pointing down, so about -1.57 is straight up.
void Monstera(cairo_t* cr) {
    const Rgb leaf = Hex(0x4E9A5C);
    ContactShadow(cr, 110, 470, 80, 8, 0.32);
    struct L {
        double a, stem, size;
    };
    // back leaves first; sized so the widest stays inside the canvas
    const L leaves[] = {{-2.6, 80, 56},   {-0.55, 80, 56},  {-1.95, 150, 76}, {-1.2, 150, 78},
                        {-1.85, 210, 88}, {-1.35, 220, 88}, {-1.6, 260, 100}};
    for (const L& l : leaves) {
        // For the last row, angle -1.6 and length 260, the leaf lands at about 102,100, almost
        // directly above the pot.
        const double ex = 110 + std::cos(l.a) * l.stem, ey = 360 + std::sin(l.a) * l.stem;
        // The control point takes 40% of the sideways reach but 70% of the rise, so a stem climbs
        // first and then leans outward.
        Stem(cr, 110, 360, 110 + std::cos(l.a) * l.stem * 0.4, 360 + std::sin(l.a) * l.stem * 0.7, ex, ey,
             Hex(0x5E9E5A), 3.5);
        // heart-shaped leaf hanging from its notch, tip outward, with the splits along its edges
        cairo_save(cr);
        cairo_translate(cr, ex, ey);
        // The heart's tip points down the y axis, a direction of pi / 2, so turning by the angle
        // less pi / 2 aims the tip away from the crown.
        cairo_rotate(cr, l.a - kPi / 2);
        const double S = l.size;
        // The heart's notch lies 0.26 of its size above its centre, so this offset puts the notch
        // at the origin, where the stem ends. The tip then falls at 0.68 S.
        HeartPath(cr, 0, 0.26 * S, S);
        FillRadial(cr, 0, 0.2 * S, S * 0.8, Lighter(leaf, 0.25), Darker(leaf, 0.15));
        Outline(cr, kOutline, 2.5);
        cairo_new_path(cr);
        // Two splits per edge, mirrored by side. They are pale strokes painted on the leaf and not
        // real gaps, so they keep their colour whatever is behind them.
        for (int side = -1; side <= 1; side += 2)
            for (int i = 0; i < 2; ++i)
                Line(
                    cr,
                    [&](cairo_t* k) {
                        cairo_move_to(k, side * S * 0.5, S * (0.02 + i * 0.2));
                        cairo_line_to(k, side * S * 0.24, S * (0.08 + i * 0.2));
                    },
                    Hex(0xF6F0E2), 3);
        // The midrib starts at the notch and stops at 0.58 S, short of the tip at 0.68 S.
        Line(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, 0, 0);
                cairo_line_to(k, 0, S * 0.58);
            },
            Darker(leaf, 0.3), 1.5, 0.7);
        // Drops this leaf's translation and rotation; without it the next leaf would be placed
        // relative to this one.
        cairo_restore(cr);
    }
    Pot(cr, 110, 366, 468, 116, 88, kWarm.main);
    Line(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 60, 420);
            cairo_curve_to(k, 90, 410, 130, 430, 160, 418);
        },
        kWarm.light, 4);
}

void SnakePlant(cairo_t* cr) {
    const Rgb leaf = Hex(0x5E9868);
    ContactShadow(cr, 110, 470, 80, 8, 0.3);
    // on a low oak stand
    for (double x : {62.0, 158.0}) Leg(cr, x, 420, 468, 12, 8, kFresh.wood);
    Body(
        cr, [](cairo_t* k) { RoundedRectPath(k, 50, 412, 120, 12, 4); }, 412, 424, Lighter(kFresh.wood, 0.2),
        kFresh.wood, 3);
    // Each row is base x, tip y and lean. Rows are painted in order, so the two lowest tips, at
    // 190 and 200, come last and stand in front.
    const double blades[][3] = {{78, 150, -0.18}, {96, 80, -0.06},  {112, 40, 0.02}, {128, 100, 0.1},
                                {146, 170, 0.22}, {104, 190, -0.3}, {120, 200, 0.32}};
    for (const auto& b : blades) {
        const double base = 340, x = b[0], tip = b[1], lean = b[2];
        // The tip moves sideways by lean * 260: the first row ends at x = 78 - 46.8 = 31.2. The
        // same outline is replayed for the body, the clip, the margin and the final edge, so they
        // cannot drift apart.
        auto blade = [&](cairo_t* k) {
            cairo_move_to(k, x - 12, base);
            cairo_curve_to(k, x - 16, base - 100, x + lean * 200 - 8, tip + 60, x + lean * 260, tip);
            cairo_curve_to(k, x + lean * 200 + 10, tip + 60, x + 16, base - 100, x + 12, base);
            cairo_close_path(k);
        };
        Body(cr, blade, tip, base, Lighter(leaf, 0.2), Darker(leaf, 0.1), 2.5);
        // yellow margins and banding
        cairo_save(cr);
        blade(cr);
        // Clipping also consumes the path, so the bands below start from an empty one.
        cairo_clip(cr);
        // Bands sit 18 px apart from 20 below the tip. A blade with its tip at 40 gets 16 of them,
        // from y 60 to 330, gathered in one path and stroked together.
        for (double y = tip + 20; y < base; y += 18) {
            cairo_move_to(cr, x - 20, y);
            cairo_curve_to(cr, x - 6, y - 6, x + 6, y + 4, x + 40, y - 4);
        }
        Source(cr, Darker(leaf, 0.3), 0.5);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
        // Stroked 5 wide while still clipped, so only the inner 2.5 px remains as a yellow margin.
        blade(cr);
        Source(cr, Hex(0xE0D98A), 0.8);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        cairo_restore(cr);
        // The margin has painted over the inner half of the edge, so the outline goes on again
        // once the clip is gone.
        blade(cr);
        Outline(cr, kOutline, 2.5);
        cairo_new_path(cr);
    }
    // Placed last so that it covers the blades' flat ends at y 340.
    Pot(cr, 110, 334, 414, 100, 84, kFresh.light);
}

void FiddleFig(cairo_t* cr) {
    const Rgb leaf = Hex(0x3F8458);
    ContactShadow(cr, 110, 470, 80, 8, 0.32);
    Stem(cr, 110, 390, 104, 250, 112, 60, Hex(0x8E6A4C), 6);
    Scatter rnd(19);
    // leaves up the trunk, alternating sides, then a crown
    for (int i = 0; i < 15; ++i) {
        const bool left = i % 2 == 0;
        const double y = 310 - i * 16;
        // Follows the bend of the trunk: x is 110 from y 200 down, 104 from 150 up to 200 and 112
        // above that. Leaf 7 at y 198 attaches at 104, leaf 11 at y 134 at 112.
        const double x = 110 + (y < 200 ? (y < 150 ? 2 : -6) : 0);
        // Near the crown both sides turn half a radian towards vertical. Before the random spread
        // of up to 0.2, a left leaf goes from -2.75 to -2.25 and a right one from -0.4 to -0.9.
        const double a = (left ? -2.75 : -0.4) + rnd.Range(-0.2, 0.2) + (y < 140 ? (left ? 0.5 : -0.5) : 0);
        // Leaves above y 130 lose 10, giving 52 to 66 in place of 62 to 76, so the plant narrows
        // towards its top.
        const double len = rnd.Range(62, 76) - (y < 130 ? 10 : 0);
        LeafShape(cr, x, y, len, a, 0.42);
        // Every third leaf is a touch darker, which helps overlapping neighbours stay distinct.
        const Rgb c = i % 3 == 0 ? Darker(leaf, 0.08) : leaf;
        FillRadial(cr, x, y, len, Lighter(c, 0.3), Darker(c, 0.1));
        Outline(cr, kOutline, 2.5);
        cairo_new_path(cr);
        Line(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, x, y);
                cairo_line_to(k, x + std::cos(a) * len * 0.8, y + std::sin(a) * len * 0.8);
            },
            Lighter(c, 0.4), 1.5, 0.7);
    }
    // The closing leaf points almost straight up and is painted after the others, covering the top
    // of the trunk.
    LeafShape(cr, 112, 74, 60, -1.57, 0.42);
    FillRadial(cr, 112, 74, 60, Lighter(leaf, 0.3), Darker(leaf, 0.1));
    Outline(cr, kOutline, 2.5);
    cairo_new_path(cr);
    // ribbed dusty-blue pot
    Pot(cr, 110, 384, 468, 110, 90, Hex(0x6C8CB8));
    // Five ribs start at x 78, 94, 110, 126 and 142. Their lower ends move 15% towards the centre,
    // so the outermost runs from 78 to 82.8 while the middle one stays vertical.
    for (int i = 1; i < 6; ++i) {
        const double x = 110 - 48 + i * 16;
        Line(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, x, 402);
                cairo_line_to(k, 110 + (x - 110) * 0.85, 462);
            },
            Darker(Hex(0x6C8CB8), 0.25), 2, 0.6);
    }
}

// ---- floor lamps: 170 wide, the base stands at y ~606 -------------------------------

// Light thrown around the shade, squeezed to stay inside the narrow canvas.
void WallGlow(cairo_t* cr, double y, Rgb c, double alpha) {
    // The glow has radius 130 and is scaled to 84 across, filling x 1 to 169. Vertically it
    // shrinks only if it would pass y 2: at y = 100 the factor is 98 / 130, at y = 150 it stays 1.
    // y must be greater than 2 for the scale to remain positive.
    cairo_save(cr);
    cairo_translate(cr, 85, y);
    cairo_scale(cr, 84.0 / 130, std::min(1.0, (y - 2) / 130));
    Glow(cr, 0, 0, 130, c, alpha);
    cairo_restore(cr);
}

// The dome rises only three quarters of h, because its control points lie at the full height. With
// h = 26 its top is at 608 - 19.5 = 588.5, so changing h means adjusting the lower end of the pole
// that stands on it.
void LampBase(cairo_t* cr, double cx, double w, double h, Rgb c) {
    ContactShadow(cr, cx, 608, w * 0.62, 7, 0.32);
    Body(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, cx - w / 2, 608);
            cairo_curve_to(k, cx - w / 2, 608 - h, cx + w / 2, 608 - h, cx + w / 2, 608);
            cairo_close_path(k);
        },
        608 - h, 608, Lighter(c, 0.3), Darker(c, 0.1), 3);
}

void Pole(cairo_t* cr, double x, double top, double bottom, double w, Rgb c) {
    Body(
        cr, [&](cairo_t* k) { cairo_rectangle(k, x - w / 2, top, w, bottom - top); }, top, bottom,
        Lighter(c, 0.2), Darker(c, 0.1), 2.5);
    // A pale strip 1.5 px in from the left edge, 30% of the width, gives the flat bar a rounded
    // look.
    cairo_rectangle(cr, x - w / 2 + 1.5, top, w * 0.3, bottom - top);
    Source(cr, kWhite, 0.35);
    cairo_fill(cr);
}

void Bulb(cairo_t* cr, double x, double y, double r, double glow) {
    // The halo reaches 3.5 radii and goes down before the glass, so the bulb stays crisp on top. A
    // glow of 0 or less leaves it out.
    if (glow > 0) Glow(cr, x, y, r * 3.5, Hex(0xFFE7A8), glow);
    // Discards anything left on the path, so that only the circle gets filled and outlined.
    cairo_new_path(cr);
    CirclePath(cr, x, y, r);
    FillRadial(cr, x - r * 0.3, y - r * 0.3, r * 1.4, kWhite, Hex(0xFFE38A));
    Outline(cr, kOutline, 2.5);
    cairo_new_path(cr);
}

void BareBulbLamp(cairo_t* cr) {
    const Rgb metal = Hex(0x8E8A84);
    LampBase(cr, 86, 84, 22, Darker(metal, 0.1));
    // the pole is bent near the top
    Stem(cr, 86, 590, 90, 300, 84, 140, metal, 7);
    Stem(cr, 84, 140, 86, 110, 104, 96, metal, 6);
    Line(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 104, 96);
            cairo_line_to(k, 110, 110);
        },
        kOutline, 3);
    Body(
        cr, [](cairo_t* k) { RoundedRectPath(k, 102, 106, 18, 16, 3); }, 106, 122, Hex(0x7E6E52),
        Hex(0x5E5040), 2);
    // With radius 16 the top of the bulb is at y 122, exactly the lower edge of the socket.
    Bulb(cr, 111, 138, 16, 0.25);
    // frayed cord trailing off along the floor
    Line(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 100, 600);
            cairo_curve_to(k, 126, 612, 140, 600, 160, 608);
        },
        Hex(0x4A4440), 3);
}

void DrumLamp(cairo_t* cr) {
    const Rgb wood = kWarm.wood;
    // The wall glow comes first so that everything else in the lamp stands in front of it.
    WallGlow(cr, 150, Hex(0xFFE2A0), 0.45);
    ContactShadow(cr, 85, 608, 62, 7, 0.32);
    // tripod legs
    for (const double fx : {28.0, 142.0}) Stem(cr, 85, 320, (85 + fx) / 2, 470, fx, 606, wood, 7);
    // The third leg is darker and ends 8 px higher than the other two, which makes it read as
    // standing further back.
    Stem(cr, 85, 320, 88, 470, 92, 598, Darker(wood, 0.15), 6);
    // Runs from 200 to 330 so that both ends overlap their neighbours: the shade, drawn next,
    // reaches 210, and the legs join at 320.
    Pole(cr, 85, 200, 330, 8, wood);
    auto shade = [](cairo_t* k) {
        cairo_move_to(k, 22, 90);
        cairo_line_to(k, 148, 90);
        cairo_line_to(k, 158, 210);
        cairo_line_to(k, 12, 210);
        cairo_close_path(k);
    };
    Body(cr, shade, 90, 210, Hex(0xFFF8EA), Hex(0xFBE0B4), 3);
    // The inner glow has its centre at y 200 and radius 80, so without the clip it would spill out
    // below the shade's edge at 210.
    cairo_save(cr);
    shade(cr);
    cairo_clip(cr);
    Glow(cr, 85, 200, 80, Hex(0xFFD27A), 0.6);
    cairo_restore(cr);
    for (double y : {100.0, 200.0})
        Line(
            cr,
            [&](cairo_t* k) {
                // The shade's sides widen 10 px over its 120 px height, hence the division by 12.
                // At y 200 the trim starts at 22 - 110 / 12, about 12.8, right on the slanted
                // side.
                cairo_move_to(k, 22 - (y - 90) / 12, y);
                cairo_line_to(k, 148 + (y - 90) / 12, y);
            },
            kWarm.main, 4);
}

void GlobeLamp(cairo_t* cr) {
    WallGlow(cr, 100, Hex(0xFFF0C8), 0.5);
    LampBase(cr, 85, 96, 26, kFresh.main);
    Pole(cr, 85, 140, 586, 9, Hex(0xD9B46A));
    // a little side arm with a round shelf halfway down
    Body(
        cr, [](cairo_t* k) { EllipsePath(k, 85, 380, 46, 10); }, 370, 390, Lighter(kFresh.wood, 0.2),
        kFresh.wood, 3);
    // The collar spans 130 to 148 and comes before the globe, whose lower edge at 142 then
    // overlaps it, so the glass appears to sit in it.
    Body(
        cr, [](cairo_t* k) { RoundedRectPath(k, 68, 130, 34, 18, 5); }, 130, 148, Hex(0xF0D08A),
        Hex(0xC99A4A), 2.5);
    cairo_new_path(cr);
    CirclePath(cr, 85, 86, 56);
    FillRadial(cr, 70, 66, 70, kWhite, Hex(0xF3EEDD));
    Outline(cr, kOutline, 3);
    cairo_new_path(cr);
    // Added over the finished glass so that the light seems to come from inside; the gloss goes on
    // last to stay white.
    Glow(cr, 85, 92, 40, Hex(0xFFE29A), 0.7);
    GlossCap(cr, 72, 58, 24, 14, 0.7);
    // a small pot on the shelf
    Body(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 70, 350);
            cairo_line_to(k, 100, 350);
            cairo_line_to(k, 96, 374);
            cairo_line_to(k, 74, 374);
            cairo_close_path(k);
        },
        350, 374, kFresh.light, Hex(0xDAD6C6), 2.5);
    // Three leaves fan out from the pot's rim at y 350, one straight up and one 0.6 radians to
    // either side.
    for (int i = 0; i < 3; ++i) Leaf(cr, 85, 350, 22, -kPi / 2 + (i - 1) * 0.6, 0.35, kFresh.main);
}

void ConeLamp(cairo_t* cr) {
    WallGlow(cr, 190, Hex(0xFFDE96), 0.45);
    LampBase(cr, 85, 100, 30, kDusty.wood);
    // The pole begins at 170, and the shade drawn later hides its top 20 px.
    Pole(cr, 85, 170, 582, 11, kDusty.wood);
    for (double y : {330.0, 460.0}) {
        Body(
            cr, [&](cairo_t* k) { RoundedRectPath(k, 77, y, 16, 10, 4); }, y, y + 10, Hex(0xF0D08A),
            Hex(0xC99A4A), 2);
    }
    auto shade = [](cairo_t* k) {
        cairo_move_to(k, 52, 60);
        cairo_line_to(k, 118, 60);
        cairo_line_to(k, 160, 190);
        cairo_line_to(k, 10, 190);
        cairo_close_path(k);
    };
    Body(cr, shade, 60, 190, Lighter(kDusty.accent, 0.3), Darker(kDusty.accent, 0.05), 3);
    // pleats fan out from the top
    for (int i = 1; i < 12; ++i) {
        const double t = i / 12.0;
        Line(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, 52 + 66 * t, 62);
                cairo_line_to(k, 10 + 150 * t, 188);
            },
            Darker(kDusty.accent, 0.25), 1.5, 0.7);
    }
    // The lit opening is an ellipse centred on the lower edge, so half of it covers the shade. The
    // line after it draws the edge back across.
    Flat(
        cr, [](cairo_t* k) { EllipsePath(k, 85, 190, 74, 8); }, Hex(0xFFF0B8));
    Line(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 11, 190);
            cairo_line_to(k, 159, 190);
        },
        kOutline, 3);
}

// ---- on the coffee table: 130 x 190, standing on y ~186 -----------------------------

void TableShadow(cairo_t* cr, double rx) {
    // The centre is fixed at x 65, the middle of the 130 px canvas, so each piece only chooses how
    // wide its shadow is.
    ContactShadow(cr, 65, 184, rx, 5, 0.3);
}

void ChippedMug(cairo_t* cr) {
    TableShadow(cr, 36);
    // a coffee ring beside it
    EllipsePath(cr, 100, 180, 16, 5);
    Source(cr, Hex(0x6E4A36), 0.35);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    const Rgb c = Hex(0xC9C2B6);
    // The handle is a right-facing half circle stroked twice, 10 wide and then 5, which leaves 2.5
    // px of outline on each side. The new sub-path keeps cairo from linking the arc to an earlier
    // point.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 94, 150, 14, -kPi / 2, kPi / 2);
    Source(cr, kOutline);
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 94, 150, 14, -kPi / 2, kPi / 2);
    Source(cr, c);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    Body(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 36, 124);
            cairo_line_to(k, 92, 124);
            cairo_line_to(k, 90, 178);
            cairo_curve_to(k, 80, 186, 48, 186, 38, 178);
            cairo_close_path(k);
        },
        124, 186, Lighter(c, 0.2), Darker(c, 0.15), 3);
    // The coffee surface has its centre on the rim line and spans x 36 to 92, the same as the
    // mug's top edge, so the two must change together.
    Flat(
        cr, [](cairo_t* k) { EllipsePath(k, 64, 124, 28, 6); }, Hex(0x5A3E2E));
    Flat(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 52, 122);
            cairo_line_to(k, 64, 122);
            cairo_line_to(k, 58, 134);
            cairo_close_path(k);
        },
        Hex(0x8E8478));
    // The crack begins at 58,134, the lowest corner of the chip.
    Line(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 58, 134);
            cairo_line_to(k, 62, 150);
            cairo_line_to(k, 58, 160);
        },
        Hex(0x6E6458), 1.5);
}

void TulipVase(cairo_t* cr) {
    TableShadow(cr, 34);
    const Rgb stem = Hex(0x6FAA5E);
    // Each row is the head's centre and its tilt in radians; the stems and the flowers both read
    // it.
    const double heads[][3] = {{40, 40, -0.3}, {66, 22, 0}, {92, 42, 0.3}, {54, 60, -0.15}, {80, 62, 0.2}};
    // Stems gather at 65,130, below the vase's lip at 118, so the vase drawn later hides where
    // they meet. Each one ends 12 below its head's centre, inside the flower that is painted over
    // it.
    for (const auto& h : heads) Stem(cr, 65, 130, (65 + h[0]) / 2, 90, h[0], h[1] + 12, stem, 3);
    Leaf(cr, 62, 124, 46, -2.2, 0.22, stem);
    Leaf(cr, 68, 124, 44, -0.9, 0.22, stem);
    for (int i = 0; i < 5; ++i) {
        const auto& h = heads[i];
        const Rgb c = i % 2 ? kWarm.accent : kWarm.main;
        cairo_save(cr);
        cairo_translate(cr, h[0], h[1]);
        // Tilting happens around the head's centre. At -0.3 the bottom of the flower swings about
        // 4 px to the right, towards the vase, so outer heads appear to lean outward.
        cairo_rotate(cr, h[2]);
        Body(
            cr,
            [](cairo_t* k) {
                cairo_move_to(k, -10, -10);
                cairo_line_to(k, -4, -4);
                cairo_line_to(k, 0, -12);
                cairo_line_to(k, 4, -4);
                cairo_line_to(k, 10, -10);
                cairo_curve_to(k, 12, 6, 6, 14, 0, 14);
                cairo_curve_to(k, -6, 14, -12, 6, -10, -10);
                cairo_close_path(k);
            },
            -12, 14, Lighter(c, 0.3), c, 2.5);
        cairo_restore(cr);
    }
    Body(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 52, 118);
            cairo_line_to(k, 78, 118);
            cairo_curve_to(k, 78, 130, 104, 140, 102, 160);
            cairo_curve_to(k, 100, 182, 84, 186, 65, 186);
            cairo_curve_to(k, 46, 186, 30, 182, 28, 160);
            cairo_curve_to(k, 26, 140, 52, 130, 52, 118);
            cairo_close_path(k);
        },
        118, 186, Lighter(kWarm.accent, 0.3), Darker(kWarm.accent, 0.1), 3);
    Line(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 32, 160);
            cairo_curve_to(k, 50, 152, 80, 168, 98, 160);
        },
        kWarm.light, 3);
    GlossCap(cr, 52, 148, 10, 14, 0.5);
}

void EucalyptusBottle(cairo_t* cr) {
    TableShadow(cr, 26);
    const Rgb leaf = Hex(0x9CC4AE);
    const double sprigs[][4] = {{65, 118, 36, 12}, {65, 118, 70, 4}, {65, 118, 98, 24}};
    for (const auto& s : sprigs) {
        Stem(cr, s[0], s[1], (s[0] + s[2]) / 2, (s[1] + s[3]) / 2 + 10, s[2], s[3], Hex(0x7A8E76), 2);
        for (int i = 1; i < 6; ++i) {
            // Leaf pairs sit at sixths of the straight line between the sprig's ends, while the
            // stem sags below that line. The sag is at most 7.5 px, three quarters of the 10 added
            // to its control point.
            const double t = i / 6.0;
            const double x = s[0] + (s[2] - s[0]) * t, y = s[1] + (s[3] - s[1]) * t;
            for (int side = -1; side <= 1; side += 2) {
                cairo_new_path(cr);
                // Leaves shrink towards the tip, from radius 5.75 in the first pair to 4.75 in the
                // fifth.
                CirclePath(cr, x + side * 7, y + 2, 6 - t * 1.5);
                FillRadial(cr, x + side * 6, y, 8, Lighter(leaf, 0.3), Darker(leaf, 0.1));
                Outline(cr, kOutline, 1.8);
                cairo_new_path(cr);
            }
        }
    }
    auto bottle = [](cairo_t* k) {
        cairo_move_to(k, 57, 104);
        cairo_line_to(k, 73, 104);
        cairo_line_to(k, 73, 124);
        cairo_curve_to(k, 92, 132, 92, 146, 92, 160);
        cairo_line_to(k, 92, 176);
        cairo_curve_to(k, 92, 184, 86, 186, 80, 186);
        cairo_line_to(k, 50, 186);
        cairo_curve_to(k, 44, 186, 38, 184, 38, 176);
        cairo_line_to(k, 38, 160);
        cairo_curve_to(k, 38, 146, 38, 132, 57, 124);
        cairo_close_path(k);
    };
    cairo_new_path(cr);
    bottle(cr);
    // At 0.85 opacity the glass still lets the sprigs behind it show faintly, which is why they
    // are drawn before the bottle.
    FillVertical(cr, 104, 186, Hex(0xDDF2E8), Hex(0xA8D8C4), 0.85);
    Flat(
        cr, [](cairo_t* k) { cairo_rectangle(k, 38, 158, 54, 28); }, Hex(0x8CC4AE), 0.5);
    // The outline follows the water so that the tint does not dull the edge of the glass.
    bottle(cr);
    Outline(cr, kOutline, 3);
    cairo_new_path(cr);
    Line(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 65, 120);
            cairo_line_to(k, 65, 180);
        },
        Hex(0x7A8E76), 2, 0.6);
    GlossCap(cr, 50, 150, 6, 22, 0.7);
}

void BooksAndCandle(cairo_t* cr) {
    TableShadow(cr, 48);
    // The lower book spans y 164 to 186 and the upper one 144 to 164, so they touch without a gap,
    // and the candle's bottom edge rests at 144.
    Cushion(cr, 14, 164, 104, 22, 3, kDusty.main, 2.5);
    Cushion(cr, 22, 144, 92, 20, 3, kDusty.accent, 2.5);
    // The page edges end 2 px inside each book's right side: 116 against 118 for the lower book,
    // 112 against 114 for the upper. The test on y picks the matching x.
    for (double y : {170.0, 150.0})
        Flat(
            cr, [&](cairo_t* k) { cairo_rectangle(k, y > 160 ? 112 : 108, y, 4, 12); }, Hex(0xF3E9D6));
    // a candle in a walnut cup
    Glow(cr, 66, 70, 48, Hex(0xFFD98A), 0.55);
    Body(
        cr, [](cairo_t* k) { RoundedRectPath(k, 50, 94, 32, 50, 6); }, 94, 144, Hex(0xFFF8EC), Hex(0xEDE1CC),
        2.5);
    // The cup comes after the candle and covers its lowest 14 px, so the candle appears to stand
    // inside it.
    Body(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 42, 130);
            cairo_line_to(k, 90, 130);
            cairo_line_to(k, 86, 144);
            cairo_line_to(k, 46, 144);
            cairo_close_path(k);
        },
        130, 144, Lighter(kDusty.wood, 0.2), kDusty.wood, 2.5);
    Line(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 66, 94);
            cairo_line_to(k, 66, 86);
        },
        kOutline, 2);
    // The flame reaches down to y 88 and covers the wick's top 2 px, joining the two.
    Body(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 66, 60);
            cairo_curve_to(k, 74, 72, 74, 86, 66, 88);
            cairo_curve_to(k, 58, 86, 58, 72, 66, 60);
            cairo_close_path(k);
        },
        60, 88, Hex(0xFFF3B0), Hex(0xFFA83C), 2);
}

}  // namespace

// Looks 1 to 3 are the restored plants; 0 and any other number, negatives included, fall back to
// the wilted one.
void DrawPlant(cairo_t* cr, int look) {
    switch (look) {
        case 1:
            Monstera(cr);
            break;
        case 2:
            SnakePlant(cr);
            break;
        case 3:
            FiddleFig(cr);
            break;
        default:
            WiltedPlant(cr);
            break;
    }
}

// Uses the same numbering as the plant, with the bare bulb standing in for any look outside 1 to
// 3.
void DrawLight(cairo_t* cr, int look) {
    switch (look) {
        case 1:
            DrumLamp(cr);
            break;
        case 2:
            GlobeLamp(cr);
            break;
        case 3:
            ConeLamp(cr);
            break;
        default:
            BareBulbLamp(cr);
            break;
    }
}

// Follows the same scheme, with the chipped mug as the fallback. A new look needs its own case
// here, or it silently shows the mug.
void DrawTableDeco(cairo_t* cr, int look) {
    switch (look) {
        case 1:
            TulipVase(cr);
            break;
        case 2:
            EucalyptusBottle(cr);
            break;
        case 3:
            BooksAndCandle(cr);
            break;
        default:
            ChippedMug(cr);
            break;
    }
}

}  // namespace art::room1
