// Room 4 back wall of the house with the sky over its roof, the terrace floor and the rug.
// The wall and floor are drawn at half resolution (ppu 50): one sprite pixel is two pixels
// of the 1080x1920 frame, so the eaves at wall y 282..324 sit at frame y ~300..390, below
// the top bar, and the sky shows above them.
#include <cmath>

#include "room4_pieces.h"
#include "room_kit.h"

namespace art::room4 {

using namespace art::room;

namespace {

// These heights split the wall sprite from top to bottom and must stay in rising order, because
// band heights are computed as differences: the fascia, for instance, is 324 - 310 = 14 px high.
constexpr double kEaves = 282, kFascia = 310, kWallTop = 324, kPlinth = 722;

// The sky runs down to the fascia, although the roof tiles start higher, at y 272, so no gap can
// show behind them. It covers whatever is there, so each wall calls it first, then adds clouds,
// trees and eaves.
void Sky(cairo_t* cr, Rgb top, Rgb bottom) {
    cairo_rectangle(cr, 0, 0, kWallW, kFascia);
    FillVertical(cr, 0, kFascia, top, bottom);
    cairo_new_path(cr);
}

// Round crowns of the garden's trees peeping over the roof at both ends.
void Treetops(cairo_t* cr, Rgb leaf, std::uint32_t seed) {
    Scatter rnd(seed);
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < 7; ++i) {
            // Side 0 keeps the centres within 150 px of the left edge and side 1 within 150 px of
            // the right, leaving the middle of the sky open. The lowest a crown can reach is 270 +
            // 52 = 322, still above kWallTop at 324, so the eaves drawn afterwards cover such
            // undersides.
            const double x = side ? kWallW - rnd.Range(0, 150) : rnd.Range(0, 150);
            const double y = rnd.Range(190, 270), r = rnd.Range(30, 52);
            // An arc joins itself by a line to any current point, so the path is emptied before
            // each circle.
            cairo_new_path(cr);
            CirclePath(cr, x, y, r);
            FillRadial(cr, x - r * 0.3, y - r * 0.4, r * 1.4, Lighter(leaf, 0.2), Darker(leaf, 0.15));
            Outline(cr, kOutline, 2, 0.7);
            cairo_new_path(cr);
        }
}

// A row of roof tiles, the fascia board and a gutter along the top of the wall.
void Eaves(cairo_t* cr, Rgb tile, Rgb fascia) {
    cairo_rectangle(cr, 0, kEaves - 10, kWallW, kFascia - kEaves + 10);
    FillVertical(cr, kEaves - 10, kFascia, Darker(tile, 0.1), tile);
    cairo_new_path(cr);
    for (double x = -10; x < kWallW + 20; x += 24) {
        cairo_new_sub_path(cr);
        // Angles 0 to kPi trace the lower half of a circle because y grows downward, which gives
        // hanging scallops. Their 24 px pitch equals the diameter, so they touch. They reach y
        // 316, and the fascia drawn next from y 310 cuts off the last 6 px. Without
        // cairo_new_sub_path, lines would join one arc to the next.
        cairo_arc(cr, x + 12, kFascia - 6, 12, 0, kPi);
    }
    Source(cr, Lighter(tile, 0.15));
    // The path is kept after filling so that Outline can stroke the same scallops. Filling closes
    // each open arc, but the stroke follows only the curve, so no line appears across the tops.
    cairo_fill_preserve(cr);
    Outline(cr, Darker(tile, 0.35), 1.5);
    cairo_new_path(cr);
    Body(
        cr, [](cairo_t* k) { cairo_rectangle(k, -4, kFascia, kWallW + 8, kWallTop - kFascia); }, kFascia,
        kWallTop, Lighter(fascia, 0.2), Darker(fascia, 0.1), 2);
    // the eaves' shadow on the wall below
    cairo_rectangle(cr, 0, kWallTop, kWallW, 24);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, kWallTop, 0, kWallTop + 24);
    AddStop(p, 0, kBlack, 0.25);
    AddStop(p, 1, kBlack, 0.0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void Facade(cairo_t* cr, Rgb top, Rgb bottom) {
    cairo_rectangle(cr, 0, kWallTop, kWallW, kWallH - kWallTop);
    FillVertical(cr, kWallTop, kWallH, top, bottom);
    cairo_new_path(cr);
}

void Ivy(cairo_t* cr, double x, double y, double len, double dir, std::uint32_t seed) {
    Scatter rnd(seed);
    double cx = x, cy = y;
    // Fourteen equal steps bring the stem down by exactly `len`, while each also drifts 4 to 14 px
    // toward `dir`. The vine started at (20, 324) with length 320 thus ends at y 644, somewhere
    // between x 76 and 216. Every step carries one leaf on either side.
    for (int i = 0; i < 14; ++i) {
        const double nx = cx + dir * rnd.Range(4, 14), ny = cy + len / 14;
        Line(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, cx, cy);
                cairo_line_to(k, nx, ny);
            },
            Hex(0x6E6A4A), 2);
        for (int s = -1; s <= 1; s += 2) {
            HeartPath(cr, nx + s * 8, ny, rnd.Range(10, 16));
            Source(cr, rnd.Next() < 0.5 ? Hex(0x7E8E56) : Hex(0x66784A));
            cairo_fill(cr);
        }
        cx = nx;
        cy = ny;
    }
}

