// Balls, selection frames, cell tiles, ice, water and the link line pieces.
#include <cmath>
#include <string>

#include "icons.h"
#include "palette.h"
#include "sprite_groups.h"

namespace art {

namespace {

constexpr int kCell = 80;         // one cell at 100 px per unit: the 0.8 ball spacing
constexpr double kBallR = 36.5;   // 73 px across, leaving room for the soft shadow
constexpr double kBallCy = 38.5;  // a touch high so the shadow below stays inside

void AddBalls(SpriteCatalog& c) {
    for (const BallColour& b : kBallColours) {
        const Rgb base = b.base;
        c.Add(std::string("Ball_") + b.kind, kCell, kCell, "board",
              [base](cairo_t* cr) { GlossySphere(cr, 40, kBallCy, kBallR, base); });
    }
    c.Add("Ball_Pearl", kCell, kCell, "board", [](cairo_t* cr) { DrawPearl(cr, 40, kBallCy, kBallR); });
}

void DrawFrame(cairo_t* cr, Rgb base) {
    const double cx = 48, cy = 48, r = 41;
    auto ring = [&](cairo_t* k) {
        CirclePath(k, cx, cy, r);
        cairo_set_line_width(k, 7);
        cairo_stroke(k);
    };
    SoftShadow(cr, ring, 8, 0, 0, Lighter(base, 0.3), 1.0);
    SoftShadow(cr, ring, 3, 0, 0, kWhite, 0.8);
    CirclePath(cr, cx, cy, r);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - r, 0, cy + r);
    AddStop(p, 0, kWhite);
    AddStop(p, 0.5, Lighter(base, 0.5));
    AddStop(p, 1, base);
    cairo_set_source(cr, p);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    cairo_pattern_destroy(p);
    CirclePath(cr, cx, cy, r + 3);
    Outline(cr, Darker(base, 0.3), 1.5, 0.8);
    cairo_new_path(cr);
    for (int i = 0; i < 4; ++i) {
        const double a = 0.7 + i * 1.5708;
        DrawTwinkle(cr, cx + r * std::cos(a), cy + r * std::sin(a), 7, base, 0.0);
    }
}

void AddFrames(SpriteCatalog& c) {
    for (const BallColour& b : kBallColours) {
        const Rgb base = b.base;
        c.Add(std::string("Frame_") + b.colour, 96, 96, "board",
              [base](cairo_t* cr) { DrawFrame(cr, base); });
    }
}

void DrawCell(cairo_t* cr, Rgb tone) {
    cairo_rectangle(cr, 0, 0, kCell, kCell);
    FillVertical(cr, 0, kCell, Lighter(tone, 0.25), tone, 0.92);
    cairo_new_path(cr);
    // a faint bevel so the checkerboard reads as tiles, not stripes
    cairo_move_to(cr, 0.75, kCell);
    cairo_line_to(cr, 0.75, 0.75);
    cairo_line_to(cr, kCell, 0.75);
    Source(cr, kWhite, 0.5);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_move_to(cr, kCell - 0.75, 0);
    cairo_line_to(cr, kCell - 0.75, kCell - 0.75);
    cairo_line_to(cr, 0, kCell - 0.75);
    Source(cr, Darker(tone, 0.3), 0.25);
    cairo_stroke(cr);
}

void DrawBoardBack(cairo_t* cr) {
    // 9-slice: 40 px corners; the grid goes 16 px inside the outer edge
    const double s = 128;
    SoftShadow(
        cr, [&](cairo_t* k) { RoundedRectPath(k, 6, 6, s - 12, s - 12, 30); }, 10, 0, 4, kBlack, 0.35);
    RoundedRectPath(cr, 6, 6, s - 12, s - 12, 30);
    FillVertical(cr, 6, s - 6, Hex(0x8E6FE0), Hex(0x5B3FB0));
    Outline(cr, Hex(0x38216E), 3);
    cairo_new_path(cr);
    RoundedRectPath(cr, 9, 9, s - 18, s - 18, 27);
    Outline(cr, Lighter(Hex(0x8E6FE0), 0.5), 2, 0.7);
    cairo_new_path(cr);
    RoundedRectPath(cr, 16, 16, s - 32, s - 32, 18);
    Source(cr, Hex(0xE9E4FA));
    cairo_fill(cr);
}

void DrawSoftDisc(cairo_t* cr, double size, double core) {
    const double c = size / 2;
    CirclePath(cr, c, c, c);
    cairo_pattern_t* p = cairo_pattern_create_radial(c, c, 0, c, c, c);
    AddStop(p, 0, kWhite);
    AddStop(p, core, kWhite);
    AddStop(p, 1, kWhite, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void DrawLineSegment(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, 32, 32);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, 32);
    AddStop(p, 0, kWhite, 0);
    AddStop(p, 0.2, kWhite, 0.9);
    AddStop(p, 0.35, kWhite);
    AddStop(p, 0.65, kWhite);
    AddStop(p, 0.8, kWhite, 0.9);
    AddStop(p, 1, kWhite, 0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void DrawSideBar(cairo_t* cr, bool fill) {
    RoundedRectPath(cr, 4, 4, 24, 248, 12);
    if (fill) {
        // white in the middle, grey at the edges: the tint colour then looks like a rounded tube
        cairo_pattern_t* p = cairo_pattern_create_linear(4, 0, 28, 0);
        AddStop(p, 0, Hex(0xB8B8B8));
        AddStop(p, 0.35, kWhite);
        AddStop(p, 1, Hex(0xA0A0A0));
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        return;
    }
    Source(cr, Hex(0x2A1A4A), 0.55);
    cairo_fill_preserve(cr);
    Outline(cr, kWhite, 2.5, 0.8);
    cairo_new_path(cr);
}

}  // namespace

void AddBoardSprites(SpriteCatalog& c) {
    AddBalls(c);
    AddFrames(c);
    c.Add("cell_light", kCell, kCell, "board", [](cairo_t* cr) { DrawCell(cr, Hex(0xEFEBFB)); });
    c.Add("cell_dark", kCell, kCell, "board", [](cairo_t* cr) { DrawCell(cr, Hex(0xDCD4F4)); });
    c.Add("board_bg", 128, 128, "board", DrawBoardBack).Border(40, 40, 40, 40);
    for (int stage = 0; stage < 3; ++stage)
        c.Add("ice_" + std::to_string(stage), kCell, kCell, "board",
              [stage](cairo_t* cr) { DrawIceBlock(cr, 1.5, 1.5, kCell - 3, kCell - 3, stage); });
    c.Add("water", kCell, kCell, "board", [](cairo_t* cr) { DrawWaterTile(cr, 1, 1, kCell - 2, kCell - 2); });
    c.Add("link_cap", 32, 32, "board", [](cairo_t* cr) { DrawSoftDisc(cr, 32, 0.7); });
    c.Add("link_line", 32, 32, "board", DrawLineSegment);
    c.Add("choose_circle", 96, 96, "board", [](cairo_t* cr) { DrawSoftDisc(cr, 96, 0.55); });
    c.Add("trail_dot", 24, 24, "board", [](cairo_t* cr) { DrawSoftDisc(cr, 24, 0.3); });
    c.Add("bar_side_bg", 32, 256, "board", [](cairo_t* cr) {
         DrawSideBar(cr, false);
     }).Border(14, 16, 14, 16);
    c.Add("bar_side_fill", 32, 256, "board", [](cairo_t* cr) {
         DrawSideBar(cr, true);
     }).Border(14, 16, 14, 16);
}

}  // namespace art
