// Room 2 window over the sink, the corner plant and the pendant over the table.
#include <cmath>

#include "room2_pieces.h"
#include "room_kit.h"

namespace art::room2 {

using namespace art::room;

namespace {

// ---- window: 360 x 400, the sill at y ~372 -------------------------------------------------

void Glass(cairo_t* cr, double x, double y, double w, double h, Rgb top, Rgb bottom, bool sunny) {
    // Clips to the pane so that nothing from View can spill over the wall; the restore lifts the
    // clip before the sash is drawn. It only suits rectangular panes, so ArchWindow does its own
    // clipping.
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    View(cr, x, y, w, h, top, bottom, sunny);
    cairo_restore(cr);
}

void HerbPot(cairo_t* cr, double x, double base, Rgb pot, Rgb leaf, double size) {
    // The leaves come before the pot, which hides their roots. With base 368 and size 26 the rim
    // is at 342 and the leaves start at 344.6, just inside it.
    for (int i = 0; i < 5; ++i)
        Leaf(cr, x, base - size * 0.9, size, -kPi / 2 + (i - 2) * 0.45, 0.36,
             i % 2 ? leaf : Darker(leaf, 0.1));
    Pot(cr, x, base - size, base, size * 1.3, size, pot);
}

void WornWindow(cairo_t* cr) {
    const Rgb paint = Hex(0xA9B2A6);
    // The layers go from outdoors inwards: view, stains on the glass, sash, blind, and then the
    // sill with the jar standing on it.
    Glass(cr, 80, 50, 200, 310, Hex(0xA9B4BF), Hex(0xD4D6D2), false);
    Stains(cr, 90, 60, 270, 350, 10, Hex(0x8C8170), 3);
    Sash(
        cr, [](cairo_t* k) { cairo_rectangle(k, 80, 50, 200, 310); }, 80, 50, 200, 310, 2, 2, paint, 7);
    // a venetian blind stuck half way, one side dropped
    for (int i = 0; i < 9; ++i) {
        // Slats are 9 high and 13 apart, so the view shows through between them.
        const double y = 44 + i * 13;
        cairo_save(cr);
        cairo_translate(cr, 180, y);
        // The tilt grows from 0.06 to 0.124 radians down the blind. With a half length of 110, the
        // right end drops by about 7 on the first slat and 14 on the last.
        cairo_rotate(cr, 0.06 + i * 0.008);
        Body(
            cr, [](cairo_t* k) { RoundedRectPath(k, -110, -4, 220, 9, 3); }, -4, 5, Hex(0xE6E0D2),
            Hex(0xB8B0A0), 1.5);
        cairo_restore(cr);
    }
    Sill(cr, 58, 366, 244, Hex(0x9A9284));
    // a jam jar with a dried-out herb
    Body(
        cr, [](cairo_t* k) { RoundedRectPath(k, 236, 330, 30, 36, 4); }, 330, 366, Hex(0xD8DCD6),
        Hex(0xB8BCB4), 2);
    // Both twigs start at y 334, just below the jar's rim at 330, and are painted over the glass.
    // The leaf below sits on the tip of the first one.
    Stem(cr, 250, 334, 246, 316, 236, 306, Hex(0x94744A), 2.5);
    Stem(cr, 252, 334, 258, 318, 268, 312, Hex(0x94744A), 2.5);
    Leaf(cr, 236, 306, 14, -2.4, 0.3, Hex(0xB4A15C));
}

void CafeWindow(cairo_t* cr) {
    Glass(cr, 76, 40, 208, 322, Hex(0x7EC6F2), Hex(0xE4F4FF), true);
    Sash(
        cr, [](cairo_t* k) { cairo_rectangle(k, 76, 40, 208, 322); }, 76, 40, 208, 322, 2, 2, kWarm.light, 7);
    // cafe curtain across the lower half
    Rod(cr, 56, 304, 210, kWarm.wood, 7);
    for (int side = 0; side < 2; ++side) {
        // The panels are 116 wide and cover 62..178 and 182..298 at the top, which leaves a gap of
        // 4 in the middle.
        const double x0 = side == 0 ? 62 : 182;
        auto panel = [&](cairo_t* k) {
            cairo_move_to(k, x0, 210);
            cairo_line_to(k, x0 + 116, 210);
            // Only the left panel is drawn in by 8 at the foot, so the gap between the curtains
            // widens downwards.
            cairo_line_to(k, x0 + 116 + (side ? 0 : -8), 356);
            // Four scallops of 29 make up the 116 and run from right to left, back to x0. They sag
            // to about y 362, which the stripes below, reaching 368 or more, still cover.
            for (int i = 4; i > 0; --i)
                cairo_curve_to(k, x0 + i * 29 - 10, 364, x0 + i * 29 - 20, 364, x0 + i * 29 - 29, 356);
            cairo_close_path(k);
        };
        Body(cr, panel, 210, 360, Lighter(kWarm.main, 0.2), kWarm.main, 3);
        // The panel path is reused as a clip, so the stripes may overrun it. Save and restore are
        // needed on each pass: clips only ever shrink, and the second panel would otherwise be cut
        // by the first.
        cairo_save(cr);
        panel(cr);
        cairo_clip(cr);
        for (double x = x0; x < x0 + 120; x += 16) {
            cairo_rectangle(cr, x, 210, 8, 160);
            Source(cr, kWhite, 0.3);
            cairo_fill(cr);
        }
        for (double y = 216; y < 370; y += 16) {
            cairo_rectangle(cr, x0, y, 120, 8);
            Source(cr, kWhite, 0.3);
            cairo_fill(cr);
        }
        cairo_restore(cr);
    }
    // The sill follows the curtains, and the pots follow the sill because their base at 368 lies
    // on it.
    Sill(cr, 50, 366, 260, Hex(0xFFF6E8));
    HerbPot(cr, 96, 368, Hex(0xE0895E), Hex(0x6FAA5E), 26);
    HerbPot(cr, 264, 368, Hex(0xE0895E), Hex(0x8DBB7A), 22);
}

// Kept as a function because ArchWindow needs the same outline twice, as the clip for the view and
// as the shape of the sash.
void ArchGlass(cairo_t* k) {
    cairo_move_to(k, 84, 362);
    cairo_line_to(k, 84, 136);
    // With y growing downwards, going from kPi to 2 * kPi passes over the top. The crown is at 136
    // - 96 = 40, which matches the box that ArchWindow passes to View and Sash.
    cairo_arc(k, 180, 136, 96, kPi, 2 * kPi);
    cairo_line_to(k, 276, 362);
    cairo_close_path(k);
}

void ArchWindow(cairo_t* cr) {
    cairo_save(cr);
    // View fills a plain box, so clipping to the arch is what removes its two upper corners.
    ArchGlass(cr);
    cairo_clip(cr);
    View(cr, 84, 40, 192, 322, Hex(0x8FD0F0), Hex(0xEAF8F4), true);
    cairo_restore(cr);
    Sash(cr, ArchGlass, 84, 40, 192, 322, 3, 3, kFresh.light, 6);
    Sill(cr, 62, 366, 236, kFresh.wood);
    for (int i = 0; i < 3; ++i)
        HerbPot(cr, 110 + i * 70, 368, kWhite, i == 1 ? kFresh.main : Hex(0x6FA582), 22);
    // a sheer swag caught up at each side
    auto swag = [](cairo_t* k) {
        // The upper edge dips to about y 67 in the middle and the lower edge to about 106, while
        // the tails hang to 190 at both sides.
        cairo_move_to(k, 40, 30);
        cairo_curve_to(k, 120, 80, 240, 80, 320, 30);
        cairo_curve_to(k, 340, 60, 340, 140, 330, 190);
        cairo_curve_to(k, 300, 130, 290, 100, 250, 96);
        cairo_curve_to(k, 200, 110, 160, 110, 110, 96);
        cairo_curve_to(k, 70, 100, 60, 130, 30, 190);
        cairo_curve_to(k, 20, 140, 20, 60, 40, 30);
        cairo_close_path(k);
    };
    // The swag adds to whatever path is current, so that is emptied first.
    cairo_new_path(cr);
    swag(cr);
    // At 0.85 the arch still shows faintly through the cloth, so the swag has to come after the
    // sash.
    FillVertical(cr, 30, 190, kFresh.second, Lighter(kFresh.main, 0.3), 0.85);
    Outline(cr, kOutline, 2.5);
    cairo_new_path(cr);
    // Drawn last so that the rod lies over the swag's upper corners at y 30.
    Rod(cr, 30, 330, 28, kFresh.wood, 7);
}

// x is the left edge; the width of 54 and the span of y 34..366 are fixed. Each slat keeps 8 clear
// of the sides and falls by 4 to the right.
void Shutter(cairo_t* cr, double x, Rgb c) {
    Body(
        cr, [&](cairo_t* k) { RoundedRectPath(k, x, 34, 54, 332, 4); }, 34, 366, Lighter(c, 0.15),
        Darker(c, 0.1), 3);
    for (double y = 50; y < 356; y += 14)
        Line(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, x + 8, y);
                cairo_line_to(k, x + 46, y + 4);
            },
            Darker(c, 0.25), 2.5, 0.8);
}

