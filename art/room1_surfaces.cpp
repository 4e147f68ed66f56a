// Room 1 wall, floor and rug. The wall and floor are drawn at half resolution (ppu 50):
// one sprite pixel here is two pixels of the 1080x1920 frame.
#include <algorithm>
#include <cmath>

#include "room1_pieces.h"
#include "room_kit.h"
#include "room_paint.h"

namespace art::room1 {

using namespace art::room;

namespace {

// Paints the back wall, floor and rug of the room, each in one of four looks, onto the cairo
// context it is given. DrawWall, DrawFloor and DrawRug choose a painter by look number, and the
// painters work back to front, so later shapes cover the rough edges of earlier ones. Floor pieces
// are laid in floor coordinates that FloorAt turns into pixels; three of the rugs place their
// pattern through a RugMap. CeilingShade and FloorLight tint whatever is already there, so they go
// on last. Random marks come from Scatter objects with fixed seeds.
constexpr double kWallW = 540, kWallH = 750;
constexpr double kSkirting = 724;  // top of the skirting board
constexpr double kFloorW = 540, kFloorH = 520;

// Darkens the finished wall with three translucent layers: a band at the top whose alpha falls
// from 0.42 to 0.12 at y 108 and to nothing at y 240, then one soft patch on each side edge.
void CeilingShade(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, kWallW, 240);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 240);
    AddStop(p, 0, Hex(0x3A2418), 0.42);
    AddStop(p, 0.45, Hex(0x3A2418), 0.12);
    AddStop(p, 1, Hex(0x3A2418), 0.0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // corners fall darker, which rounds the room a little
    for (double x : {0.0, kWallW}) {
        cairo_rectangle(cr, 0, 0, kWallW, kWallH);
        // Each patch is centred on a side edge at y 412.5 and fades out at 200 px. Past that
        // radius cairo extends the last stop, which is fully transparent, so filling the whole
        // wall rectangle leaves the rest untouched.
        cairo_pattern_t* s = cairo_pattern_create_radial(x, kWallH * 0.55, 0, x, kWallH * 0.55, 200);
        AddStop(s, 0, Hex(0x3A2418), 0.16);
        AddStop(s, 1, Hex(0x3A2418), 0.0);
        cairo_set_source(cr, s);
        cairo_fill(cr);
        cairo_pattern_destroy(s);
    }
}

void WornWall(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, kWallW, kWallH);
    FillVertical(cr, 0, kWallH, Hex(0xCEC3B1), Hex(0xBDB19E));
    // The fill helpers are treated as leaving the path in place (Block strokes the same quad right
    // after filling it), so the path has to be cleared before the next shape or the two would be
    // painted together.
    cairo_new_path(cr);
    Scatter rnd(41);
    for (int i = 0; i < 26; ++i) {
        const double x = rnd.Range(0, kWallW), y = rnd.Range(60, 700), r = rnd.Range(14, 50);
        EllipsePath(cr, x, y, r, r * 0.7);
        FillRadial(cr, x, y, r, Hex(0x9E917E), Hex(0x9E917E), 0.22, 0.0);
        cairo_new_path(cr);
    }
    // damp stain from the ceiling
    EllipsePath(cr, 180, 150, 70, 48);
    FillRadial(cr, 180, 140, 70, Hex(0xB9A47E), Hex(0xB9A47E), 0.5, 0.0);
    cairo_new_path(cr);
    // plaster fallen away, bricks showing
    auto hole = [](cairo_t* k) {
        cairo_move_to(k, 352, 196);
        cairo_curve_to(k, 380, 176, 430, 182, 452, 200);
        cairo_curve_to(k, 470, 230, 440, 262, 410, 258);
        cairo_curve_to(k, 380, 266, 340, 250, 352, 196);
        cairo_close_path(k);
    };
    // The same outline serves three times: as a flat fill that later shows as mortar between the
    // bricks, as the clip for the bricks, and as the broken plaster edge.
    Flat(cr, hole, Hex(0xB06A4C));
    cairo_save(cr);
    hole(cr);
    cairo_clip(cr);
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 6; ++col) {
            // Bricks are 21 by 11 on a 24 by 14 pitch, which leaves 3 px of mortar each way, and
            // odd rows shift by 12, half a pitch. The grid is wider than the hole, so the clip
            // trims it.
            const double bx = 340 + col * 24 + (row % 2) * 12, by = 176 + row * 14;
            RoundedRectPath(cr, bx, by, 21, 11, 2);
            FillVertical(cr, by, by + 11, Hex(0xC98262), Hex(0xA55F42));
            cairo_new_path(cr);
        }
    cairo_restore(cr);
    // The outline has to be built again: cairo_clip used up the first one, and cairo_restore
    // brings back the clip and transform but not a path.
    hole(cr);
    Outline(cr, Hex(0x8A7A66), 2.5);
    cairo_new_path(cr);
    Crack(cr, 20, 40, 140, 1, 5);
    Crack(cr, 500, 300, 120, -1, 9);
    Crack(cr, 260, 90, 80, 0.3, 13);
    // Goes on after the stains because those can hang as low as 700 + 50 * 0.7 = 735, below the
    // skirting's top at 724.
    Skirting(cr, Hex(0x9A8E7E), kSkirting);
    // chips knocked out of the skirting
    Scatter chip(77);
    // The chips have their own Scatter, so changing the number of stains does not move them. Each
    // is centred 2 px below the board's top with a half-height of 3, so it bites 1 px over the
    // edge.
    for (int i = 0; i < 7; ++i) {
        const double x = chip.Range(10, 530);
        EllipsePath(cr, x, kSkirting + 2, chip.Range(4, 9), 3);
        Source(cr, Hex(0xC9BFAE));
        cairo_fill(cr);
    }
}

