// Room 3 wall, floor and rug. The wall and floor are drawn at half resolution (ppu 50):
// one sprite pixel is two pixels of the 1080x1920 frame, so the bed's headboard (frame
// x ~450) stands in front of wall x 222.
#include <cmath>

#include "room3_pieces.h"
#include "room_kit.h"

namespace art::room3 {

using namespace art::room;

namespace {

// All three are in wall sprite pixels, half the frame's scale. kArch is both the radius and the
// half width of the painted arch, which therefore spans x 112 to 332. The wall styles place their
// skirting at kSkirting or a few pixels above it.
constexpr double kSkirting = 724, kBedX = 222, kArch = 110;

void Paint(cairo_t* cr, Rgb top, Rgb bottom) {
    cairo_rectangle(cr, 0, 0, kWallW, kWallH);
    FillVertical(cr, 0, kWallH, top, bottom);
    // Clearing the path keeps the wall rectangle from joining the next shape a caller builds.
    cairo_new_path(cr);
}

// Small four-petal flower of the old paper.
void Sprig(cairo_t* cr, double x, double y, Rgb c, double alpha) {
    // The petals point a quarter turn apart, starting at 45 degrees. They share one path and one
    // fill, so the half-clear colour does not build up where they meet at the centre.
    for (int i = 0; i < 4; ++i) LeafShape(cr, x, y, 9, i * kPi / 2 + kPi / 4, 0.4);
    Source(cr, c, alpha);
    cairo_fill(cr);
}

void WornWall(cairo_t* cr) {
    Paint(cr, Hex(0xD2C8B6), Hex(0xC0B4A0));
    for (double y = 30; y < kSkirting; y += 50)
        for (double x = (static_cast<int>(y) / 50 % 2) * 30 + 15; x < kWallW; x += 60)
            Sprig(cr, x, y, Hex(0xA89A84), 0.5);
    Stains(cr, 0, 60, kWallW, 700, 22, Hex(0x9E917E), 61);
    // a strip of paper has peeled away and curls down
    auto bare = [](cairo_t* k) {
        cairo_move_to(k, 420, 90);
        cairo_line_to(k, 470, 90);
        cairo_curve_to(k, 476, 200, 466, 300, 470, 380);
        cairo_line_to(k, 424, 380);
        cairo_curve_to(k, 420, 300, 426, 200, 420, 90);
        cairo_close_path(k);
    };
    Flat(cr, bare, Hex(0xB8AC98));
    Body(
        cr,
        [](cairo_t* k) {
            // The curl hangs from the same edge as the bare patch, (420, 90) to (470, 90), and
            // must be painted after it to cover its top.
            cairo_move_to(k, 420, 90);
            cairo_curve_to(k, 400, 110, 396, 150, 410, 170);
            cairo_curve_to(k, 430, 160, 446, 130, 470, 90);
            cairo_close_path(k);
        },
        90, 170, Hex(0xE6DDCB), Hex(0xC9BFAF), 2);
    EllipsePath(cr, 120, 140, 80, 50);
    FillRadial(cr, 120, 130, 80, Hex(0xB9A47E), Hex(0xB9A47E), 0.5, 0.0);
    cairo_new_path(cr);
    Crack(cr, 300, 40, 120, 0.6, 7);
    // In every wall style the skirting comes last, as it hides the lower ends of whatever was
    // painted before it.
    Skirting(cr, Hex(0x9A8E7E), kSkirting);
}

void WarmWall(cairo_t* cr) {
    Paint(cr, Hex(0xFFF1E2), Hex(0xFBE2CC));
    // a painted arch frames the bed
    auto arch = [](cairo_t* k) {
        cairo_move_to(k, kBedX - kArch, kSkirting);
        cairo_line_to(k, kBedX - kArch, 300);
        // With y pointing down, going from pi to 2 pi passes over the top, so the crown is at 300
        // - 110 = 190. The fill below starts its gradient at that same height.
        cairo_arc(k, kBedX, 300, kArch, kPi, 2 * kPi);
        cairo_line_to(k, kBedX + kArch, kSkirting);
        cairo_close_path(k);
    };
    cairo_new_path(cr);
    arch(cr);
    FillVertical(cr, 300 - kArch, kSkirting, Hex(0xF7B59C), Hex(0xF19C80));
    // The same lambda traces fill and outline, so the two cannot drift apart. The 4 px stroke is
    // centred on the edge, with 2 px on either side.
    arch(cr);
    Source(cr, kWarm.accent, 0.6);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // scattered little dots of honey and coral elsewhere
    Scatter rnd(5);
    for (int i = 0; i < 70; ++i) {
        // Position is drawn before the test, so a skipped dot uses two random numbers and a kept
        // one three. Changing the arch or the margin therefore moves the later dots too.
        const double x = rnd.Range(0, kWallW), y = rnd.Range(20, 700);
        // Below y 300 the min gives 0 and only the sideways distance counts; above it the distance
        // is to the arc's centre. Dots within 110 + 16 are skipped: (322, 250) is about 112 away
        // and goes, (322, 200) is about 141 away and stays.
        if (std::hypot(x - kBedX, std::min(0.0, y - 300)) < kArch + 16 && y > 300 - kArch - 16) continue;
        CirclePath(cr, x, y, rnd.Range(2, 3.5));
        Source(cr, i % 2 ? kWarm.main : kWarm.accent, 0.45);
        cairo_fill(cr);
    }
    Skirting(cr, Hex(0xFFF6E8), kSkirting - 6);
}

void Hill(cairo_t* cr, double base, double amp, double phase, Rgb c) {
    cairo_move_to(cr, -10, kSkirting);
    // The sine is mapped to 0..1, so the ridge stays between base - amp and base: 500 to 560 for
    // the first hill. Going 10 px past both walls keeps the shape's upright sides out of view.
    for (double x = -10; x <= kWallW + 10; x += 10)
        cairo_line_to(cr, x, base - amp * (0.5 + 0.5 * std::sin(x / 90 + phase)));
    cairo_line_to(cr, kWallW + 10, kSkirting);
    cairo_close_path(cr);
    FillVertical(cr, base - amp, kSkirting, Lighter(c, 0.1), c);
    cairo_new_path(cr);
}

void FreshWall(cairo_t* cr) {
    Paint(cr, Hex(0xF4F6EE), Hex(0xE6EFE4));
    // a soft mural of rolling hills along the lower wall, with a few drifting clouds
    Hill(cr, 560, 60, 0.4, Hex(0xCDE8D6));
    // The hills go from far to near. Each later one has a lower ridge and covers the foot of the
    // one before, and the different phases keep their crests from lining up.
    Hill(cr, 610, 50, 2.2, Hex(0xAFD4BA));
    Hill(cr, 660, 40, 4.1, kFresh.main);
    const double clouds[][3] = {{70, 120, 1.4}, {330, 80, 1.1}, {470, 200, 0.9}};
    for (const auto& c : clouds) Cloud(cr, c[0], c[1], c[2], 0.9);
    Skirting(cr, Hex(0xF6F4EC), kSkirting - 4);
}

void Moon(cairo_t* cr, double x, double y, double r, Rgb c, double alpha) {
    cairo_new_path(cr);
    CirclePath(cr, x, y, r);
    // Without a new sub-path, cairo would join the first circle to the start of this arc with a
    // straight line.
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, x + r * 0.45, y - r * 0.2, r * 0.85, 2 * kPi, 0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    Source(cr, c, alpha);
    cairo_fill(cr);
    // The fill rule is part of the context's state, so it is set back to cairo's default for the
    // shapes that follow.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void DustyWall(cairo_t* cr) {
    Paint(cr, Hex(0x9FB6D6), Hex(0x8EA6C8));
    // a stencil of little stars and moons
    Scatter rnd(17);
    for (int row = 0; row * 58 < kSkirting; ++row)
        for (int col = 0; col * 64 < kWallW + 32; ++col) {
            // Odd rows shift by 32, half the column step, and each point strays up to 6 px. The
            // last row can fall at or below kSkirting (12 * 58 + 30 = 726), where the skirting
            // covers it.
            const double x = col * 64 + (row % 2) * 32 + rnd.Range(-6, 6),
                         y = row * 58 + 30 + rnd.Range(-6, 6);
            // Testing row + col puts the moons on diagonals: columns 0 and 5 in row 0, column 4 in
            // row 1. Only stars draw a third random number, so a new moon pattern also shifts the
            // points after it.
            if ((row + col) % 5 == 0)
                Moon(cr, x, y, 9, kDusty.accent, 0.75);
            else {
                TwinklePath(cr, x, y, rnd.Range(5, 8), 0.3);
                Source(cr, (row + col) % 3 ? kDusty.light : kDusty.accent, 0.7);
                cairo_fill(cr);
            }
        }
    Skirting(cr, kDusty.wood, kSkirting - 14);
}

// ---- floors ------------------------------------------------------------------------------

void WornFloor(cairo_t* cr) {
    Planks(cr, Hex(0x9A948B), 44, 240, 0.12, 23);
    Scatter rnd(29);
    for (int i = 0; i < 5; ++i) {
        // Places are picked in floor coordinates and turned into sprite points by FloorAt, so the
        // stains follow the same perspective as the rest of the floor.
        const Pt p = FloorAt(rnd.Range(-250, 250), rnd.Range(80, 800));
        EllipsePath(cr, p.x, p.y, rnd.Range(20, 40), rnd.Range(6, 12));
        FillRadial(cr, p.x, p.y, 40, Hex(0x6A6258), Hex(0x6A6258), 0.25, 0.0);
        cairo_new_path(cr);
    }
    FloorLight(cr, 0.2, 400);
}

void Carpet(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, kFloorW, kFloorH);
    FillVertical(cr, 0, kFloorH, Hex(0xF2D9C0), Hex(0xF7E4CF));
    cairo_new_path(cr);
    // soft pile: tiny flecks, denser toward us
    Scatter rnd(3);
    for (int i = 0; i < 1400; ++i) {
        const Pt p = FloorAt(rnd.Range(-280, 280), rnd.Range(0, kFloorDepth));
        // The radius grows with the point's height on the sprite, from 0.8 at the top to 1.8 at
        // the bottom edge, so the pile looks coarser close up.
        CirclePath(cr, p.x, p.y, 0.8 + p.y / kFloorH);
        Source(cr, rnd.Next() < 0.5 ? kWhite : Hex(0xE0BC9C), 0.35);
        cairo_fill(cr);
    }
    FloorLight(cr, 0.4, 400);
}

// ---- rugs: 800 x 220, in front of the bed ----------------------------------------------------

void WornRug(cairo_t* cr) {
    // On this map u goes from -1 to 1 across the rug and v from 0 at the far edge (y 30) to 1 at
    // the near edge (y 196). The shape, border and torn corner all use it, so they keep one
    // perspective.
    const RugMap m{400, 30, 196, 340, 380};
    auto shape = [&](cairo_t* k) { RugQuad(k, m, -1, 0, 1, 1); };
    RugShadow(cr, shape);
    Body(cr, shape, 30, 196, Hex(0xAEA496), Hex(0x9C9284), 3);
    RugQuad(cr, m, -0.9, 0.14, 0.9, 0.86);
    Source(cr, Hex(0x8A8072), 0.6);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    EllipsePath(cr, 400, 112, 240, 50);
    FillRadial(cr, 400, 112, 240, Hex(0xD8CDB8), Hex(0xD8CDB8), 0.5, 0.0);
    cairo_new_path(cr);
    // a chewed corner and loose threads
    Flat(
        cr,
        [&](cairo_t* k) {
            // The patch sits on the near right corner. Its offsets of 2 to 4 px push it past the
            // rug so that the outline there is covered as well.
            const Pt a = m.At(0.82, 1), b = m.At(1, 1), c = m.At(1, 0.7);
            cairo_move_to(k, a.x, a.y + 2);
            cairo_curve_to(k, a.x + 20, a.y - 20, c.x - 20, c.y + 10, c.x + 2, c.y);
            cairo_line_to(k, b.x + 4, b.y + 4);
            cairo_close_path(k);
        },
        Hex(0x8A8478));
    Fringe(cr, m, 1, 1, Hex(0xCFC3AE));
}

void ShagRug(cairo_t* cr) {
    auto edge = [](cairo_t* k, double t) {
        for (int i = 0; i <= 72; ++i) {
            // Points are 5 degrees apart and alternate between 1.03 and 0.99 of the radius, which
            // makes the shaggy rim. Steps 0 and 72 are both even and meet at the same point. The
            // widest tips come within about 6 px of the 800 px sprite's edge, so there is little
            // room to grow.
            const double a = i * 2 * kPi / 72, r = t * (1 + (i % 2 ? 0.03 : -0.01));
            const double x = 400 + std::cos(a) * 384 * r, y = 110 + std::sin(a) * 96 * r;
            if (i == 0)
                cairo_move_to(k, x, y);
            else
                cairo_line_to(k, x, y);
        }
        cairo_close_path(k);
    };
    RugShadow(cr, [&](cairo_t* k) { edge(k, 1); });
    Body(
        cr, [&](cairo_t* k) { edge(k, 1); }, 14, 206, kWarm.light, Hex(0xF6DCC4), 3);
    for (double t : {0.72, 0.42}) {
        cairo_new_path(cr);
        edge(cr, t);
        Source(cr, t > 0.5 ? Lighter(kWarm.main, 0.2) : kWarm.accent, 0.8);
        cairo_set_line_width(cr, 14);
        cairo_stroke(cr);
    }
    // the pile: short curved strokes all over
    Scatter rnd(9);
    for (int i = 0; i < 360; ++i) {
        // The square root spreads the strokes evenly over the area: a draw of 0.25 gives half the
        // radius, and the inner half holds a quarter of the area. Without it they would crowd the
        // centre. The 0.94 keeps them off the rim.
        const double a = rnd.Range(0, 2 * kPi), r = std::sqrt(rnd.Next()) * 0.94;
        const double x = 400 + std::cos(a) * 384 * r, y = 110 + std::sin(a) * 96 * r;
        Line(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, x, y);
                cairo_curve_to(k, x + 2, y - 3, x + 4, y - 4, x + 6, y - 3);
            },
            kWhite, 1.6, 0.5);
    }
}

