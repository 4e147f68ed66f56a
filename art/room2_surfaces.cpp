// Room 2 wall, floor and rug. The wall and floor are drawn at half resolution (ppu 50):
// one sprite pixel is two pixels of the 1080x1920 frame, so the worktop (frame y 880)
// sits at wall y 570 and the tiled splashback runs just above it.
#include <cmath>

#include "room2_pieces.h"
#include "room_kit.h"

namespace art::room2 {

using namespace art::room;

namespace {

// These are half-resolution sprite pixels. The band ends at 580, 10 below the worktop line at 570,
// so no bare wall shows between tiles and counter. The first 96 pixels on the left stay untiled.
constexpr double kTileTop = 468, kTileBottom = 580, kTileLeft = 96;
// The looks pass this y or a slightly smaller one to Skirting: 724 worn, 720 fresh, 718 warm and
// 710 dusty.
constexpr double kSkirting = 724;

void Paint(cairo_t* cr, Rgb top, Rgb bottom) {
    cairo_rectangle(cr, 0, 0, kWallW, kWallH);
    FillVertical(cr, 0, kWallH, top, bottom);
    // Cairo keeps one current path per context, so a wall rectangle left behind would become part
    // of the next shape filled or stroked.
    cairo_new_path(cr);
}

// A band of tiles behind the counter; `tile` paints one tile at (x, y, w, h, column, row).
template <typename TileFn>
void Splashback(cairo_t* cr, double w, double h, bool offset, Rgb grout, TileFn tile) {
    // The grout is laid as one solid block first. Each tile is then painted 2 pixels smaller than
    // its cell, and the joints are simply the grout left uncovered.
    cairo_rectangle(cr, kTileLeft, kTileTop, kWallW - kTileLeft, kTileBottom - kTileTop);
    Source(cr, grout);
    cairo_fill(cr);
    cairo_save(cr);
    // cairo_fill has used up the first rectangle, so it is built again for the clip. Cells may
    // overrun the right and bottom edges: 30-pixel rows start at 469, 499, 529 and 559, and the
    // last one is cut off at 580.
    cairo_rectangle(cr, kTileLeft, kTileTop, kWallW - kTileLeft, kTileBottom - kTileTop);
    cairo_clip(cr);
    int row = 0;
    for (double y = kTileTop + 1; y < kTileBottom; y += h, ++row) {
        int col = 0;
        // With `offset` set, odd rows start half a tile to the left to make a brick bond. A
        // 44-wide tile then starts at 97 - 22 = 75, and the clip hides the part left of 96. That
        // cut tile still counts as column 0.
        for (double x = kTileLeft + 1 - (offset && row % 2 ? w / 2 : 0); x < kWallW; x += w, ++col)
            tile(x, y, w - 2, h - 2, col, row);
    }
    // The clip has to go before the trim is drawn, because the trim starts 3 pixels further left
    // and 6 pixels higher than the band.
    cairo_restore(cr);
    // a narrow trim caps the tiles
    Body(
        cr, [](cairo_t* k) { cairo_rectangle(k, kTileLeft - 3, kTileTop - 6, kWallW, 7); }, kTileTop - 6,
        kTileTop + 1, Lighter(grout, 0.3), Darker(grout, 0.1), 1.5);
}

// Expects the tile size with the joint already taken off. The pale strip along the top left, half
// the tile's width, makes the glaze, so it must come after the body colour.
void GlazedTile(cairo_t* cr, double x, double y, double w, double h, Rgb c) {
    RoundedRectPath(cr, x, y, w, h, 2);
    FillVertical(cr, y, y + h, Lighter(c, 0.15), Darker(c, 0.05));
    cairo_new_path(cr);
    cairo_rectangle(cr, x + 2, y + 2, w * 0.5, 2.5);
    Source(cr, kWhite, 0.45);
    cairo_fill(cr);
}

void WornWall(cairo_t* cr) {
    Paint(cr, Hex(0xCEC3B1), Hex(0xBDB19E));
    Stains(cr, 0, 60, kWallW, 700, 24, Hex(0x9E917E), 51);
    // grease gathered above where the old cooker stood
    EllipsePath(cr, 400, 430, 90, 60);
    // Both colours are the same, so only the opacity changes, from 0.4 at the middle to nothing at
    // radius 90, and the grease has no hard rim.
    FillRadial(cr, 400, 440, 90, Hex(0x8E7E62), Hex(0x8E7E62), 0.4, 0.0);
    cairo_new_path(cr);
    // The tile callback shares this one sequence by reference. Fallen tiles return before taking a
    // number, so changing which tiles are missing also changes the shade of the tiles after them.
    Scatter rnd(8);
    Splashback(cr, 28, 28, false, Hex(0xB3A890), [&](double x, double y, double w, double h, int c, int r) {
        // A fixed pattern that looks random: column 4 of row 0 gives 28 % 23 = 5, and column 6 of
        // row 3 gives 51 % 23 = 5. Nothing is painted there, so the grout shows as the bare patch.
        if ((c * 7 + r * 3) % 23 == 5) return;  // a few tiles have fallen off
        GlazedTile(cr, x, y, w, h, Mix(Hex(0xE6DDB8), Hex(0xCFC29A), rnd.Next()));
        // Picks one cracked tile in each of the four rows: columns 3, 15, 10 and 5 from the top
        // down. Column 15 of row 1, for instance, gives 20 % 17 = 3.
        if ((c + r * 5) % 17 == 3)
            Line(
                cr,
                [&](cairo_t* k) {
                    cairo_move_to(k, x + 3, y + 4);
                    cairo_line_to(k, x + w / 2, y + h / 2);
                    cairo_line_to(k, x + w - 4, y + h - 2);
                },
                Hex(0x6E5F50), 1.2, 0.8);
    });
    Crack(cr, 30, 40, 150, 1, 5);
    Crack(cr, 470, 220, 120, -1, 9);
    Skirting(cr, Hex(0x9A8E7E), kSkirting);
}

void WarmWall(cairo_t* cr) {
    Paint(cr, Hex(0xFFF1DA), Hex(0xFBE3C0));
    // a soft coral plaid, faint enough to stay behind the furniture
    for (double x = 30; x < kWallW; x += 90) {
        // The upright stripes run the full height because the splashback is painted over them
        // later. The level ones below stop above the tiles. Where two cross, the 0.09 layers add
        // up to about 0.17, which gives the plaid its darker squares.
        cairo_rectangle(cr, x, 0, 20, kWallH);
        Source(cr, kWarm.main, 0.09);
        cairo_fill(cr);
    }
    for (double y = 40; y < kTileTop; y += 90) {
        cairo_rectangle(cr, 0, y, kWallW, 20);
        Source(cr, kWarm.accent, 0.09);
        cairo_fill(cr);
    }
    Splashback(cr, 28, 28, false, Hex(0xF6E6CC), [&](double x, double y, double w, double h, int c, int r) {
        // Column plus row is odd on every second tile, which gives a checkerboard.
        GlazedTile(cr, x, y, w, h, (c + r) % 2 ? Hex(0xF7A487) : kWarm.light);
    });
    Skirting(cr, Hex(0xFFF6E8), kSkirting - 6);
}

void FreshWall(cairo_t* cr) {
    Paint(cr, Hex(0xD6EEDF), Hex(0xC2E2CE));
    // tiny white dots like a sprigged paper
    for (double y = 30; y < kTileTop; y += 44)
        for (double x = (static_cast<int>(y) / 44 % 2) * 28 + 14; x < kWallW; x += 56) {
            // Since y is 30 + 44n, the whole-number division y / 44 gives the row number n. Even
            // rows start at x 14 and odd rows at 42, half of the 56 spacing, so the dots are
            // staggered. Changing the first y or the step can break that.
            CirclePath(cr, x, y, 3);
            Source(cr, kWhite, 0.6);
            cairo_fill(cr);
        }
    Splashback(cr, 44, 20, true, Hex(0xC9D6CC), [&](double x, double y, double w, double h, int, int) {
        GlazedTile(cr, x, y, w, h, Hex(0xFBFBF6));
    });
    Skirting(cr, Hex(0xF6F4EC), kSkirting - 4);
}

// The centre dot goes on after the star so that it covers the middle. On a 28-pixel tile r is
// 11.76 and the dot's radius is about 3.3.
void Star(cairo_t* cr, double cx, double cy, double r) {
    StarPath(cr, cx, cy, r, r * 0.45, 4, kPi / 4);
    Source(cr, Hex(0x4F6F9E));
    cairo_fill(cr);
    CirclePath(cr, cx, cy, r * 0.28);
    Source(cr, kDusty.accent);
    cairo_fill(cr);
}

void DustyWall(cairo_t* cr) {
    Paint(cr, Hex(0xB9CBE0), Hex(0xA6BAD3));
    // wide pale stripes with a mustard pin-line
    for (double x = 0; x < kWallW; x += 60) {
        // Each 60-pixel repeat has a pale stripe from 0 to 30 and a pin-line at 44, close to the
        // middle of the plain half.
        cairo_rectangle(cr, x, 0, 30, kTileTop);
        Source(cr, kWhite, 0.16);
        cairo_fill(cr);
        cairo_rectangle(cr, x + 44, 0, 1.5, kTileTop);
        Source(cr, kDusty.accent, 0.35);
        cairo_fill(cr);
    }
    Splashback(cr, 30, 30, false, Hex(0xDCE3EC), [&](double x, double y, double w, double h, int, int) {
        GlazedTile(cr, x, y, w, h, kDusty.light);
        Star(cr, x + w / 2, y + h / 2, w * 0.42);
        // Tiles sit 30 apart but are 28 wide, so the corner dots of neighbours overlap across the
        // joint and read as one motif. A later tile covers the part of an earlier dot that reaches
        // into it, then adds its own.
        for (double dx : {0.0, w})
            for (double dy : {0.0, h}) {
                CirclePath(cr, x + dx, y + dy, 3.5);
                Source(cr, Hex(0x6C8CB8));
                cairo_fill(cr);
            }
    });
    Skirting(cr, kDusty.wood, kSkirting - 14);
}

// ---- floors ------------------------------------------------------------------------------

void WornFloor(cairo_t* cr) {
    FloorTiles(cr, Hex(0xB1ABA0), Hex(0x9E988D), 60, false, Hex(0x7A746A), 4);
    Scatter rnd(21);
    // scuffs, a lifted corner and a dark patch where water stood
    for (int i = 0; i < 16; ++i) {
        // FloorAt turns a place on the floor into a sprite point. The stroke is then offset in
        // sprite pixels, so scuffs are equally long near and far.
        const Pt p = FloorAt(rnd.Range(-260, 260), rnd.Range(20, 860));
        Line(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, p.x, p.y);
                cairo_line_to(k, p.x + rnd.Range(8, 24), p.y + rnd.Range(-3, 3));
            },
            Hex(0xD2CCC1), 1.2, 0.7);
    }
    // The lifted tile covers one 60 by 60 cell, the tile size given to FloorTiles above, with its
    // corners on multiples of 60.
    FloorBlock(cr, {120, 480}, {180, 480}, {180, 540}, {120, 540}, Hex(0x6E685E), 0, Hex(0x3A342D));
    for (int i = 0; i < 4; ++i) {
        const Pt p = FloorAt(rnd.Range(-240, 240), rnd.Range(100, 760));
        EllipsePath(cr, p.x, p.y, rnd.Range(24, 44), rnd.Range(6, 12));
        FillRadial(cr, p.x, p.y, 44, Hex(0x6A6258), Hex(0x6A6258), 0.25, 0.0);
        cairo_new_path(cr);
    }
    FloorLight(cr, 0.2, 140);
}