void StripedWall(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, kWallW, kWallH);
    FillVertical(cr, 0, kWallH, Hex(0xFFF0D9), Hex(0xF8E2C2));
    cairo_new_path(cr);
    // Stripes and gaps are both 36 wide. Starting at 18 gives eight stripes, the last at 522,
    // where the wall's edge at 540 cuts it in half and balances the half gap on the left.
    for (double x = 18; x < kWallW; x += 72) {
        cairo_rectangle(cr, x, 0, 36, kWallH);
        FillVertical(cr, 0, kWallH, Hex(0xF9DDB4), Hex(0xF1CB98));
        cairo_new_path(cr);
        // Two 2 px pinstripes, each 5 px in from its side of the stripe: x + 5 to x + 7 and x + 29
        // to x + 31.
        for (double dx : {6.0, 30.0}) {
            cairo_rectangle(cr, x + dx - 1, 0, 2, kWallH);
            Source(cr, kWarm.main, 0.35);
            cairo_fill(cr);
        }
    }
    Skirting(cr, Hex(0xFFF6E8), kSkirting - 6);
}

void PanelledWall(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, kWallW, kWallH);
    FillVertical(cr, 0, kWallH, Hex(0xD6EEDF), Hex(0xBFE0CB));
    cairo_new_path(cr);
    // a faint sprig print keeps the paint from looking like an empty screen
    Scatter rnd(23);
    for (double y = 40; y < 560; y += 64)
        for (double x = (static_cast<int>(y) / 64 % 2) * 40 + 20; x < kWallW; x += 80) {
            // Rows sit at y 40, 104, 168 and so on; dividing by 64 gives 0, 1, 2, and odd rows
            // start 40 px further right, half of the 80 px spacing. The last row, at 552, ends its
            // stems at 562, above the rail.
            const double a = rnd.Range(-0.4, 0.4);
            Line(
                cr,
                [&](cairo_t* k) {
                    cairo_move_to(k, x, y + 10);
                    cairo_curve_to(k, x + 2, y, x - 2, y - 6, x + 4 * std::sin(a), y - 12);
                },
                Hex(0x9CC8AC), 1.6, 0.7);
            for (int s = -1; s <= 1; s += 2) {
                EllipsePath(cr, x + s * 5, y - 2 + s * 2, 5, 2.6);
                Source(cr, Hex(0xA8D2B6), 0.7);
                cairo_fill(cr);
            }
        }
    const double rail = 580;
    cairo_rectangle(cr, 0, rail, kWallW, kWallH - rail);
    FillVertical(cr, rail, kWallH, Hex(0xFBFAF4), Hex(0xEDEBE0));
    cairo_new_path(cr);
    for (double x = 12; x + 70 < kWallW + 40; x += 90) {
        // Six panels, from x 12 to 536 with 16 px between them. The height of 724 - 580 - 40 = 104
        // puts them at y 602 to 706, which leaves 14 px below the rail and 14 px above the
        // skirting at 720.
        RoundedRectPath(cr, x, rail + 22, 74, kSkirting - rail - 40, 3);
        Source(cr, Hex(0xD9D6C8));
        cairo_set_line_width(cr, 3);
        cairo_stroke_preserve(cr);
        cairo_save(cr);
        cairo_translate(cr, 1.5, 1.5);
        Source(cr, kWhite, 0.9);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        cairo_restore(cr);
        cairo_new_path(cr);
    }
    // Runs from -4 to 544 so that the outline at both ends falls outside the wall. It comes after
    // the white boarding to cover the line where that meets the paint.
    Body(
        cr, [&](cairo_t* k) { cairo_rectangle(k, -4, rail - 4, kWallW + 8, 12); }, rail - 4, rail + 8, kWhite,
        Hex(0xE2DFD2), 1.5);
    Skirting(cr, Hex(0xF6F4EC), kSkirting - 4);
}