void StripeRug(cairo_t* cr) {
    const RugMap m{400, 26, 196, 350, 384};
    auto shape = [&](cairo_t* k) { RugQuad(k, m, -1, 0, 1, 1); };
    RugShadow(cr, shape);
    Body(cr, shape, 26, 196, kFresh.light, Hex(0xEEF2E8), 3);
    for (int i = 0; i < 9; ++i) {
        // Stripes start 0.21 apart, from -0.92 to 0.76. Numbers 1, 4 and 7 are thin wood-coloured
        // ones, 0.05 wide; the others are 0.11, so the last ends at 0.87, inside the rug.
        const double u = -0.92 + i * 0.21;
        RugQuad(cr, m, u, 0.02, u + (i % 3 == 1 ? 0.05 : 0.11), 0.98);
        Source(cr, i % 3 == 1 ? kFresh.wood : kFresh.main, 0.85);
        cairo_fill(cr);
    }
    // tassels along both short sides
    for (double u : {-1.0, 1.0})
        for (int i = 0; i < 6; ++i) {
            const Pt p = m.At(u, 0.1 + i * 0.16);
            Line(
                cr,
                [&](cairo_t* k) {
                    cairo_move_to(k, p.x, p.y);
                    // Multiplying by u, which is -1 or 1, points the tassels outward on both
                    // sides. The knob sits 2 px past the thread's end and covers it.
                    cairo_line_to(k, p.x + u * 12, p.y + 2);
                },
                kFresh.wood, 3);
            Knob(cr, p.x + u * 14, p.y + 2, 3.5, kFresh.light);
        }
}