void Terracotta(cairo_t* cr) {
    Scatter rnd(6);
    const Rgb grout = Hex(0xE4C39E);
    cairo_rectangle(cr, 0, 0, kFloorW, kFloorH);
    Source(cr, grout);
    cairo_fill(cr);
    // Tiles are laid one at a time so that each gets its own mix of colour and shade. Columns span
    // -336 to 336, and the depth test adds a row beyond kFloorDepth so the far edge is not left as
    // bare grout.
    for (int i = -6; i < 6; ++i)
        for (int j = 0; j * 56 < kFloorDepth + 56; ++j) {
            const double u = i * 56, z = j * 56;
            // The 2-unit inset on every side turns a 56-unit cell into a 52-unit tile with 4-unit
            // joints.
            FloorBlock(cr, {u + 2, z + 2}, {u + 54, z + 2}, {u + 54, z + 54}, {u + 2, z + 54},
                       Mix(Hex(0xE0895E), Hex(0xD47A52), rnd.Next()), rnd.Range(-0.06, 0.08), grout);
        }
    FloorLight(cr, 0.45, 140);
}

void FreshFloor(cairo_t* cr) {
    FloorTiles(cr, Hex(0xF4F1E6), Hex(0xA9CDB4), 70, true, Hex(0xD6DCCF), 2);
    FloorLight(cr, 0.5, 140);
}

