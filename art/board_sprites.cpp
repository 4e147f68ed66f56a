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
// The ball spans y = 2 to 75, which leaves 5 px below it and 3.5 px on either side.
constexpr double kBallCy = 38.5;  // a touch high so the shadow below stays inside

// Ball names end in the kind, while the frames below end in the colour; the two fields are not
// interchangeable. The pearl has no entry in the colour table and so gets no frame here.
void AddBalls(SpriteCatalog& c) {
    for (const BallColour& b : kBallColours) {
        const Rgb base = b.base;
        c.Add(std::string("Ball_") + b.kind, kCell, kCell, "board",
              [base](cairo_t* cr) { GlossySphere(cr, 40, kBallCy, kBallR, base); });
    }
    c.Add("Ball_Pearl", kCell, kCell, "board", [](cairo_t* cr) { DrawPearl(cr, 40, kBallCy, kBallR); });
}

// Stacks a wide tinted glow, a tight white glow, the gradient ring and a thin dark rim. The ring
// covers radii 38.5 to 43.5 and the rim 43.25 to 44.75, so they touch without a gap and stay
// inside the 48 px half-width.
void DrawFrame(cairo_t* cr, Rgb base) {
    const double cx = 48, cy = 48, r = 41;
    // Draws on the context it is handed, not on cr, so that SoftShadow can choose the target.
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
        // Steps of a quarter turn, started at 0.7 radians, place the four twinkles about 40
        // degrees off the axes.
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
    // The inset of 0.75 is half the line width, so the light edge fills the outer 1.5 px of the
    // tile and none of it is cut off.
    cairo_line_to(cr, 0.75, 0.75);
    cairo_line_to(cr, kCell, 0.75);
    Source(cr, kWhite, 0.5);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    // The dark edge on the right and bottom reuses the line width set for the light one, because
    // cairo_stroke clears the path but not the width.
    cairo_move_to(cr, kCell - 0.75, 0);
    cairo_line_to(cr, kCell - 0.75, kCell - 0.75);
    cairo_line_to(cr, 0, kCell - 0.75);
    Source(cr, Darker(tone, 0.3), 0.25);
    cairo_stroke(cr);
}

void DrawBoardBack(cairo_t* cr) {
    // 9-slice: 40 px corners; the grid goes 16 px inside the outer edge
    const double s = 128;
    // The 6 px inset leaves room for the shadow. The rounding ends at 6 + 30 = 36 px, within the
    // 40 px corners, so stretching the middle does not distort the curves.
    SoftShadow(
        cr, [&](cairo_t* k) { RoundedRectPath(k, 6, 6, s - 12, s - 12, 30); }, 10, 0, 4, kBlack, 0.35);
    RoundedRectPath(cr, 6, 6, s - 12, s - 12, 30);
    FillVertical(cr, 6, s - 6, Hex(0x8E6FE0), Hex(0x5B3FB0));
    Outline(cr, Hex(0x38216E), 3);
    cairo_new_path(cr);
    // Moving in by 3 px while cutting the radius from 30 to 27 keeps the corners concentric, so
    // the light line runs parallel to the edge.
    RoundedRectPath(cr, 9, 9, s - 18, s - 18, 27);
    Outline(cr, Lighter(Hex(0x8E6FE0), 0.5), 2, 0.7);
    cairo_new_path(cr);
    RoundedRectPath(cr, 16, 16, s - 32, s - 32, 18);
    Source(cr, Hex(0xE9E4FA));
    cairo_fill(cr);
}

// The core is the share of the radius that stays solid. Size 32 with core 0.7 is opaque out to
// 11.2 px and fades to nothing at 16.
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

// The alpha changes only from top to bottom, so the piece can be stretched along its length
// without showing it. It is fully opaque from y = 11.2 to 20.8 and soft towards both long edges.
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

// The radius of 12 is half the 24 px width, so the ends are full half circles. They finish 4 + 12
// = 16 px from the canvas edge, which the 16 px borders given at registration cover.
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
    // Keeps the path for the outline that follows; a plain fill would clear it.
    cairo_fill_preserve(cr);
    Outline(cr, kWhite, 2.5, 0.8);
    cairo_new_path(cr);
}