void ShutterWindow(cairo_t* cr) {
    Glass(cr, 90, 46, 180, 316, Hex(0x9BB7E6), Hex(0xFFE0C2), true);
    Sash(
        cr, [](cairo_t* k) { cairo_rectangle(k, 90, 46, 180, 316); }, 90, 46, 180, 316, 2, 3, kDusty.wood, 7);
    Shutter(cr, 22, Hex(0x6C8CB8));
    Shutter(cr, 284, Hex(0x6C8CB8));
    // mustard roman blind, folded up to the top
    for (int i = 2; i >= 0; --i) {
        const double y = 42 + i * 22;
        Body(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, 84, y);
                cairo_line_to(k, 276, y);
                cairo_line_to(k, 276, y + 22);
                cairo_curve_to(k, 230, y + 30, 130, y + 30, 84, y + 22);
                cairo_close_path(k);
            },
            y, y + 28, Lighter(kDusty.accent, 0.25), Darker(kDusty.accent, 0.05), 2.5);
    }
    Sill(cr, 60, 366, 240, kDusty.wood);
    // a blue jug of daisies
    for (int i = 0; i < 5; ++i) {
        // The flowers lie on an arc of radius 44 around (120, 330), at up to 0.7 radians either
        // side of straight up.
        const double a = -kPi / 2 + (i - 2) * 0.35, fx = 120 + std::cos(a) * 44, fy = 330 + std::sin(a) * 44;
        Stem(cr, 120, 336, 120, 310, fx, fy, Hex(0x6FAA5E), 2);
        // Eight petals at steps of kPi / 4 close the circle. They gather in one path that the
        // single fill below paints, so the knob for the centre must come after that fill.
        for (int p = 0; p < 8; ++p) LeafShape(cr, fx, fy, 10, p * kPi / 4, 0.35);
        Source(cr, kWhite);
        cairo_fill(cr);
        Knob(cr, fx, fy, 3.5, kDusty.accent);
    }
    Body(
        cr,
        [](cairo_t* k) {
            // The jug is drawn after the flowers and hides the stem ends, which start at y 336,
            // below its mouth at 320.
            cairo_move_to(k, 106, 320);
            cairo_line_to(k, 134, 320);
            cairo_curve_to(k, 146, 340, 144, 360, 136, 368);
            cairo_line_to(k, 104, 368);
            cairo_curve_to(k, 96, 360, 94, 340, 106, 320);
            cairo_close_path(k);
        },
        320, 368, Lighter(kDusty.main, 0.2), Darker(kDusty.main, 0.1), 2.5);
}