void Damask(cairo_t* cr, double x, double y) {
    const Rgb tone = Hex(0xA2B8D6);
    cairo_new_path(cr);
    cairo_move_to(cr, x, y - 18);
    cairo_curve_to(cr, x + 12, y - 8, x + 10, y + 6, x, y + 18);
    cairo_curve_to(cr, x - 10, y + 6, x - 12, y - 8, x, y - 18);
    Source(cr, tone, 0.8);
    cairo_fill(cr);
    // Both side curls go into one path, mirrored by the sign of s. The stroke sets no colour of
    // its own: it reuses the tone left by the fill above, so a new Source call in between would
    // recolour the curls.
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, x, y + 4);
        cairo_curve_to(cr, x + s * 10, y - 10, x + s * 20, y - 2, x + s * 14, y + 8);
    }
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    CirclePath(cr, x, y - 24, 2.5);
    Source(cr, kDusty.accent, 0.7);
    cairo_fill(cr);
}

void PaperedWall(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, kWallW, kWallH);
    FillVertical(cr, 0, kWallH, Hex(0xB9CBE0), Hex(0xA3B8D3));
    cairo_new_path(cr);
    // Odd rows shift by 30, half the column spacing. Columns start at -1 because in an odd row
    // that motif is centred at x -10 and its right side still shows at the wall's edge.
    for (int row = 0; row * 56 < kWallH; ++row)
        for (int col = -1; col * 60 < kWallW + 60; ++col)
            Damask(cr, col * 60 + (row % 2) * 30 + 20, row * 56 + 30);
    // a walnut picture rail and a tall walnut skirting
    Body(
        cr, [&](cairo_t* k) { cairo_rectangle(k, -4, 330, kWallW + 8, 9); }, 330, 339,
        Lighter(kDusty.wood, 0.2), kDusty.wood, 1.5);
    // This is the tallest skirting of the four, with its top at 710. It hides the cut-off motifs
    // of the last row, which are centred at y 758.
    Skirting(cr, kDusty.wood, kSkirting - 14);
}

// Floor in perspective: u runs along the wall (0 in the middle), z from the wall toward us.
constexpr double kDepth = 900;

// One floor piece with corners in floor coordinates; `tone` varies it a little.
void Block(cairo_t* cr, Pt a, Pt b, Pt c, Pt d, Rgb wood, double tone, Rgb seam) {
    // Each Pt holds a floor position, x for u and y for z. Only the corners are projected, so the
    // sides stay straight lines on screen.
    QuadPath(cr, FloorAt(a.x, a.y), FloorAt(b.x, b.y), FloorAt(c.x, c.y), FloorAt(d.x, d.y));
    const Rgb w = tone > 0 ? Lighter(wood, tone) : Darker(wood, -tone);
    // The shading runs between the screen heights of the opposite corners a and c. They can come
    // in either order, hence min and max: a chevron piece with slant -44 has its c at z - 44 + 24,
    // nearer the wall than a.
    const double y0 = FloorAt(0, std::min(a.y, c.y)).y, y1 = FloorAt(0, std::max(a.y, c.y)).y;
    FillVertical(cr, y0, y1, Darker(w, 0.04), w);
    Source(cr, seam, 0.8);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
}