void WornWall(cairo_t* cr) {
    Sky(cr, Hex(0xB8C0C4), Hex(0xDADCD6));
    Cloud(cr, 200, 200, 1.6, 0.6);
    Treetops(cr, Hex(0x7E8A6E), 3);
    Eaves(cr, Hex(0x9A8A7E), Hex(0x9E968A));
    Facade(cr, Hex(0xC9BFAF), Hex(0xB3A896));
    Stains(cr, 0, kWallTop, kWallW, kPlinth, 26, Hex(0x8E8270), 7);
    // render fallen off in patches, bricks showing
    for (const Pt h : {Pt{390, 420}, Pt{80, 620}}) {
        Flat(
            cr, [h](cairo_t* k) { EllipsePath(k, h.x, h.y, 44, 26); }, Hex(0xB06A4C));
        for (int row = -2; row <= 2; ++row)
            for (int col = -3; col <= 3; ++col) {
                // Odd rows shift by half a brick. In C++ -1 % 2 is -1, so row -1 shifts left and
                // row 1 shifts right, but both still stagger against the even rows.
                const double bx = h.x + col * 22 + (row % 2) * 11, by = h.y + row * 11;
                // Only the brick's centre is tested, against an ellipse slightly smaller than the
                // bare patch. In row 1, column 1 lies at (33, 11) and gives about 0.97, so it
                // stays; column 2 at (55, 11) gives about 1.46 and is dropped. Bricks kept near
                // the rim stick out a little, which makes the edge ragged.
                if (std::hypot((bx - h.x) / 40, (by - h.y) / 22) > 1) continue;
                RoundedRectPath(cr, bx - 10, by - 4, 20, 9, 2);
                Source(cr, Hex(0xC07A5A));
                cairo_fill(cr);
            }
    }
    Crack(cr, 200, kWallTop + 10, 160, 0.5, 5);
    // ivy creeping down from the gutter, which has come loose at one end
    Ivy(cr, 20, kWallTop, 320, 1, 11);
    Ivy(cr, 510, kWallTop, 240, -1, 13);
    cairo_save(cr);
    // Moving the origin to the gutter's left end makes that end the hinge. Turning by 0.05 radians
    // then drops the far end, 240 px away, by about 12 px.
    cairo_translate(cr, 300, kWallTop);
    cairo_rotate(cr, 0.05);
    Body(
        cr, [](cairo_t* k) { RoundedRectPath(k, 0, -6, 240, 12, 5); }, -6, 6, Hex(0xA8A298), Hex(0x7E786E),
        2);
    cairo_restore(cr);
    Skirting(cr, Hex(0x8A8276), kPlinth);
}