// ---- corner plant: 200 x 440, standing on y ~432 -------------------------------------------

void WiltedHerbs(cairo_t* cr) {
    ContactShadow(cr, 100, 428, 64, 6, 0.32);
    // A row holds the bend point and then the tip of a stem. The four leaves below repeat these
    // tips by hand, so a changed tip needs its leaf moved as well.
    const double stems[][4] = {
        {70, 290, 40, 330}, {110, 250, 150, 300}, {90, 240, 70, 200}, {120, 300, 170, 340}};
    for (const auto& s : stems) Stem(cr, 100, 356, s[0], s[1], s[2], s[3], Hex(0x8A8A4E), 3.5);
    // The leaf angles lie between 0 and kPi, which points downwards here, so the leaves droop.
    Leaf(cr, 40, 330, 30, 2.0, 0.3, Hex(0x94744A));
    Leaf(cr, 150, 300, 34, 1.2, 0.3, Hex(0xB4A15C));
    Leaf(cr, 70, 200, 30, 2.6, 0.3, Hex(0xB4A15C));
    Leaf(cr, 170, 340, 28, 1.6, 0.3, Hex(0x94744A));
    // an old galvanised bucket with a dent
    Body(
        cr, [](cairo_t* k) { Trapezoid(k, 100, 350, 428, 116, 92); }, 350, 428, Hex(0xB8BCB8), Hex(0x868A86),
        3);
    for (double y : {366.0, 412.0})
        Line(
            cr,
            [&](cairo_t* k) {
                // The 0.15 follows the bucket's taper: its half width shrinks from 58 to 46 over
                // 78, about 0.154 per unit. The bands therefore stay about 2 inside both sides.
                cairo_move_to(k, 100 - 56 + (y - 350) * 0.15, y);
                cairo_line_to(k, 100 + 56 - (y - 350) * 0.15, y);
            },
            Hex(0x707470), 2);
    EllipsePath(cr, 130, 392, 12, 8);
    Source(cr, Hex(0x6E726E), 0.5);
    cairo_fill(cr);
}