void DustyFloor(cairo_t* cr) {
    Planks(cr, Hex(0x8E5E3E), 64, 360, 0.1, 11);
    FloorLight(cr, 0.35, 140);
}

// ---- rugs under the table: 700 x 200 ------------------------------------------------------

void RagRunner(cairo_t* cr) {
    // The rug is laid out in its own coordinates, -1 to 1 across and 0 to 1 from back to front,
    // and m turns them into sprite points. The y values 24 and 184 are repeated in the Body call
    // and must change together.
    const RugMap m{350, 24, 184, 290, 330};
    const Rgb base = Hex(0xA89A86);
    // Both fringes come before the rug body, which covers any part of them lying under its edge.
    Fringe(cr, m, 0, -1, Hex(0xCFC3AE));
    Fringe(cr, m, 1, 1, Hex(0xCFC3AE));
    auto shape = [&](cairo_t* k) { RugQuad(k, m, -1, 0, 1, 1); };
    RugShadow(cr, shape);
    Body(cr, shape, 24, 184, Lighter(base, 0.05), Darker(base, 0.08), 3);
    const Rgb bands[] = {Hex(0x8E8478), Hex(0xB7A58A), Hex(0x8A9490)};
    for (int i = 0; i < 7; ++i) {
        // The bands start at -0.9 and repeat every 0.3, so the seventh spans 0.9 to 1.0 and ends
        // at the rug's right edge.
        const double u = -0.9 + i * 0.3;
        RugQuad(cr, m, u, 0.04, u + 0.1, 0.96);
        Source(cr, bands[i % 3], 0.7);
        cairo_fill(cr);
    }
    // worn thin in the middle, and a stain
    EllipsePath(cr, 350, 104, 200, 40);
    FillRadial(cr, 350, 104, 200, Hex(0xD8CDB8), Hex(0xD8CDB8), 0.55, 0.0);
    cairo_new_path(cr);
    EllipsePath(cr, 470, 130, 34, 12);
    Source(cr, Hex(0x7A6A56), 0.35);
    cairo_fill(cr);
}