// Lays boards column by column from u -300 and outward from the wall. Every column starts at a
// random point up to one board length behind the wall line, which staggers the end joints. With
// length 260 and a start of -100, the joints fall at 160, 420 and 680, and the last board runs on
// to 940.
void Planks(cairo_t* cr, Rgb wood, double width, double length, double variation, std::uint32_t seed) {
    Scatter rnd(seed);
    const Rgb seam = Darker(wood, 0.4);
    for (double u = -300; u < 300; u += width) {
        double z = -rnd.Range(0, length);
        while (z < kDepth) {
            const double z1 = z + length;
            Block(cr, {u, z}, {u + width, z}, {u + width, z1}, {u, z1}, wood,
                  rnd.Range(-variation, variation), seam);
            // long grain lines down each board
            for (int g = 0; g < 2; ++g) {
                // Grain starts between 20% and 80% of the width and drifts at most 6 sideways. On
                // a 46 wide board that is at least 9.2 from the seam, so the line cannot cross it.
                const double gu = u + width * rnd.Range(0.2, 0.8);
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

void Chevron(cairo_t* cr, Rgb wood, std::uint32_t seed) {
    Scatter rnd(seed);
    const double w = 44, h = 24;
    for (int col = -7; col < 7; ++col) {
        const double u0 = col * w, u1 = u0 + w;
        // Neighbouring columns lean opposite ways, which makes the zigzag. For negative columns
        // the remainder is 0 or -1, so testing against 0 still alternates properly.
        const double slant = (col % 2 == 0) ? w : -w;
        // Starts two widths behind the wall line, at -88. An even column climbs 44 across its
        // width, so its first piece begins at -44 on the right and still leaves no bare wedge at
        // the wall.
        for (double z = -2 * w; z < kDepth; z += h)
            Block(cr, {u0, z}, {u1, z + slant}, {u1, z + slant + h}, {u0, z + h}, wood, rnd.Range(-0.12, 0.1),
                  Darker(wood, 0.45));
    }
}

void BasketWeave(cairo_t* cr, Rgb wood, std::uint32_t seed) {
    Scatter rnd(seed);
    const double cell = 72, strip = cell / 3;
    for (int i = -5; i < 5; ++i)
        for (int j = 0; j * cell < kDepth; ++j) {
            const double u0 = i * cell, z0 = j * cell;
            // Cells alternate like a chessboard. In one kind the three 24 wide strips run along
            // the wall, in the other away from it, so cells that share a side always have crossing
            // strips.
            const bool across = (i + j) % 2 == 0;
            for (int s = 0; s < 3; ++s) {
                const double tone = rnd.Range(-0.1, 0.1);
                if (across)
                    Block(cr, {u0, z0 + s * strip}, {u0 + cell, z0 + s * strip},
                          {u0 + cell, z0 + (s + 1) * strip}, {u0, z0 + (s + 1) * strip}, wood, tone,
                          Darker(wood, 0.5));
                else
                    Block(cr, {u0 + s * strip, z0}, {u0 + (s + 1) * strip, z0},
                          {u0 + (s + 1) * strip, z0 + cell}, {u0 + s * strip, z0 + cell}, wood, tone,
                          Darker(wood, 0.5));
            }
        }
}

void FloorLight(cairo_t* cr, double alpha) {
    // window light falling across from the left, and the wall's shadow at the far edge
    cairo_save(cr);
    // The glow is drawn as a circle under a stretched transform, so it lands as a flat oval: a
    // radius of 150 becomes 240 across and 105 down.
    cairo_translate(cr, 150, 150);
    cairo_scale(cr, 1.6, 0.7);
    Glow(cr, 0, 0, 150, Hex(0xFFF4DA), alpha);
    cairo_restore(cr);
    cairo_rectangle(cr, 0, 0, kFloorW, 60);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 60);
    AddStop(p, 0, Hex(0x2A1A14), 0.4);
    AddStop(p, 1, Hex(0x2A1A14), 0.0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    cairo_rectangle(cr, 0, 0, kFloorW, kFloorH);
    // The clear inner circle sits higher than the outer one, so the near side darkens more: alpha
    // is roughly 0.12 in the top corners and 0.2 in the bottom ones.
    cairo_pattern_t* v = cairo_pattern_create_radial(270, 120, 120, 270, 200, 520);
    AddStop(v, 0, Hex(0x2A1A14), 0.0);
    AddStop(v, 1, Hex(0x2A1A14), 0.25);
    cairo_set_source(cr, v);
    cairo_fill(cr);
    cairo_pattern_destroy(v);
}

void WornFloor(cairo_t* cr) {
    // With boards 46 wide from -300, the sixth column covers u -70 to -24. The sunken board below
    // is placed on exactly that strip, so a new width here means moving it too.
    Planks(cr, Hex(0x9A948B), 46, 260, 0.12, 3);
    Scatter rnd(17);
    for (int i = 0; i < 18; ++i) {
        const Pt p = FloorAt(rnd.Range(-260, 260), rnd.Range(20, 880));
        // Scratch length is in screen pixels, added after the projection, so it does not shrink
        // with distance.
        const double len = rnd.Range(8, 26);
        Line(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, p.x, p.y);
                cairo_line_to(k, p.x + len, p.y + rnd.Range(-3, 3));
            },
            Hex(0xC9C3B8), 1.2, 0.7);
    }
    // one board has split and sunk
    Block(cr, {-70, 470}, {-24, 470}, {-24, 570}, {-70, 570}, Hex(0x767066), 0, Hex(0x3A342D));
    const Pt s0 = FloorAt(-58, 474), s1 = FloorAt(-44, 520), s2 = FloorAt(-36, 566);
    Line(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, s0.x, s0.y);
            cairo_line_to(k, s1.x, s1.y);
            cairo_line_to(k, s2.x, s2.y);
        },
        Hex(0x3A342D), 1.5);
    for (int i = 0; i < 5; ++i) {
        const Pt p = FloorAt(rnd.Range(-250, 250), rnd.Range(80, 800));
        EllipsePath(cr, p.x, p.y, rnd.Range(20, 40), rnd.Range(6, 12));
        FillRadial(cr, p.x, p.y, 40, Hex(0x6A6258), Hex(0x6A6258), 0.25, 0.0);
        cairo_new_path(cr);
    }
    // Applied here and not in DrawFloor, so the default look gets its light exactly once.
    FloorLight(cr, 0.2);
}