// Ice is drawn over its ball (a frosted square casing), water under it (a dark pool, edge to edge
// so neighbouring cells merge, with round ripples and bubbles in the corners the ball leaves
// free). They differ in luminance and shape, not only hue; the ice's cracks cross the ball, so
// each hit shows.
void StrokeIceCrack(cairo_t* cr, const double (*pts)[2], int n, double width) {
    // Strokes the same line twice: dark at full width, then white at 35 percent of it. A width of
    // 3.6 gives a white core of 1.26 px with about 1.2 px of dark on either side, which shows on
    // light and dark balls alike.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    auto path = [&] {
        cairo_move_to(cr, pts[0][0], pts[0][1]);
        for (int i = 1; i < n; ++i) cairo_line_to(cr, pts[i][0], pts[i][1]);
    };
    path();
    Source(cr, Hex(0x0E2F52), 0.95);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
    // The first stroke used up the path, so it has to be built again.
    path();
    Source(cr, kWhite, 0.9);
    cairo_set_line_width(cr, width * 0.35);
    cairo_stroke(cr);
}

// Stages add up: 0 is whole, 1 has two cracks, and 2 keeps those and adds three more plus a
// missing corner. The order of drawing matters, because the broken corner must cut through
// everything painted before it.
void DrawIceTile(cairo_t* cr, int stage) {
    const double m = 2, w = kCell - 2 * m;
    // the frosted veil over the ball, with two glossy streaks
    RoundedRectPath(cr, m, m, w, w, 6);
    Source(cr, kWhite, 0.2);
    cairo_fill(cr);
    // The streaks lean out past the left edge, down to x = -18 for the first, so they are clipped
    // to the tile. A clip can only shrink, and the restore is what lifts it for the casing.
    cairo_save(cr);
    RoundedRectPath(cr, m, m, w, w, 6);
    cairo_clip(cr);
    for (double o : {14.0, 40.0}) {
        cairo_move_to(cr, o, m);
        cairo_line_to(cr, o + 10, m);
        cairo_line_to(cr, o - 22, kCell);
        cairo_line_to(cr, o - 32, kCell);
        cairo_close_path(cr);
    }
    Source(cr, kWhite, 0.3);
    cairo_fill(cr);
    cairo_restore(cr);
    // the square casing: a thick bevelled rim and faceted corners
    RoundedRectPath(cr, m + 3, m + 3, w - 6, w - 6, 4);
    // A 6 px stroke centred 5 px from the edge covers 2 to 8 px, so the rim begins exactly at the
    // margin m.
    Source(cr, kWhite, 0.95);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    RoundedRectPath(cr, m, m, w, w, 6);
    Outline(cr, Hex(0x1F5C8C), 2.5);
    cairo_new_path(cr);
    for (int k = 0; k < 4; ++k) {
        // The low bit of k picks left or right and the high bit top or bottom. The signs then
        // point inwards: k = 1 is the top right corner at (78, 2), with sx = -1 and sy = 1.
        const double cx = k % 2 ? kCell - m : m, cy = k / 2 ? kCell - m : m;
        const double sx = k % 2 ? -1 : 1, sy = k / 2 ? -1 : 1;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + sx * 18, cy);
        cairo_line_to(cr, cx, cy + sy * 18);
        cairo_close_path(cr);
        Source(cr, kWhite);
        cairo_fill(cr);
        cairo_move_to(cr, cx + sx * 18, cy);
        cairo_line_to(cr, cx, cy + sy * 18);
        Source(cr, Hex(0x1F5C8C), 0.8);
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
    }
    if (stage >= 1) {
        // Cracks a to d all end at (46, 44), so they read as one point of impact; e branches off a
        // at (30, 26). The counts passed below must match the array lengths, as the pointer does
        // not carry them.
        static const double a[][2] = {{6, 8}, {20, 22}, {30, 26}, {38, 40}, {46, 44}};
        static const double b[][2] = {{74, 70}, {60, 58}, {52, 62}, {46, 44}};
        StrokeIceCrack(cr, a, 5, 3.6);
        StrokeIceCrack(cr, b, 4, 3.6);
    }
    if (stage >= 2) {
        static const double c[][2] = {{74, 8}, {62, 20}, {56, 30}, {46, 44}};
        static const double d[][2] = {{6, 72}, {18, 60}, {24, 50}, {34, 48}, {46, 44}};
        static const double e[][2] = {{30, 26}, {36, 12}, {40, 4}};
        StrokeIceCrack(cr, c, 4, 3.6);
        StrokeIceCrack(cr, d, 5, 3.6);
        StrokeIceCrack(cr, e, 3, 3);
        // a corner broken off the casing
        cairo_move_to(cr, kCell, kCell - 26);
        cairo_line_to(cr, kCell - 12, kCell - 14);
        cairo_line_to(cr, kCell - 26, kCell);
        cairo_line_to(cr, kCell, kCell);
        cairo_close_path(cr);
        // Erases to full transparency instead of painting, taking the outer end of crack b at (74,
        // 70) along. The operator stays set in the context, so it must go back to OVER or the edge
        // line below would erase too.
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_fill(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        cairo_move_to(cr, kCell - 1, kCell - 26);
        cairo_line_to(cr, kCell - 12, kCell - 14);
        cairo_line_to(cr, kCell - 26, kCell - 1);
        Source(cr, Hex(0x0E2F52));
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
}

void DrawWaterPool(cairo_t* cr) {
    cairo_rectangle(cr, 0, 0, kCell, kCell);
    FillVertical(cr, 0, kCell, Hex(0x1F78D6), Hex(0x0B3F8C));
    cairo_new_path(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int k = 0; k < 4; ++k) {
        // Ripples are centred on the tile corners, so each tile holds a quarter of them and four
        // water tiles that meet complete the circles.
        const double cx = (k % 2) * kCell, cy = (k / 2) * kCell;
        for (int ring = 0; ring < 2; ++ring) {
            // Drops the current point; otherwise cairo_arc would join it to the start of the arc
            // with a straight line.
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx, cy, 9 + ring * 8, 0, 2 * 3.14159265);
            Source(cr, kWhite, 0.55 - ring * 0.2);
            cairo_set_line_width(cr, 2.2);
            cairo_stroke(cr);
        }
    }
    // Each entry is x, y and radius. The centres lie outside the ball's circle: the closest, (74,
    // 22), is 37.8 px from the ball's centre against a radius of 36.5.
    const double bubbles[4][3] = {{18, 6, 3}, {74, 22, 2.5}, {6, 62, 2.5}, {62, 75, 3}};
    for (const auto& b : bubbles) {
        CirclePath(cr, b[0], b[1], b[2]);
        Source(cr, kWhite, 0.85);
        cairo_fill(cr);
    }
}

}  // namespace

void AddBoardSprites(SpriteCatalog& c) {
    AddBalls(c);
    AddFrames(c);
    c.Add("cell_light", kCell, kCell, "board", [](cairo_t* cr) { DrawCell(cr, Hex(0xEFEBFB)); });
    c.Add("cell_dark", kCell, kCell, "board", [](cairo_t* cr) { DrawCell(cr, Hex(0xDCD4F4)); });
    // The 40 px borders must stay at least as large as the rounded corners in DrawBoardBack.
    c.Add("board_bg", 128, 128, "board", DrawBoardBack).Border(40, 40, 40, 40);
    for (int stage = 0; stage < 3; ++stage)
        c.Add("ice_" + std::to_string(stage), kCell, kCell, "board",
              [stage](cairo_t* cr) { DrawIceTile(cr, stage); });
    c.Add("water", kCell, kCell, "board", DrawWaterPool);
    // The three uses of DrawSoftDisc differ in size and core: the cap is mostly solid, the trail
    // dot mostly fade.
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