void WarmWall(cairo_t* cr) {
    Sky(cr, Hex(0x8CCBF0), Hex(0xFFE4C0));
    Glow(cr, 420, 150, 140, Hex(0xFFF0C0), 0.8);
    Cloud(cr, 80, 160, 1.4, 0.9);
    Treetops(cr, Hex(0x6DB468), 5);
    Eaves(cr, Hex(0xD9754E), Hex(0xFFF6E8));
    Facade(cr, Hex(0xFCE6CC), Hex(0xF6D4B0));
    // sun-warmed render with a faint trowel texture
    Scatter rnd(4);
    for (int i = 0; i < 40; ++i) {
        const double x = rnd.Range(0, kWallW), y = rnd.Range(kWallTop + 20, kPlinth);
        Line(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, x, y);
                cairo_curve_to(k, x + 10, y - 4, x + 20, y + 4, x + 34, y);
            },
            kWhite, 2, 0.35);
    }
    Skirting(cr, Hex(0xD49A5A), kPlinth);
}

void FreshWall(cairo_t* cr) {
    Sky(cr, Hex(0x8FD0F0), Hex(0xEAF8F4));
    Cloud(cr, 120, 150, 1.3, 0.9);
    Cloud(cr, 380, 200, 1.0, 0.85);
    Treetops(cr, Hex(0x5E9E5A), 9);
    Eaves(cr, Hex(0x8A9A94), kFresh.main);
    Facade(cr, Hex(0xFAFAF4), Hex(0xECEBE2));
    // white-painted brick
    for (int row = 0; kWallTop + row * 16 < kPlinth; ++row)
        for (double x = (row % 2) * 20 - 20; x < kWallW; x += 40) {
            // Each brick is a 38 x 14 outline in a 40 x 16 cell, which leaves 2 px for the joint.
            // Even rows start at x -20 and odd rows at 0, giving the half-brick offset. The last
            // row starts at y 708 and crosses the plinth line at 722, so the skirting comes
            // afterwards.
            RoundedRectPath(cr, x + 1, kWallTop + row * 16 + 1, 38, 14, 3);
            Source(cr, Hex(0xDCDCD0), 0.7);
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        }
    Skirting(cr, kFresh.main, kPlinth);
}

void DustyWall(cairo_t* cr) {
    // the evening look: a lilac dusk over the roof
    Sky(cr, Hex(0x5C78A6), Hex(0xF6C4A0));
    Scatter rnd(2);
    for (int i = 0; i < 16; ++i) {
        TwinklePath(cr, rnd.Range(0, kWallW), rnd.Range(100, 200), rnd.Range(3, 6), 0.3);
        Source(cr, kWhite, 0.8);
        cairo_fill(cr);
    }
    Treetops(cr, Hex(0x4A6A5A), 6);
    Eaves(cr, Hex(0x5A6478), kDusty.wood);
    Facade(cr, Hex(0x8EA6C8), Hex(0x7F98BC));
    // overlapping weatherboards
    for (double y = kWallTop + 22; y < kPlinth; y += 22) {
        // The 4 px dark strip ends exactly where the 2 px light one begins, reading as the shadow
        // under one board above the lit top edge of the next.
        cairo_rectangle(cr, 0, y - 4, kWallW, 4);
        Source(cr, kBlack, 0.1);
        cairo_fill(cr);
        cairo_rectangle(cr, 0, y, kWallW, 2);
        Source(cr, kWhite, 0.25);
        cairo_fill(cr);
    }
    Skirting(cr, kDusty.wood, kPlinth);
}

// ---- floors ------------------------------------------------------------------------------