void WornRug(cairo_t* cr) {
    const RugMap m{410, 26, 200, 330, 380};
    const Rgb base = Hex(0xA89A86);
    // Both fringes come before the rug body, which then covers their roots. In rug coordinates v
    // is 0 at the far edge and 1 at the near one, and u runs from -1 to 1.
    Fringe(cr, m, 0, -1, Hex(0xCFC3AE));
    Fringe(cr, m, 1, 1, Hex(0xCFC3AE));
    auto shape = [&](cairo_t* k) { RugQuad(k, m, -1, 0, 1, 1); };
    RugShadow(cr, shape);
    Body(cr, shape, 26, 200, Lighter(base, 0.05), Darker(base, 0.08), 3);
    for (double v : {0.12, 0.2, 0.8, 0.88}) {
        RugQuad(cr, m, -0.94, v, 0.94, v + 0.035);
        Source(cr, Hex(0x8E6E5E), 0.45);
        cairo_fill(cr);
    }
    // worn to the threads in the middle, with two holes
    EllipsePath(cr, 400, 112, 220, 48);
    FillRadial(cr, 400, 112, 220, Hex(0xD8CDB8), Hex(0xD8CDB8), 0.55, 0.0);
    cairo_new_path(cr);
    for (const Pt h : {Pt{300, 90}, Pt{560, 140}}) {
        cairo_save(cr);
        cairo_translate(cr, h.x, h.y);
        cairo_scale(cr, 1, 0.45);
        cairo_move_to(cr, -22, 0);
        cairo_curve_to(cr, -18, -20, 14, -24, 22, -4);
        cairo_curve_to(cr, 26, 14, -10, 22, -22, 0);
        // The path keeps its squashed shape once the transform is gone, so restoring before the
        // stroke flattens the hole to 0.45 of its height but leaves its outline equally thick all
        // round.
        cairo_restore(cr);
        Source(cr, Hex(0x7A7266));
        cairo_fill_preserve(cr);
        Outline(cr, Hex(0xE4DAC6), 2);
        cairo_new_path(cr);
    }
}