void LemonTree(cairo_t* cr) {
    ContactShadow(cr, 100, 428, 72, 7, 0.32);
    Stem(cr, 100, 350, 96, 260, 102, 170, Hex(0x8E6A4C), 7);
    Scatter rnd(12);
    // Leaves scatter around (100, 140) up to 70 away, flattened to 0.8 in height, so their
    // starting points stay within x 30..170 and y 84..196. Two in three take the darker green.
    for (int i = 0; i < 34; ++i) {
        const double a = rnd.Range(0, 2 * kPi), r = rnd.Range(10, 70);
        const double x = 100 + std::cos(a) * r, y = 140 + std::sin(a) * r * 0.8;
        Leaf(cr, x, y, rnd.Range(22, 30), rnd.Range(0, 2 * kPi), 0.4, i % 3 ? Hex(0x4E9A5C) : Hex(0x6FAA5E));
    }
    // Fixed places rather than random ones, so the fruit stays put when the foliage changes. It is
    // drawn after the leaves and is not covered by them.
    const double lemons[][2] = {{62, 150}, {128, 118}, {110, 190}, {150, 164}, {80, 98}};
    for (const auto& l : lemons) {
        cairo_save(cr);
        cairo_translate(cr, l[0], l[1]);
        // Scaling comes after the move to the lemon's centre, so the fruit is stretched in place:
        // 11 becomes 13.2 across and 10.45 down.
        cairo_scale(cr, 1.2, 0.95);
        Fruit(cr, 0, 0, 11, Hex(0xF4CF48));
        cairo_restore(cr);
    }
    Pot(cr, 100, 344, 428, 120, 88, Hex(0xE0895E));
    Line(
        cr,
        [](cairo_t* k) {
            // At y 380 the pot's half width has narrowed from 60 to about 53, so a band reaching
            // 52 either way stays just inside its outline.
            cairo_move_to(k, 48, 380);
            cairo_line_to(k, 152, 380);
        },
        kWarm.light, 4);
}

void OliveTree(cairo_t* cr) {
    ContactShadow(cr, 100, 428, 70, 7, 0.3);
    Stem(cr, 100, 340, 80, 260, 90, 150, Hex(0x9C8A70), 5);
    Stem(cr, 94, 240, 120, 200, 140, 120, Hex(0x9C8A70), 4);
    Scatter rnd(31);
    // Centres of the leaf clusters. The nine leaves of a tuft all start from its centre at random
    // angles, so moving an entry moves the whole cluster.
    const double tufts[][2] = {{90, 130}, {140, 110}, {60, 180}, {130, 170}, {100, 80}, {50, 120}, {150, 60}};
    for (const auto& t : tufts)
        for (int i = 0; i < 9; ++i)
            Leaf(cr, t[0], t[1], rnd.Range(26, 34), rnd.Range(0, 2 * kPi), 0.18,
                 i % 2 ? Hex(0x8FAE8A) : Hex(0xA9C4A0));
    // a ribbed white pot
    Pot(cr, 100, 344, 428, 112, 90, Hex(0xF6F4EC));
    for (int i = 1; i < 7; ++i) {
        // The rim of 112 is divided into seven parts of 16, and the loop leaves out 0 and 7, which
        // would fall on the pot's own edges.
        const double x = 100 - 56 + i * 16;
        Line(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, x, 362);
                // Pulls the foot of each rib towards the middle to follow the narrowing pot: the
                // rib at 60 ends at 67.2 and the one at 140 at 132.8.
                cairo_line_to(k, 100 + (x - 100) * 0.82, 422);
            },
            Hex(0xD9D6C8), 2);
    }
}