// The lawn the terrace gives onto, from floor depth `edge` toward us, behind a border of
// edging stones.
void Lawn(cairo_t* cr, Rgb grass, double edge) {
    // FloorAt turns the depth into a sprite row. Everything from that row down is painted over, so
    // the paving has to be drawn before the lawn and the light after it, as all four floors do.
    const double y = FloorAt(0, edge).y;
    cairo_rectangle(cr, 0, y, kFloorW, kFloorH - y);
    FillVertical(cr, y, kFloorH, Lighter(grass, 0.1), grass);
    cairo_new_path(cr);
    Scatter rnd(5);
    for (int i = 0; i < 70; ++i) {
        // A tuft starting at y + 6 can reach up to y - 2. The edging stones cover y - 4 to y + 4
        // and are drawn afterwards, so such tips vanish behind them.
        const double x = rnd.Range(0, kFloorW), gy = rnd.Range(y + 6, kFloorH);
        Line(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, x - 3, gy);
                cairo_line_to(k, x - 1, gy - 8);
                cairo_move_to(k, x + 2, gy);
                cairo_line_to(k, x + 5, gy - 7);
            },
            Lighter(grass, 0.25), 1.6);
    }
    Body(
        cr, [&](cairo_t* k) { cairo_rectangle(k, -4, y - 4, kFloorW + 8, 8); }, y - 4, y + 4, Hex(0xD8D2C4),
        Hex(0xA8A294), 2);
    // a fringe of grass over the stones
    for (double x = 2; x < kFloorW; x += 7) {
        // The sine of x serves as a cheap, repeatable variation around straight up: x 2 leans by
        // about 0.36 radians, x 9 by 0.16 and x 16 by -0.12.
        LeafShape(cr, x, y - 2, 9, -kPi / 2 + std::sin(x) * 0.4, 0.25);
        Source(cr, grass);
        cairo_fill(cr);
    }
}

void Sunlight(cairo_t* cr, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, 330, 200);
    // The scale turns the round glow of radius 170 into a flat pool reaching 306 px sideways and
    // 136 px up and down. The restore below must come before the wall shadow, whose coordinates
    // are plain sprite pixels.
    cairo_scale(cr, 1.8, 0.8);
    Glow(cr, 0, 0, 170, Hex(0xFFF4DA), alpha);
    cairo_restore(cr);
    // the house's shadow along the foot of the wall
    cairo_rectangle(cr, 0, 0, kFloorW, 40);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 40);
    AddStop(p, 0, Hex(0x2A1A14), 0.35);
    AddStop(p, 1, Hex(0x2A1A14), 0.0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference to the pattern since cairo_set_source, so this only
    // gives up ours; leaving it out would leak one pattern per call.
    cairo_pattern_destroy(p);
}

void CrackedSlabs(cairo_t* cr) {
    FloorTiles(cr, Hex(0xA8A498), Hex(0x9C988C), 110, false, Hex(0x6E6A60), 7);
    Scatter rnd(31);
    for (int i = 0; i < 10; ++i) {
        // Depths run to 860, but the lawn later covers everything nearer than 560, so only part of
        // the ten cracks stays visible.
        const Pt p = FloorAt(rnd.Range(-250, 250), rnd.Range(40, 860));
        Line(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, p.x, p.y);
                cairo_line_to(k, p.x + rnd.Range(-20, 20), p.y + rnd.Range(6, 16));
                cairo_line_to(k, p.x + rnd.Range(-30, 30), p.y + rnd.Range(14, 30));
            },
            Hex(0x4A463E), 1.4, 0.8);
        // weeds pushing up through the joints
        for (int s = -1; s <= 1; ++s) {
            LeafShape(cr, p.x + s * 3, p.y, 8, -kPi / 2 + s * 0.5, 0.35);
            Source(cr, Hex(0x7E8E56));
            cairo_fill(cr);
        }
    }
    Lawn(cr, Hex(0x8E9A6A), 560);
    Sunlight(cr, 0.15);
}