void StarRug(cairo_t* cr) {
    const RugMap m{400, 30, 192, 340, 376};
    const Rgb navy = Hex(0x4F6F9E), cream = Hex(0xF3E9D6);
    // Both fringes come before the rug's body, so the body hides where the threads begin.
    Fringe(cr, m, 0, -1, cream);
    Fringe(cr, m, 1, 1, cream);
    auto shape = [&](cairo_t* k) { RugQuad(k, m, -1, 0, 1, 1); };
    RugShadow(cr, shape);
    Body(cr, shape, 30, 192, Lighter(navy, 0.1), Darker(navy, 0.05), 3);
    RugQuad(cr, m, -0.93, 0.1, 0.93, 0.9);
    Source(cr, kDusty.accent);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    Scatter rnd(4);
    for (int i = 0; i < 22; ++i) {
        const Pt p = m.At(rnd.Range(-0.82, 0.82), rnd.Range(0.22, 0.78));
        cairo_save(cr);
        cairo_translate(cr, p.x, p.y);
        // Halving the height lays the star flat on the floor. Cairo transforms points as they are
        // added to the path, so the shape stays flattened when it is filled after the restore.
        cairo_scale(cr, 1, 0.5);
        TwinklePath(cr, 0, 0, rnd.Range(8, 13), 0.3);
        cairo_restore(cr);
        Source(cr, i % 4 ? cream : kDusty.accent, 0.9);
        cairo_fill(cr);
    }
    cairo_save(cr);
    cairo_translate(cr, 400, 112);
    cairo_scale(cr, 1, 0.42);
    // Moon fills inside this scaled block, so a radius of 60 becomes about 25 in height. It comes
    // after the stars and covers those beneath it.
    Moon(cr, 0, 0, 60, kDusty.accent, 1);
    cairo_restore(cr);
}

}  // namespace