void OvalRug(cairo_t* cr) {
    auto ring = [](cairo_t* k, double t) { EllipsePath(k, 410, 112, 396 * t, 104 * t); };
    RugShadow(cr, [&](cairo_t* k) { ring(k, 1); });
    const Rgb bands[] = {kWarm.main, kWarm.light, kWarm.accent, kWarm.light, kWarm.main};
    const double sizes[] = {1, 0.9, 0.74, 0.68, 0.36};
    // Works from the largest oval inward, each covering the middle of the one before. What stays
    // visible is a ring: the first cream one, for instance, lies between 0.9 and 0.74.
    for (int i = 0; i < 5; ++i) {
        ring(cr, sizes[i]);
        FillVertical(cr, 112 - 104 * sizes[i], 112 + 104 * sizes[i], Lighter(bands[i], 0.12),
                     Darker(bands[i], 0.06));
        cairo_new_path(cr);
    }
    // a ring of little stitched diamonds in the cream band
    for (int i = 0; i < 28; ++i) {
        const double a = i * 2 * 3.14159265 / 28;
        // 0.82 is midway between 0.9 and 0.74. At the near edge that ring is about 16.6 px deep,
        // so diamonds 10 px tall fit inside it. All 28 gather in one path and are filled together.
        const double x = 410 + std::cos(a) * 396 * 0.82, y = 112 + std::sin(a) * 104 * 0.82;
        cairo_move_to(cr, x, y - 5);
        cairo_line_to(cr, x + 9, y);
        cairo_line_to(cr, x, y + 5);
        cairo_line_to(cr, x - 9, y);
        cairo_close_path(cr);
    }
    Source(cr, Lighter(kWarm.main, 0.15));
    cairo_fill(cr);
    ring(cr, 1);
    Outline(cr, kOutline, 3);
    cairo_new_path(cr);
    ring(cr, 0.98);
    Stitches(
        cr, [&](cairo_t* k) { ring(k, 0.955); }, Darker(kWarm.main, 0.25), 2);
}

void LatticeRug(cairo_t* cr) {
    auto shape = [](cairo_t* k) {
        cairo_save(k);
        cairo_translate(k, 410, 112);
        cairo_scale(k, 1, 0.27);
        RoundedRectPath(k, -392, -380, 784, 760, 150);
        cairo_restore(k);
    };
    RugShadow(cr, shape);
    // The outline width is 0 here because the border is added at the end, over the pattern.
    Body(cr, shape, 10, 215, kFresh.light, Hex(0xE3EEE3), 0);
    cairo_save(cr);
    shape(cr);
    cairo_clip(cr);
    const RugMap m{410, 10, 214, 380, 400};
    for (int i = -12; i <= 12; ++i) {
        // Lines start well outside the rug, at u -2 to 2, because each one shifts by a whole unit
        // from far to near edge. Those that miss the rug are cut off by the clip.
        const double u = i / 6.0;
        Line(
            cr,
            [&](cairo_t* k) {
                const Pt a = m.At(u - 0.5, 0), b = m.At(u + 0.5, 1);
                const Pt c = m.At(u + 0.5, 0), d = m.At(u - 0.5, 1);
                cairo_move_to(k, a.x, a.y);
                cairo_line_to(k, b.x, b.y);
                cairo_move_to(k, c.x, c.y);
                cairo_line_to(k, d.x, d.y);
            },
            kFresh.main, 4);
    }
    // every other diamond filled, so the pattern reads from across the room
    for (int i = -12; i <= 12; i += 2)
        for (double v0 : {0.0, 0.5}) {
            // Diamonds are 1/3 wide and spaced 1/3 apart, so they touch at their side corners. The
            // near row is shifted by 1/6, half a diamond.
            const double u = i / 6.0 + (v0 > 0 ? 1 / 6.0 : 0);
            const Pt a = m.At(u, v0), b = m.At(u + 1 / 12.0 * 2, v0 + 0.25), c = m.At(u, v0 + 0.5),
                     d = m.At(u - 1 / 12.0 * 2, v0 + 0.25);
            QuadPath(cr, a, b, c, d);
            Source(cr, kFresh.second);
            cairo_fill(cr);
        }
    for (int i = -6; i <= 6; ++i)
        for (double v : {0.0, 0.5, 1.0}) {
            const Pt p = m.At(i / 6.0 + (v == 0.5 ? 1 / 12.0 : 0), v);
            EllipsePath(cr, p.x, p.y, 7, 4);
            Source(cr, kFresh.wood);
            cairo_fill(cr);
        }
    // The clip must go before the border is stroked, or the outer half of the 14 px line would be
    // lost. The path is rebuilt because cairo_clip consumed it.
    cairo_restore(cr);
    cairo_save(cr);
    cairo_translate(cr, 410, 112);
    cairo_scale(cr, 1, 0.27);
    RoundedRectPath(cr, -392, -380, 784, 760, 150);
    cairo_restore(cr);
    cairo_set_line_width(cr, 14);
    Source(cr, kFresh.main);
    cairo_stroke_preserve(cr);
    Outline(cr, kOutline, 3);
    cairo_new_path(cr);
}