void TerracottaFloor(cairo_t* cr) {
    FloorTiles(cr, Hex(0xE0895E), Hex(0xD47A52), 64, true, Hex(0xE9C7A4), 3);
    Lawn(cr, Hex(0x7EC46A), 560);
    Sunlight(cr, 0.45);
}

void Decking(cairo_t* cr) {
    Planks(cr, Hex(0xE8D8BC), 48, 1200, 0.06, 4);
    Lawn(cr, Hex(0x7EC46A), 560);
    Sunlight(cr, 0.5);
}

void Flagstones(cairo_t* cr) {
    Scatter rnd(8);
    // This green base is what shows as moss, since the stones below never quite touch. It must be
    // filled before them.
    cairo_rectangle(cr, 0, 0, kFloorW, kFloorH);
    Source(cr, Hex(0x5E7A5A));
    cairo_fill(cr);
    // irregular stones laid in rows with moss between them
    for (double z = 0; z < kFloorDepth; z += 110) {
        double u = -330 + rnd.Range(0, 60);
        while (u < 330) {
            const double w = rnd.Range(90, 150), t = rnd.Range(-0.08, 0.08);
            // Corners are pulled in by 4 to 6 px sideways, so neighbours in a row stand 12 px
            // apart at the far edge and 8 px at the near one. The random changes in depth tilt the
            // far and near edges a little.
            FloorBlock(cr, {u + 6, z + 6}, {u + w - 6, z + 4 + rnd.Range(0, 6)}, {u + w - 4, z + 104},
                       {u + 4, z + 106 - rnd.Range(0, 6)}, Mix(Hex(0x9CA6B4), Hex(0xB4B8BC), rnd.Next()), t,
                       Hex(0x4A5A48));
            u += w;
        }
    }
    Lawn(cr, Hex(0x5E8E5A), 560);
    Sunlight(cr, 0.25);
}

// ---- outdoor rugs: 780 x 220 ------------------------------------------------------------------

void StrawMat(cairo_t* cr) {
    const RugMap m{390, 30, 196, 320, 360};
    auto shape = [&](cairo_t* k) { RugQuad(k, m, -1, 0, 1, 1); };
    RugShadow(cr, shape);
    Body(cr, shape, 30, 196, Hex(0xC8B48A), Hex(0xAE9A70), 3);
    for (int i = 0; i < 20; ++i) {
        // The map's u runs from -1 to 1 across the rug and v from 0 at the far edge to 1 at the
        // near one. Twenty thin bands, each 0.02 deep on a 0.05 pitch, stop at 0.98 so the rug's
        // side edges stay clear.
        const double v = i / 20.0;
        RugQuad(cr, m, -0.98, v, 0.98, v + 0.02);
        Source(cr, Hex(0x8E7A56), 0.4);
        cairo_fill(cr);
    }
    // unravelling at one end, with a hole
    Fringe(cr, m, 1, 1, Hex(0xB4A078));
    Flat(
        cr, [](cairo_t* k) { EllipsePath(k, 520, 120, 40, 14); }, Hex(0x6E6A60));
}

void CoralStripes(cairo_t* cr) {
    const RugMap m{390, 24, 200, 340, 380};
    auto shape = [&](cairo_t* k) { RugQuad(k, m, -1, 0, 1, 1); };
    RugShadow(cr, shape);
    Body(cr, shape, 24, 200, kWarm.light, Hex(0xF6E2C6), 3);
    const Rgb bands[] = {kWarm.main, kWarm.accent, kWarm.main};
    for (int i = 0; i < 3; ++i) {
        // The bands cover v 0.12..0.28, 0.42..0.58 and 0.72..0.88, leaving equal margins of 0.12
        // at both ends. They run the full width and paint over the side edges, so the outline is
        // stroked again after them.
        const double v = 0.12 + i * 0.3;
        RugQuad(cr, m, -1, v, 1, v + 0.16);
        Source(cr, bands[i]);
        cairo_fill(cr);
    }
    RugQuad(cr, m, -1, 0, 1, 1);
    Outline(cr, kOutline, 3);
    cairo_new_path(cr);
    Fringe(cr, m, 0, -1, kWarm.light);
    Fringe(cr, m, 1, 1, kWarm.light);
}