void BraidedRug(cairo_t* cr) {
    // One outline scaled by t serves the shadow, the bands, the braid strokes and the rim, so they
    // all share a centre and proportions.
    auto ring = [](cairo_t* k, double t) { EllipsePath(k, 350, 100, 336 * t, 88 * t); };
    RugShadow(cr, [&](cairo_t* k) { ring(k, 1); });
    const Rgb bands[] = {kWarm.main, kWarm.light, kWarm.accent, kWarm.light, kWarm.main, kWarm.light};
    for (int i = 0; i < 6; ++i) {
        // Goes from the largest ellipse to the smallest, each covering the middle of the one
        // before. A step of 0.15 leaves a ring about 50 pixels wide at the sides and 13 at the
        // front and back. The reverse order would hide the inner rings.
        const double t = 1 - i * 0.15;
        ring(cr, t);
        FillVertical(cr, 100 - 88 * t, 100 + 88 * t, Lighter(bands[i], 0.12), Darker(bands[i], 0.06));
        cairo_new_path(cr);
        // the braid: short slanted strokes around each ring
        ring(cr, t - 0.04);
        const double dash[] = {6, 6};
        cairo_set_dash(cr, dash, 2, 0);
        Source(cr, Darker(bands[i], 0.2), 0.6);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        // The dash pattern belongs to the context and outlasts the stroke. Without this reset the
        // rim drawn after the loop would be dashed too.
        cairo_set_dash(cr, nullptr, 0, 0);
    }
    ring(cr, 1);
    Outline(cr, kOutline, 3);
    cairo_new_path(cr);
}