void MedallionRug(cairo_t* cr) {
    const RugMap m{410, 22, 204, 340, 384};
    const Rgb blue = Hex(0x6F8FBA), cream = Hex(0xF3E9D6);
    Fringe(cr, m, 0, -1, cream);
    Fringe(cr, m, 1, 1, cream);
    auto shape = [&](cairo_t* k) { RugQuad(k, m, -1, 0, 1, 1); };
    RugShadow(cr, shape);
    Body(cr, shape, 22, 204, Lighter(blue, 0.08), Darker(blue, 0.08), 3);
    RugQuad(cr, m, -0.93, 0.12, 0.93, 0.88);
    Source(cr, kDusty.accent);
    cairo_set_line_width(cr, 7);
    cairo_stroke(cr);
    RugQuad(cr, m, -0.86, 0.22, 0.86, 0.78);
    Source(cr, cream, 0.9);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    // the medallion and its four corner pieces
    cairo_save(cr);
    cairo_translate(cr, 410, 113);
    // Everything in the medallion is drawn round and flattened to 0.3, so the circle of radius 80
    // becomes 24 px tall each way. Its centre at 113 is halfway between the rug's edges at 22 and
    // 204.
    cairo_scale(cr, 1, 0.3);
    StarPath(cr, 0, 0, 200, 150, 8, 0);
    Source(cr, Hex(0x3F5A86));
    cairo_fill(cr);
    StarPath(cr, 0, 0, 150, 110, 8, 0.2);
    Source(cr, kDusty.accent);
    cairo_fill(cr);
    CirclePath(cr, 0, 0, 80);
    Source(cr, cream);
    cairo_fill(cr);
    CirclePath(cr, 0, 0, 40);
    Source(cr, Hex(0xC7603F));
    cairo_fill(cr);
    cairo_restore(cr);
    for (double u : {-0.72, 0.72})
        for (double v : {0.3, 0.7}) {
            const Pt p = m.At(u, v);
            // 9 to 30 repeats the medallion's 0.3 flattening, so the corner pieces seem to lie on
            // the same plane.
            EllipsePath(cr, p.x, p.y, 30, 9);
            Source(cr, kDusty.accent, 0.9);
            cairo_fill(cr);
        }
}

}  // namespace

// Looks 1 to 3 have their own case; 0 and any other number give the worn wall. The shade follows
// the switch, so it falls on all four looks.
void DrawWall(cairo_t* cr, int look) {
    switch (look) {
        case 1:
            StripedWall(cr);
            break;
        case 2:
            PanelledWall(cr);
            break;
        case 3:
            PaperedWall(cr);
            break;
        default:
            WornWall(cr);
            break;
    }
    CeilingShade(cr);
}

// The alpha passed to FloorLight sets only the window glow; the shadow at the wall and the
// darkened rim are the same for each floor.
void DrawFloor(cairo_t* cr, int look) {
    switch (look) {
        case 1:
            Chevron(cr, Hex(0xDDA565), 8);
            FloorLight(cr, 0.45);
            break;
        case 2:
            Planks(cr, Hex(0xEBD9BC), 80, 420, 0.08, 5);
            FloorLight(cr, 0.5);
            break;
        case 3:
            BasketWeave(cr, Hex(0x8E5E3E), 12);
            FloorLight(cr, 0.35);
            break;
        default:
            WornFloor(cr);
            break;
    }
}

// Like the wall and floor, an unknown look falls back to the worn version, so a bad number still
// draws a rug.
void DrawRug(cairo_t* cr, int look) {
    switch (look) {
        case 1:
            OvalRug(cr);
            break;
        case 2:
            LatticeRug(cr);
            break;
        case 3:
            MedallionRug(cr);
            break;
        default:
            WornRug(cr);
            break;
    }
}

}  // namespace art::room1