void DrawWall(cairo_t* cr, int look) {
    switch (look) {
        case 1:
            WarmWall(cr);
            break;
        case 2:
            FreshWall(cr);
            break;
        case 3:
            DustyWall(cr);
            break;
        default:
            WornWall(cr);
            break;
    }
    // The shade is added once after the switch, so it lies over every look, skirting included; a
    // new wall style gets it for free.
    CeilingShade(cr);
}

void DrawFloor(cairo_t* cr, int look) {
    switch (look) {
        case 1:
            Carpet(cr);
            break;
        case 2:
            // Looks 2 and 3 differ only in their numbers, so they call the plank helper directly.
            // Every branch ends with FloorLight, inside the helper or here, because the light must
            // lie on top of the boards or carpet.
            Planks(cr, Hex(0xEFE6D6), 90, 460, 0.06, 7);
            FloorLight(cr, 0.5, 400);
            break;
        case 3:
            Planks(cr, Hex(0x8A5A3A), 40, 300, 0.12, 19);
            FloorLight(cr, 0.35, 400);
            break;
        default:
            WornFloor(cr);
            break;
    }
}

void DrawRug(cairo_t* cr, int look) {
    switch (look) {
        case 1:
            ShagRug(cr);
            break;
        case 2:
            StripeRug(cr);
            break;
        case 3:
            StarRug(cr);
            break;
        default:
            WornRug(cr);
            break;
    }
}

}  // namespace art::room3