void BananaPlant(cairo_t* cr) {
    ContactShadow(cr, 100, 428, 72, 7, 0.32);
    // Each pair is an angle and a length. They are listed roughly from short to long because later
    // fronds are painted over earlier ones.
    const double fronds[][2] = {{-2.25, 150}, {-0.9, 150}, {-1.95, 220}, {-1.2, 230}, {-1.6, 280}};
    for (const auto& f : fronds) {
        // The stalk covers half the length and the leaf carries on from there in the same
        // direction. For {-1.6, 280} the leaf starts near (96, 212) and is 117.6 long.
        const double ex = 100 + std::cos(f[0]) * f[1] * 0.5, ey = 352 + std::sin(f[0]) * f[1] * 0.5;
        Stem(cr, 100, 352, 100, 300, ex, ey, Hex(0x6E9E5E), 3.5);
        Leaf(cr, ex, ey, f[1] * 0.42, f[0], 0.26, Hex(0x3F8458));
        // the tears that give these leaves their feathery edge
        for (int i = 1; i < 5; ++i) {
            // The marks stop at 0.8 x 0.38 = 0.304 of the length, well before the leaf's own 0.42,
            // so none falls beyond the tip.
            const double t = i / 5.0 * f[1] * 0.38;
            const double px = ex + std::cos(f[0]) * t, py = ey + std::sin(f[0]) * t;
            Line(
                cr,
                [&](cairo_t* k) {
                    cairo_move_to(k, px, py);
                    cairo_line_to(k, px + std::cos(f[0] + 1.3) * 14, py + std::sin(f[0] + 1.3) * 14);
                },
                kDusty.light, 2);
        }
    }
    // dusty blue pot on a walnut stand
    for (double x : {58.0, 142.0}) Leg(cr, x, 396, 428, 10, 8, kDusty.wood);
    Body(
        cr, [](cairo_t* k) { RoundedRectPath(k, 44, 390, 112, 10, 3); }, 390, 400, Lighter(kDusty.wood, 0.2),
        kDusty.wood, 2.5);
    Pot(cr, 100, 326, 390, 104, 82, Hex(0x6C8CB8));
}

// ---- pendant: 200 x 520 hanging from y 0, the shade ending at y ~480 ------------------------

void Cord(cairo_t* cr, double bottom, Rgb c) {
    Line(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, 100, 0);
            cairo_line_to(k, 100, bottom);
        },
        kOutline, 5);
    Line(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, 100, 0);
            cairo_line_to(k, 100, bottom);
        },
        c, 2.5);
}

void BareBulb(cairo_t* cr) {
    Cord(cr, 430, Hex(0x6A625A));
    Body(
        cr, [](cairo_t* k) { RoundedRectPath(k, 90, 426, 20, 20, 3); }, 426, 446, Hex(0x7E6E52),
        Hex(0x5E5040), 2);
    // 464 - 18 = 446 is the lower edge of the socket, so the bulb starts where the socket ends.
    Bulb(cr, 100, 464, 18, 0.2);
    // a cobweb strung from the cord
    Line(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 100, 300);
            cairo_line_to(k, 150, 360);
            cairo_move_to(k, 100, 330);
            cairo_curve_to(k, 120, 340, 130, 346, 140, 350);
        },
        kWhite, 1.2, 0.6);
}

void Dome(cairo_t* cr, double y0, double y1, double w, Rgb c, Rgb inside) {
    // Glow, lit inside and shell must stay in this order. The shell's lower edge bows up to y1 - 6
    // in the middle, so only the front part of the lit ellipse, which reaches y1 + 9, shows below
    // it.
    GlowInside(cr, 100, y1, 100, Hex(0xFFE2A0), 0.5);
    Flat(
        cr, [&](cairo_t* k) { EllipsePath(k, 100, y1, w / 2 - 4, 9); }, inside);
    Body(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, 100 - w / 2, y1);
            cairo_curve_to(k, 100 - w / 2, y0 + 20, 100 - 20, y0, 100, y0);
            cairo_curve_to(k, 100 + 20, y0, 100 + w / 2, y0 + 20, 100 + w / 2, y1);
            cairo_curve_to(k, 100 + w / 4, y1 - 8, 100 - w / 4, y1 - 8, 100 - w / 2, y1);
            cairo_close_path(k);
        },
        y0, y1, Lighter(c, 0.3), Darker(c, 0.1), 3);
    GlossCap(cr, 80, y0 + 26, 20, 10, 0.45);
}

void EnamelDome(cairo_t* cr) {
    Cord(cr, 390, kWarm.light);
    Dome(cr, 388, 478, 170, kWarm.main, Hex(0xFFF0C8));
    // Covers the joint where the cord runs 2 into the dome's top.
    Knob(cr, 100, 388, 8, Hex(0xC99A4A));
}