void SageTiles(cairo_t* cr) {
    const RugMap m{390, 22, 200, 350, 384};
    auto shape = [&](cairo_t* k) { RugQuad(k, m, -1, 0, 1, 1); };
    RugShadow(cr, shape);
    Body(cr, shape, 22, 200, kFresh.light, Hex(0xEAF0E6), 3);
    // a border and a row of sage quatrefoils
    RugQuad(cr, m, -0.94, 0.1, 0.94, 0.9);
    Source(cr, kFresh.main);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    for (int i = -4; i <= 4; ++i) {
        const Pt p = m.At(i * 0.2, 0.5);
        for (int l = 0; l < 4; ++l) {
            cairo_save(cr);
            cairo_translate(cr, p.x, p.y);
            cairo_scale(cr, 1, 0.45);
            LeafShape(cr, 0, 0, 34, l * kPi / 2 + kPi / 4, 0.5);
            // Cairo stores path points already transformed, so the leaf keeps its flattened shape
            // after this restore. Undoing the transform here readies it for the next leaf, which
            // sets its own.
            cairo_restore(cr);
            Source(cr, i % 2 ? kFresh.main : Hex(0x6FA582));
            cairo_fill(cr);
        }
    }
}

void DustyRound(cairo_t* cr) {
    auto ring = [](cairo_t* k, double t) { EllipsePath(k, 390, 110, 380 * t, 100 * t); };
    RugShadow(cr, [&](cairo_t* k) { ring(k, 1); });
    const Rgb bands[] = {Hex(0x4F6F9E), kDusty.accent, Hex(0x7F9DC4), Hex(0xF3E9D6), Hex(0x4F6F9E)};
    const double sizes[] = {1, 0.88, 0.82, 0.6, 0.3};
    // Discs are painted from largest to smallest, each leaving only a ring of the one before. The
    // accent disc at 0.88 is covered up to 0.82 and survives as a thin band. Reversing the order
    // would bury all but the largest.
    for (int i = 0; i < 5; ++i) {
        ring(cr, sizes[i]);
        FillVertical(cr, 110 - 100 * sizes[i], 110 + 100 * sizes[i], Lighter(bands[i], 0.1),
                     Darker(bands[i], 0.06));
        cairo_new_path(cr);
    }
    for (int i = 0; i < 24; ++i) {
        const double a = i * 2 * kPi / 24;
        // 0.71 is midway between 0.82 and 0.6, so the 24 dots, 15 degrees apart, sit in the centre
        // of that ring. Move them if those two sizes change.
        const double x = 390 + std::cos(a) * 380 * 0.71, y = 110 + std::sin(a) * 100 * 0.71;
        EllipsePath(cr, x, y, 8, 4);
        Source(cr, kDusty.accent);
        cairo_fill(cr);
    }
    ring(cr, 1);
    Outline(cr, kOutline, 3);
    cairo_new_path(cr);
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
}

void DrawFloor(cairo_t* cr, int look) {
    switch (look) {
        case 1:
            TerracottaFloor(cr);
            break;
        case 2:
            Decking(cr);
            break;
        case 3:
            Flagstones(cr);
            break;
        default:
            CrackedSlabs(cr);
            break;
    }
}

void DrawRug(cairo_t* cr, int look) {
    switch (look) {
        case 1:
            CoralStripes(cr);
            break;
        case 2:
            SageTiles(cr);
            break;
        case 3:
            DustyRound(cr);
            break;
        default:
            StrawMat(cr);
            break;
    }
}

}  // namespace art::room4