void GridRug(cairo_t* cr) {
    const RugMap m{350, 20, 188, 306, 338};
    auto shape = [&](cairo_t* k) { RugQuad(k, m, -1, 0, 1, 1); };
    RugShadow(cr, shape);
    Body(cr, shape, 20, 188, kFresh.light, Hex(0xE8F0E6), 3);
    RugQuad(cr, m, -0.94, 0.1, 0.94, 0.9);
    Source(cr, kFresh.main);
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);
    for (int i = -5; i <= 5; ++i) {
        // Eleven lines run from -0.8 to 0.8 across. Both ends go through the rug's mapping, so the
        // lines spread towards the front as its sides do.
        const Pt a = m.At(i * 0.16, 0.18), b = m.At(i * 0.16, 0.82);
        Line(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, a.x, a.y);
                cairo_line_to(k, b.x, b.y);
            },
            kFresh.main, 3, 0.6);
    }
    for (double v : {0.34, 0.5, 0.66}) {
        // A quad only 0.005 deep, stroked at width 3, serves as a single line that follows the
        // rug's mapping.
        RugQuad(cr, m, -0.86, v, 0.86, v + 0.005);
        Source(cr, kFresh.main, 0.6);
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    for (int i = -4; i <= 4; i += 2) {
        // Adding 0.08, half the line spacing, puts each dot midway between two upright lines.
        const Pt p = m.At(i * 0.16 + 0.08, 0.5);
        CirclePath(cr, p.x, p.y, 6);
        Source(cr, kFresh.wood);
        cairo_fill(cr);
    }
}

void Kilim(cairo_t* cr) {
    const RugMap m{350, 24, 184, 290, 330};
    const Rgb blue = Hex(0x6F8FBA), cream = Hex(0xF3E9D6);
    Fringe(cr, m, 0, -1, cream);
    Fringe(cr, m, 1, 1, cream);
    auto shape = [&](cairo_t* k) { RugQuad(k, m, -1, 0, 1, 1); };
    RugShadow(cr, shape);
    Body(cr, shape, 24, 184, Lighter(blue, 0.08), Darker(blue, 0.08), 3);
    // a row of stepped diamonds between two zigzag borders
    for (double v : {0.16, 0.84}) {
        cairo_new_path(cr);
        for (int i = 0; i <= 40; ++i) {
            // Odd points move 0.05 towards the front and even ones 0.05 back, so the border at
            // 0.16 swings between 0.11 and 0.21. The 41 points run from -0.92 to 0.92.
            const Pt p = m.At(-0.92 + i * 0.046, v + (i % 2 ? 0.05 : -0.05));
            if (i == 0)
                cairo_move_to(cr, p.x, p.y);
            else
                cairo_line_to(cr, p.x, p.y);
        }
        Source(cr, kDusty.accent);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    for (int i = -3; i <= 3; ++i) {
        const double u = i * 0.26;
        QuadPath(cr, m.At(u, 0.3), m.At(u + 0.11, 0.5), m.At(u, 0.7), m.At(u - 0.11, 0.5));
        // For negative odd i the remainder is -1, which still counts as true, so the colours
        // alternate evenly across the middle diamond.
        Source(cr, i % 2 ? cream : kDusty.accent);
        cairo_fill(cr);
        QuadPath(cr, m.At(u, 0.42), m.At(u + 0.045, 0.5), m.At(u, 0.58), m.At(u - 0.045, 0.5));
        Source(cr, Hex(0x3F5A86));
        cairo_fill(cr);
    }
}

}  // namespace

// Looks 1 to 3 are the choices, and any other value, including 0, gives the worn wall. The ceiling
// shade comes after the switch so that it darkens the finished wall in every look.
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
    CeilingShade(cr);
}

// Any look outside 1 to 3 falls back to the worn floor. Each floor lays its own light at the end,
// weakest on the worn one at 0.2.
void DrawFloor(cairo_t* cr, int look) {
    switch (look) {
        case 1:
            Terracotta(cr);
            break;
        case 2:
            FreshFloor(cr);
            break;
        case 3:
            DustyFloor(cr);
            break;
        default:
            WornFloor(cr);
            break;
    }
}

// Any look outside 1 to 3 gives the rag runner. Every rug is centred on x 350, the middle of the
// 700-wide sprite.
void DrawRug(cairo_t* cr, int look) {
    switch (look) {
        case 1:
            BraidedRug(cr);
            break;
        case 2:
            GridRug(cr);
            break;
        case 3:
            Kilim(cr);
            break;
        default:
            RagRunner(cr);
            break;
    }
}

}  // namespace art::room2