void GlassBell(cairo_t* cr) {
    Cord(cr, 360, kFresh.light);
    // The glow comes before the glass, which is filled at 0.8 and lets some of it through.
    GlowInside(cr, 100, 440, 90, Hex(0xFFF0C8), 0.55);
    auto bell = [](cairo_t* k) {
        cairo_move_to(k, 78, 366);
        cairo_line_to(k, 122, 366);
        cairo_curve_to(k, 130, 420, 176, 436, 178, 478);
        cairo_line_to(k, 22, 478);
        cairo_curve_to(k, 24, 436, 70, 420, 78, 366);
        cairo_close_path(k);
    };
    cairo_new_path(cr);
    bell(cr);
    FillVertical(cr, 366, 478, Hex(0xE6F4EA), kFresh.second, 0.8);
    Outline(cr, kOutline, 3);
    cairo_new_path(cr);
    for (int i = -2; i <= 2; ++i)
        Line(
            cr,
            [&](cairo_t* k) {
                // Ribs spread from 8 apart under the cap to 32 apart at the rim, fanning out with
                // the bell. They start at 372, just below the cap that ends at 370.
                cairo_move_to(k, 100 + i * 8, 372);
                cairo_line_to(k, 100 + i * 32, 474);
            },
            kFresh.main, 1.6, 0.6);
    Bulb(cr, 100, 452, 14, 0.4);
    Body(
        cr, [](cairo_t* k) { RoundedRectPath(k, 84, 356, 32, 14, 4); }, 356, 370, Hex(0xF0D08A),
        Hex(0xC99A4A), 2);
}

void RattanShade(cairo_t* cr) {
    Cord(cr, 380, Hex(0xD8C48A));
    GlowInside(cr, 100, 470, 100, Hex(0xFFDE96), 0.5);
    auto shade = [](cairo_t* k) {
        cairo_move_to(k, 100, 380);
        cairo_curve_to(k, 150, 380, 182, 430, 186, 478);
        cairo_line_to(k, 14, 478);
        cairo_curve_to(k, 18, 430, 50, 380, 100, 380);
        cairo_close_path(k);
    };
    Body(cr, shade, 380, 478, Hex(0xE8C88A), Hex(0xB8884A), 3);
    cairo_save(cr);
    shade(cr);
    cairo_clip(cr);
    // the weave: crossing diagonals
    for (double x = -100; x < 300; x += 12) {
        cairo_move_to(cr, x, 380);
        cairo_line_to(cr, x + 100, 480);
        cairo_move_to(cr, x + 100, 380);
        cairo_line_to(cr, x, 480);
    }
    Source(cr, Hex(0x8E6A3A), 0.45);
    cairo_set_line_width(cr, 2);
    // The whole weave is stroked once, so its crossings are no darker than the rest. Stroking line
    // by line at 0.45 would darken them.
    cairo_stroke(cr);
    cairo_restore(cr);
    // Comes after the restore, since the clip would trim this 5-wide rim at y 478.
    Line(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 16, 476);
            cairo_line_to(k, 184, 476);
        },
        kDusty.wood, 5);
}

}  // namespace

// Only 1, 2 and 3 select a new window; any other value, 0 included, gives the worn one.
void DrawWindow(cairo_t* cr, int look) {
    switch (look) {
        case 1:
            CafeWindow(cr);
            break;
        case 2:
            ArchWindow(cr);
            break;
        case 3:
            ShutterWindow(cr);
            break;
        default:
            WornWindow(cr);
            break;
    }
}

// Follows the same rule as DrawWindow, with the wilted herbs as the fallback.
void DrawPlant(cairo_t* cr, int look) {
    switch (look) {
        case 1:
            LemonTree(cr);
            break;
        case 2:
            OliveTree(cr);
            break;
        case 3:
            BananaPlant(cr);
            break;
        default:
            WiltedHerbs(cr);
            break;
    }
}

// Same numbering again, with the bare bulb for any value outside 1 to 3.
void DrawLight(cairo_t* cr, int look) {
    switch (look) {
        case 1:
            EnamelDome(cr);
            break;
        case 2:
            GlassBell(cr);
            break;
        case 3:
            RattanShade(cr);
            break;
        default:
            BareBulb(cr);
            break;
    }
}

}  // namespace art::room2
