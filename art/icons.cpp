/*
 * Draws balls, a star, coins, a heart, a bomb, a rocket and other small pictures straight onto a
 * Cairo context. Callers give a centre and a size, or a rectangle for the tile shapes, and the
 * measures are mostly fractions of that, so one routine serves many sizes. Painting goes from back
 * to front, with highlights near the end. Some routines build on others: the colour-change marker
 * contains the rainbow ball, and the twinkle is shared by several. They can leave line width,
 * caps, joins and source changed, and they need an empty path at the start.
 */
#include "icons.h"

#include <cmath>
#include <numbers>

#include "palette.h"

namespace art {

namespace {

constexpr double kPi = std::numbers::pi;

// Path of a crack: a zig-zag line with a short branch, in cell-relative coordinates.
struct Crack {
    // Five points, x then y, as shares of the cell with 0, 0 at the top left.
    double pts[5][2];
};

void StrokeCrack(cairo_t* cr, double x, double y, double w, double h, const Crack& c) {
    // cairo_stroke uses up the path, so the lambda builds it again for the second pass. At w 100
    // the blue pass is 5 wide and the white one 2.2, which leaves 1.4 of blue on both sides.
    auto path = [&](cairo_t* k) {
        cairo_move_to(k, x + c.pts[0][0] * w, y + c.pts[0][1] * h);
        for (int i = 1; i < 5; ++i) cairo_line_to(k, x + c.pts[i][0] * w, y + c.pts[i][1] * h);
    };
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    path(cr);
    Source(cr, Hex(0x2C7FB8), 0.55);
    cairo_set_line_width(cr, w * 0.05);
    cairo_stroke(cr);
    path(cr);
    Source(cr, kWhite, 0.95);
    cairo_set_line_width(cr, w * 0.022);
    cairo_stroke(cr);
}

}  // namespace

void DrawPearl(cairo_t* cr, double cx, double cy, double r) {
    GlossySphere(cr, cx, cy, r, Hex(0xE9E1EE));
    // iridescent sheen across the body
    CirclePath(cr, cx, cy, r * 0.93);
    // The gradient runs from corner to corner of the bounding square, so along the diagonal the
    // 0.93 r disc meets the stops from about 0.17 to 0.83. The fully transparent ends lie outside
    // it.
    cairo_pattern_t* pat = cairo_pattern_create_linear(cx - r, cy - r, cx + r, cy + r);
    AddStop(pat, 0.0, Hex(0xFFB3DA), 0.0);
    AddStop(pat, 0.35, Hex(0xFFB3DA), 0.35);
    AddStop(pat, 0.6, Hex(0xA8E6FF), 0.35);
    AddStop(pat, 0.85, Hex(0xC9B8FF), 0.4);
    AddStop(pat, 1.0, Hex(0xC9B8FF), 0.0);
    cairo_set_source(cr, pat);
    cairo_fill(cr);
    cairo_pattern_destroy(pat);
    GlossCap(cr, cx - r * 0.02, cy - r * 0.46, r * 0.6, r * 0.36, 0.9);
    DrawTwinkle(cr, cx + r * 0.42, cy + r * 0.38, r * 0.22, kWhite, 0.0);
}

void DrawRainbowBall(cairo_t* cr, double cx, double cy, double r) {
    SoftShadow(
        cr, [&](cairo_t* c) { CirclePath(c, cx, cy, r); }, r * 0.16, 0, r * 0.08, kBlack, 0.35);
    cairo_save(cr);
    CirclePath(cr, cx, cy, r);
    // The clip trims the wedges, which are cut at 1.1 r, to a clean circle. It lasts until the
    // restore, so the outline and gloss further down are not clipped.
    cairo_clip(cr);
    for (size_t i = 0; i < kBallColours.size(); ++i) {
        // Wedges take 60 degrees each, starting at the top and going clockwise: index 1 begins at
        // -30 degrees. Six entries in kBallColours fill the disc exactly; fewer would leave a gap,
        // and more would paint over the first wedges.
        const double a0 = -kPi / 2 + static_cast<double>(i) * kPi / 3;
        cairo_move_to(cr, cx, cy);
        // The extra 0.01 radians makes neighbouring wedges overlap, so no hairline shows at the
        // antialiased seam.
        cairo_arc(cr, cx, cy, r * 1.1, a0, a0 + kPi / 3 + 0.01);
        cairo_close_path(cr);
        Source(cr, kBallColours[i].base);
        cairo_fill(cr);
    }
    CirclePath(cr, cx, cy, r);
    // The inner circle sits up and to the left of the centre, so the light seems to come from
    // there, and the black at the rim gives the flat wedges a round look.
    cairo_pattern_t* shade = cairo_pattern_create_radial(cx - r * 0.25, cy - r * 0.35, r * 0.05, cx, cy, r);
    AddStop(shade, 0, kWhite, 0.55);
    AddStop(shade, 0.5, kWhite, 0.05);
    AddStop(shade, 1, kBlack, 0.35);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
    cairo_restore(cr);
    // Radius 0.965 r with a 0.07 r line covers 0.93 r to r, so the border stays inside the ball's
    // nominal size.
    CirclePath(cr, cx, cy, r - r * 0.035);
    Outline(cr, Hex(0x4A2C6E), r * 0.07);
    cairo_new_path(cr);
    GlossCap(cr, cx, cy - r * 0.46, r * 0.62, r * 0.38, 0.85);
}

void DrawGoldStar(cairo_t* cr, double cx, double cy, double r) {
    // A star with its tip up reaches r above its centre but about 0.81 r below it, so the centre
    // moves down by 0.06 r for balance. The facets below repeat that shift and must follow if it
    // changes.
    auto star = [&](cairo_t* c) { StarPath(c, cx, cy + r * 0.06, r, r * 0.5, 5, 0); };
    SoftShadow(cr, star, r * 0.18, 0, r * 0.1, kBlack, 0.35);
    // stroke in the fill colour first so the tips come out rounded
    star(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Source(cr, Hex(0xC26A00));
    cairo_set_line_width(cr, r * 0.2);
    // Half of the 0.2 r stroke lies outside the star and adds a border of 0.1 r; the gradient fill
    // then covers the inner half.
    cairo_stroke_preserve(cr);
    FillVertical(cr, cy - r, cy + r, Hex(0xFFF07A), Hex(0xFF9F00));
    cairo_new_path(cr);
    // facets: the right half of every arm a shade darker
    cairo_save(cr);
    star(cr);
    cairo_clip(cr);
    for (int i = 0; i < 5; ++i) {
        // This angle is the axis of one arm, starting straight up, and pi / 5 further is the
        // valley 36 degrees clockwise. The triangle between the two goes out to 1.2 r, past the
        // star, and the clip cuts it back to half an arm.
        const double a = -kPi / 2 + i * 2 * kPi / 5;
        cairo_move_to(cr, cx, cy + r * 0.06);
        cairo_line_to(cr, cx + r * 1.2 * std::cos(a), cy + r * 0.06 + r * 1.2 * std::sin(a));
        cairo_line_to(cr, cx + r * 1.2 * std::cos(a + kPi / 5),
                      cy + r * 0.06 + r * 1.2 * std::sin(a + kPi / 5));
        cairo_close_path(cr);
    }
    Source(cr, Hex(0xE07800), 0.28);
    cairo_fill(cr);
    GlossCap(cr, cx - r * 0.05, cy - r * 0.25, r * 0.55, r * 0.35, 0.6);
    cairo_restore(cr);
}

// The glow value is the alpha at the centre of an optional halo that fades out at r; 0 or less
// skips it. DrawBomb passes 0.7 to make its spark shine, while the pearl and the ice block pass 0.
void DrawTwinkle(cairo_t* cr, double cx, double cy, double r, Rgb tint, double glow) {
    if (glow > 0) {
        CirclePath(cr, cx, cy, r);
        FillRadial(cr, cx, cy, r, tint, tint, glow, 0.0);
        cairo_new_path(cr);
    }
    TwinklePath(cr, cx, cy, r, r * 0.12);
    FillRadial(cr, cx, cy, r, kWhite, Lighter(tint, 0.3), 1.0, 0.9);
    cairo_new_path(cr);
    CirclePath(cr, cx, cy, r * 0.16);
    Source(cr, kWhite);
    cairo_fill(cr);
}

void DrawCoin(cairo_t* cr, double cx, double cy, double r) {
    SoftShadow(
        cr, [&](cairo_t* c) { CirclePath(c, cx, cy, r); }, r * 0.16, 0, r * 0.08, kBlack, 0.35);
    CirclePath(cr, cx, cy, r);
    Source(cr, Hex(0xC46F00));
    cairo_fill(cr);
    // The lighter face is smaller and shifted up, so the dark base shows as a thick lower edge:
    // 0.12 r at the bottom against 0.02 r at the top. At r 20 that is 2.4 and 0.4, before the
    // outline covers part of it.
    CirclePath(cr, cx, cy - r * 0.05, r * 0.93);
    FillVertical(cr, cy - r, cy + r, Hex(0xFFE773), Hex(0xF5A000));
    cairo_new_path(cr);
    CirclePath(cr, cx, cy - r * 0.04, r * 0.7);
    // This gradient runs the other way, dark at the top and light below, which makes the inner
    // disc look pressed into the coin.
    FillVertical(cr, cy - r * 0.7, cy + r * 0.7, Hex(0xEE9A00), Hex(0xFFDB55));
    cairo_new_path(cr);
    // The dark star is 0.05 r lower than the bright one drawn after it, so a thin sliver remains
    // as its shadow.
    StarPath(cr, cx, cy + r * 0.02, r * 0.42, r * 0.2, 5, 0);
    Source(cr, Hex(0xB86400), 0.6);
    cairo_fill(cr);
    StarPath(cr, cx, cy - r * 0.03, r * 0.42, r * 0.2, 5, 0);
    FillVertical(cr, cy - r * 0.45, cy + r * 0.4, Hex(0xFFF6B0), Hex(0xFFC733));
    cairo_new_path(cr);
    CirclePath(cr, cx, cy, r * 0.97);
    Outline(cr, Hex(0xA85A00), r * 0.07);
    cairo_new_path(cr);
    GlossCap(cr, cx, cy - r * 0.5, r * 0.6, r * 0.32, 0.55);
}

void DrawHeart(cairo_t* cr, double cx, double cy, double s) {
    SoftShadow(
        cr, [&](cairo_t* c) { HeartPath(c, cx, cy, s); }, s * 0.08, 0, s * 0.05, kBlack, 0.35);
    HeartPath(cr, cx, cy, s);
    FillVertical(cr, cy - s * 0.5, cy + s * 0.45, Hex(0xFF7A8A), Hex(0xD3143A));
    Outline(cr, Hex(0x8A0A24), s * 0.05);
    cairo_new_path(cr);
    cairo_save(cr);
    HeartPath(cr, cx, cy, s);
    cairo_clip(cr);
    // The clip holds this low glow inside the heart; without it the ellipse, 0.8 s wide, could
    // spill over the sides.
    EllipsePath(cr, cx, cy + s * 0.42, s * 0.4, s * 0.22);
    FillRadial(cr, cx, cy + s * 0.42, s * 0.4, Hex(0xFF8FA0), Hex(0xFF8FA0), 0.5, 0.0);
    cairo_new_path(cr);
    cairo_restore(cr);
    cairo_save(cr);
    // Moving the origin to the highlight's place first lets it turn about its own centre; rotating
    // first would swing it around the caller's origin.
    cairo_translate(cr, cx - s * 0.25, cy - s * 0.26);
    cairo_rotate(cr, -0.6);
    GlossCap(cr, 0, 0, s * 0.16, s * 0.1, 0.9);
    cairo_restore(cr);
    EllipsePath(cr, cx + s * 0.22, cy - s * 0.3, s * 0.05, s * 0.04);
    Source(cr, kWhite, 0.8);
    cairo_fill(cr);
}

void DrawBomb(cairo_t* cr, double cx, double cy, double r) {
    // fuse first so the cap covers its root
    const double capX = cx + r * 0.55, capY = cy - r * 0.62;
    cairo_move_to(cr, capX + r * 0.1, capY - r * 0.1);
    cairo_curve_to(cr, capX + r * 0.35, capY - r * 0.45, capX + r * 0.15, capY - r * 0.6, capX + r * 0.42,
                   capY - r * 0.75);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    Source(cr, Hex(0x6B4420));
    cairo_set_line_width(cr, r * 0.16);
    cairo_stroke_preserve(cr);
    Source(cr, Hex(0xD9B27C));
    cairo_set_line_width(cr, r * 0.09);
    cairo_stroke(cr);
    GlossySphere(cr, cx, cy, r, Hex(0x3B4466));
    cairo_save(cr);
    cairo_translate(cr, capX, capY);
    // A turn of 45 degrees points the cap's upper side up and to the right, roughly away from the
    // ball's centre.
    cairo_rotate(cr, kPi / 4);
    RoundedRectPath(cr, -r * 0.24, -r * 0.16, r * 0.48, r * 0.3, r * 0.06);
    FillVertical(cr, -r * 0.16, r * 0.14, Hex(0xDDE3EE), Hex(0x7D889E));
    Outline(cr, Hex(0x262B40), r * 0.05);
    cairo_new_path(cr);
    cairo_restore(cr);
    // The spark is centred about 1.4 r above the ball's centre, and with its own radius it reaches
    // 1.82 r up and 1.41 r to the right. Callers need that much room beyond r.
    DrawTwinkle(cr, capX + r * 0.44, capY - r * 0.78, r * 0.42, Hex(0xFFB300), 0.7);
}

// The rocket is laid out in its own frame with the nose towards +x, so angle 0 flies right and a
// positive angle turns it clockwise on screen. It reaches 0.48 L ahead of the given point and,
// with the flame, 0.62 L behind it.
void DrawRocket(cairo_t* cr, double cx, double cy, double L, double angle, bool flame) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    const double hw = L * 0.17;  // half the body width
    if (flame) {
        // The flame starts at -0.3 L, under the nozzle drawn later, and its last stop has alpha 0,
        // so it dissolves towards the tip.
        cairo_move_to(cr, -L * 0.3, -hw * 0.7);
        cairo_curve_to(cr, -L * 0.45, -hw * 0.9, -L * 0.55, -hw * 0.2, -L * 0.62, 0);
        cairo_curve_to(cr, -L * 0.55, hw * 0.2, -L * 0.45, hw * 0.9, -L * 0.3, hw * 0.7);
        cairo_close_path(cr);
        cairo_pattern_t* f = cairo_pattern_create_linear(-L * 0.3, 0, -L * 0.62, 0);
        AddStop(f, 0, Hex(0xFFF3A0));
        AddStop(f, 0.4, Hex(0xFFA726));
        AddStop(f, 1, Hex(0xFF3D00), 0.0);
        cairo_set_source(cr, f);
        cairo_fill(cr);
        cairo_pattern_destroy(f);
    }
    // fins
    for (int side = -1; side <= 1; side += 2) {
        // The side mirrors the fin across the long axis. Both share one gradient from -2 hw to 2
        // hw, so in the rocket's own frame the upper fin comes out lighter than the lower one. The
        // body drawn later hides their roots.
        cairo_move_to(cr, -L * 0.08, side * hw * 0.8);
        cairo_line_to(cr, -L * 0.34, side * hw * 1.85);
        cairo_line_to(cr, -L * 0.38, side * hw * 1.7);
        cairo_line_to(cr, -L * 0.32, side * hw * 0.6);
        cairo_close_path(cr);
        FillVertical(cr, -hw * 2, hw * 2, Hex(0xFF6B5A), Hex(0xB71C1C));
        Outline(cr, Hex(0x6D0F0F), L * 0.025);
        cairo_new_path(cr);
    }
    // nozzle
    RoundedRectPath(cr, -L * 0.38, -hw * 0.62, L * 0.1, hw * 1.24, L * 0.02);
    FillVertical(cr, -hw, hw, Hex(0xCFD6E0), Hex(0x5E6878));
    Outline(cr, Hex(0x2E3440), L * 0.022);
    cairo_new_path(cr);
    // body with its nose
    auto body = [&](cairo_t* c) {
        cairo_move_to(c, -L * 0.3, -hw);
        cairo_line_to(c, L * 0.14, -hw);
        cairo_curve_to(c, L * 0.32, -hw, L * 0.44, -hw * 0.4, L * 0.48, 0);
        cairo_curve_to(c, L * 0.44, hw * 0.4, L * 0.32, hw, L * 0.14, hw);
        cairo_line_to(c, -L * 0.3, hw);
        cairo_close_path(c);
    };
    // The hull path is needed three times: for the fill, for the clip that trims nose and stripe,
    // and for the outline. The outline waits until the clip is gone, because clipping would cut
    // away its outer half.
    body(cr);
    FillVertical(cr, -hw, hw, Hex(0xFFFFFF), Hex(0xB9C3D3));
    cairo_new_path(cr);
    cairo_save(cr);
    body(cr);
    cairo_clip(cr);
    // The red nose is a plain rectangle from 0.2 L to 0.6 L, longer than the hull, which ends at
    // 0.48 L; the clip gives it the curved shape.
    cairo_rectangle(cr, L * 0.2, -hw * 1.2, L * 0.4, hw * 2.4);
    FillVertical(cr, -hw, hw, Hex(0xFF6F61), Hex(0xC62828));
    cairo_new_path(cr);
    cairo_rectangle(cr, -L * 0.24, -hw * 1.2, L * 0.06, hw * 2.4);
    FillVertical(cr, -hw, hw, Hex(0xFF6F61), Hex(0xC62828));
    cairo_new_path(cr);
    RoundedRectPath(cr, -L * 0.28, -hw * 0.82, L * 0.62, hw * 0.5, hw * 0.25);
    Source(cr, kWhite, 0.55);
    cairo_fill(cr);
    cairo_restore(cr);
    body(cr);
    Outline(cr, Hex(0x3A2A3A), L * 0.028);
    cairo_new_path(cr);
    // porthole
    CirclePath(cr, L * 0.02, 0, hw * 0.5);
    FillRadial(cr, L * 0.0, -hw * 0.15, hw * 0.5, Hex(0x9BE7FF), Hex(0x1565C0));
    Outline(cr, Hex(0x3A2A3A), L * 0.024);
    cairo_new_path(cr);
    EllipsePath(cr, -L * 0.005, -hw * 0.2, hw * 0.2, hw * 0.12);
    Source(cr, kWhite, 0.85);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Laid out along the x axis with the bristles towards +x. The parts overlap slightly: the handle
// ends at 0.08 L, the ferrule covers 0.06 to 0.22 L and the bristles 0.21 to 0.52 L. Keep these
// overlaps when changing a length, or gaps open up.
void DrawBrush(cairo_t* cr, double cx, double cy, double L, double angle) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    const double hw = L * 0.07;
    SoftShadow(
        cr, [&](cairo_t* c) { RoundedRectPath(c, -L * 0.5, -hw * 1.6, L, hw * 3.2, hw); }, L * 0.05, L * 0.02,
        L * 0.03, kBlack, 0.3);
    // handle
    RoundedRectPath(cr, -L * 0.5, -hw, L * 0.58, hw * 2, hw);
    FillVertical(cr, -hw, hw, Hex(0xE8A35C), Hex(0x9A5520));
    Outline(cr, Hex(0x5A2E0E), L * 0.025);
    cairo_new_path(cr);
    RoundedRectPath(cr, -L * 0.46, -hw * 0.6, L * 0.5, hw * 0.45, hw * 0.2);
    Source(cr, kWhite, 0.4);
    cairo_fill(cr);
    // ferrule
    RoundedRectPath(cr, L * 0.06, -hw * 1.25, L * 0.16, hw * 2.5, hw * 0.3);
    FillVertical(cr, -hw * 1.25, hw * 1.25, Hex(0xF4F6FA), Hex(0x8A94A6));
    Outline(cr, Hex(0x3F4654), L * 0.025);
    cairo_new_path(cr);
    // bristles with paint on the tip
    cairo_move_to(cr, L * 0.21, -hw * 1.3);
    cairo_curve_to(cr, L * 0.36, -hw * 1.6, L * 0.46, -hw * 0.9, L * 0.52, 0);
    cairo_curve_to(cr, L * 0.46, hw * 0.9, L * 0.36, hw * 1.6, L * 0.21, hw * 1.3);
    cairo_close_path(cr);
    // This gradient follows the length of the brush instead of its height, so the paint gets
    // darker towards the tip.
    cairo_pattern_t* p = cairo_pattern_create_linear(L * 0.21, 0, L * 0.52, 0);
    AddStop(p, 0, Hex(0xFFE0B2));
    AddStop(p, 0.45, Hex(0xFF5CA8));
    AddStop(p, 1, Hex(0xC2185B));
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    Outline(cr, Hex(0x6A0F3A), L * 0.025);
    cairo_new_path(cr);
    EllipsePath(cr, L * 0.34, -hw * 0.55, L * 0.07, hw * 0.25);
    Source(cr, kWhite, 0.6);
    cairo_fill(cr);
    cairo_restore(cr);
}

void DrawLock(cairo_t* cr, double cx, double cy, double s) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    // cairo_arc adds a line from the current point if there is one, so the path has to be empty on
    // entry.
    cairo_arc(cr, cx, cy - s * 0.12, s * 0.24, kPi, 2 * kPi);
    cairo_line_to(cr, cx + s * 0.24, cy + s * 0.05);
    // The left leg is a separate piece that ends where the arc began. Both legs stop 0.09 s below
    // the top of the body, about 8 px at s 88, so the body painted next hides their ends.
    cairo_move_to(cr, cx - s * 0.24, cy + s * 0.05);
    cairo_line_to(cr, cx - s * 0.24, cy - s * 0.12);
    Source(cr, Hex(0x4B5263));
    cairo_set_line_width(cr, s * 0.14);
    cairo_stroke_preserve(cr);
    Source(cr, Hex(0xC9D1DE));
    cairo_set_line_width(cr, s * 0.08);
    cairo_stroke(cr);
    auto body = [&](cairo_t* c) {
        RoundedRectPath(c, cx - s * 0.36, cy - s * 0.04, s * 0.72, s * 0.5, s * 0.1);
    };
    SoftShadow(cr, body, s * 0.06, 0, s * 0.03, kBlack, 0.35);
    body(cr);
    FillVertical(cr, cy - s * 0.04, cy + s * 0.46, Hex(0xFFE066), Hex(0xE08A00));
    Outline(cr, Hex(0x8A4B00), s * 0.045);
    cairo_new_path(cr);
    RoundedRectPath(cr, cx - s * 0.3, cy + s * 0.0, s * 0.6, s * 0.16, s * 0.06);
    Source(cr, kWhite, 0.45);
    cairo_fill(cr);
    CirclePath(cr, cx, cy + s * 0.18, s * 0.07);
    cairo_move_to(cr, cx - s * 0.035, cy + s * 0.2);
    cairo_line_to(cr, cx + s * 0.035, cy + s * 0.2);
    cairo_line_to(cr, cx + s * 0.05, cy + s * 0.34);
    cairo_line_to(cr, cx - s * 0.05, cy + s * 0.34);
    cairo_close_path(cr);
    Source(cr, Hex(0x5A3000));
    cairo_fill(cr);
}

void DrawTick(cairo_t* cr, double cx, double cy, double s) {
    auto path = [&](cairo_t* c) {
        cairo_move_to(c, cx - s * 0.32, cy + s * 0.0);
        cairo_line_to(c, cx - s * 0.08, cy + s * 0.24);
        cairo_line_to(c, cx + s * 0.34, cy - s * 0.26);
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The tick is an open line, and filling it would give a triangle, so the callback strokes it
    // itself. It sets width and cap again because it draws on the context it is handed and does
    // not count on the settings of cr.
    SoftShadow(
        cr,
        [&](cairo_t* c) {
            path(c);
            cairo_set_line_width(c, s * 0.3);
            cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(c);
        },
        s * 0.06, 0, s * 0.04, kBlack, 0.4);
    // Three strokes of shrinking width build the borders. For the 44 px calendar tick they are
    // 13.2, 10.56 and 6.6 px wide, so about 1.3 px of dark green and 2 px of white remain on both
    // sides.
    path(cr);
    Source(cr, Hex(0x1B6B12));
    cairo_set_line_width(cr, s * 0.3);
    cairo_stroke(cr);
    path(cr);
    Source(cr, kWhite);
    cairo_set_line_width(cr, s * 0.24);
    cairo_stroke(cr);
    path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - s * 0.3, 0, cy + s * 0.3);
    AddStop(p, 0, Hex(0xA5F36B));
    AddStop(p, 1, Hex(0x3FA71C));
    cairo_set_source(cr, p);
    cairo_set_line_width(cr, s * 0.15);
    cairo_stroke(cr);
    cairo_pattern_destroy(p);
}

// Layered like DrawTick, but the dark border and the gradient are derived from the fill colour.
// With its round caps the cross reaches 0.3 s + 0.15 s = 0.45 s from the centre in x and y.
void DrawCross(cairo_t* cr, double cx, double cy, double s, Rgb fill) {
    const double d = s * 0.3;
    // Both bars go into one path and a layer is stroked for the two together, so the borders merge
    // at the crossing. Finishing one bar before the other would draw a dark edge across the first.
    auto path = [&](cairo_t* c) {
        cairo_move_to(c, cx - d, cy - d);
        cairo_line_to(c, cx + d, cy + d);
        cairo_move_to(c, cx + d, cy - d);
        cairo_line_to(c, cx - d, cy + d);
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    SoftShadow(
        cr,
        [&](cairo_t* c) {
            path(c);
            cairo_set_line_width(c, s * 0.3);
            cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
            cairo_stroke(c);
        },
        s * 0.06, 0, s * 0.04, kBlack, 0.4);
    path(cr);
    Source(cr, Darker(fill, 0.55));
    cairo_set_line_width(cr, s * 0.3);
    cairo_stroke(cr);
    path(cr);
    Source(cr, kWhite);
    cairo_set_line_width(cr, s * 0.24);
    cairo_stroke(cr);
    path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, cy - d, 0, cy + d);
    AddStop(p, 0, Lighter(fill, 0.35));
    AddStop(p, 1, Darker(fill, 0.1));
    cairo_set_source(cr, p);
    cairo_set_line_width(cr, s * 0.15);
    cairo_stroke(cr);
    cairo_pattern_destroy(p);
}

// The body has an alpha between 0.78 and 0.9, so a picture beneath still shows through. Stage 0 is
// whole, 1 has two cracks, and 2 or more has four cracks and a missing corner.
void DrawIceBlock(cairo_t* cr, double x, double y, double w, double h, int stage) {
    const double r = w * 0.16;
    RoundedRectPath(cr, x, y, w, h, r);
    cairo_pattern_t* body = cairo_pattern_create_linear(x, y, x + w, y + h);
    AddStop(body, 0, Hex(0xF2FCFF), 0.9);
    AddStop(body, 0.5, Hex(0xBDEBFF), 0.78);
    AddStop(body, 1, Hex(0x86CDF0), 0.85);
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_pattern_destroy(body);
    // frosted streaks
    cairo_save(cr);
    RoundedRectPath(cr, x, y, w, h, r);
    cairo_clip(cr);
    for (int i = 0; i < 3; ++i) {
        // The bands are 0.12 w wide and lean left by 0.42 w on the way down. With w 100 the first
        // covers x 12 to 24 at the top and -30 to -18 at the bottom, which is why the clip is
        // needed.
        const double o = w * (0.12 + 0.28 * i);
        cairo_move_to(cr, x + o, y);
        cairo_line_to(cr, x + o + w * 0.12, y);
        cairo_line_to(cr, x + o - w * 0.3, y + h);
        cairo_line_to(cr, x + o - w * 0.42, y + h);
        cairo_close_path(cr);
    }
    Source(cr, kWhite, 0.28);
    cairo_fill(cr);
    cairo_restore(cr);
    // bevel: bright upper-left rim, darker lower-right rim
    RoundedRectPath(cr, x + w * 0.05, y + h * 0.05, w * 0.9, h * 0.9, r * 0.8);
    cairo_pattern_t* bevel = cairo_pattern_create_linear(x, y, x + w, y + h);
    AddStop(bevel, 0, kWhite, 0.95);
    AddStop(bevel, 0.5, kWhite, 0.15);
    AddStop(bevel, 1, Hex(0x3E8FC4), 0.5);
    cairo_set_source(cr, bevel);
    cairo_set_line_width(cr, w * 0.05);
    cairo_stroke(cr);
    cairo_pattern_destroy(bevel);
    RoundedRectPath(cr, x + w * 0.012, y + h * 0.012, w * 0.976, h * 0.976, r);
    Outline(cr, Hex(0x4C9CCB), w * 0.03, 0.9);
    cairo_new_path(cr);
    // Order matters, because stage 1 shows the first two. The other two pass through points of
    // those, such as 0.56, 0.6 and 0.6, 0.34, so the damage seems to spread from the older cracks.
    static const Crack kCracks[] = {
        {{{0.08, 0.15}, {0.3, 0.3}, {0.38, 0.52}, {0.56, 0.6}, {0.7, 0.92}}},
        {{{0.92, 0.1}, {0.74, 0.3}, {0.6, 0.34}, {0.52, 0.5}, {0.38, 0.52}}},
        {{{0.12, 0.9}, {0.28, 0.72}, {0.42, 0.7}, {0.56, 0.6}, {0.9, 0.66}}},
        {{{0.5, 0.06}, {0.48, 0.22}, {0.6, 0.34}, {0.56, 0.44}, {0.52, 0.5}}},
    };
    const int cracks = stage == 0 ? 0 : (stage == 1 ? 2 : 4);
    for (int i = 0; i < cracks; ++i) StrokeCrack(cr, x, y, w, h, kCracks[i]);
    if (stage >= 2) {
        // a chipped-off corner
        cairo_move_to(cr, x + w * 0.7, y + h);
        cairo_line_to(cr, x + w, y + h * 0.72);
        cairo_line_to(cr, x + w, y + h);
        cairo_close_path(cr);
        // CLEAR makes the triangle fully transparent, together with whatever was drawn under it on
        // the same surface, so a picture meant to show through has to be on another one. OVER
        // returns right after, or the edge line below would erase as well.
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_fill(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        cairo_move_to(cr, x + w * 0.7, y + h);
        cairo_line_to(cr, x + w, y + h * 0.72);
        Source(cr, Hex(0x4C9CCB), 0.9);
        cairo_set_line_width(cr, w * 0.03);
        cairo_stroke(cr);
    }
    DrawTwinkle(cr, x + w * 0.22, y + h * 0.2, w * 0.12, kWhite, 0.0);
}

void DrawWaterTile(cairo_t* cr, double x, double y, double w, double h) {
    const double r = w * 0.14;
    RoundedRectPath(cr, x, y, w, h, r);
    FillVertical(cr, y, y + h, Hex(0x6FD3FF), Hex(0x1F7FD8), 0.82);
    cairo_new_path(cr);
    cairo_save(cr);
    RoundedRectPath(cr, x, y, w, h, r);
    cairo_clip(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 3; ++i) {
        const double wy = y + h * (0.28 + 0.24 * i);
        // The middle row shifts right by 0.18 w, so the waves do not line up in columns. It runs
        // from 0.30 w to 0.90 w, the other two from 0.12 w to 0.72 w.
        const double ox = (i % 2) * w * 0.18;
        cairo_move_to(cr, x + w * 0.12 + ox, wy);
        // Two curves make one wave, first up and then down. The controls are 0.06 h off the line
        // and the curve gets three quarters of that, so the crest is 0.045 h high.
        cairo_curve_to(cr, x + w * 0.22 + ox, wy - h * 0.06, x + w * 0.32 + ox, wy - h * 0.06,
                       x + w * 0.42 + ox, wy);
        cairo_curve_to(cr, x + w * 0.52 + ox, wy + h * 0.06, x + w * 0.62 + ox, wy + h * 0.06,
                       x + w * 0.72 + ox, wy);
        Source(cr, kWhite, 0.5 - 0.1 * i);
        cairo_set_line_width(cr, w * 0.035);
        cairo_stroke(cr);
    }
    // Position as shares of w and h, then the radius as a share of w alone, which keeps bubbles
    // round when the two differ.
    const double bubbles[3][3] = {{0.78, 0.22, 0.06}, {0.84, 0.36, 0.035}, {0.2, 0.8, 0.045}};
    for (const auto& b : bubbles) {
        CirclePath(cr, x + b[0] * w, y + b[1] * h, b[2] * w);
        Source(cr, kWhite, 0.25);
        cairo_fill_preserve(cr);
        Outline(cr, kWhite, w * 0.012, 0.8);
        cairo_new_path(cr);
    }
    cairo_restore(cr);
    RoundedRectPath(cr, x + w * 0.03, y + h * 0.03, w * 0.94, h * 0.94, r * 0.8);
    cairo_pattern_t* rim = cairo_pattern_create_linear(0, y, 0, y + h);
    AddStop(rim, 0, kWhite, 0.7);
    AddStop(rim, 1, kWhite, 0.1);
    cairo_set_source(cr, rim);
    cairo_set_line_width(cr, w * 0.03);
    cairo_stroke(cr);
    cairo_pattern_destroy(rim);
}

// The given r is not an outer limit: the arrowheads' corners lie at 0.86 r + 0.24 r = 1.1 r, and
// their outline adds another 0.045 r. Leave that room around the icon.
void DrawColourChange(cairo_t* cr, double cx, double cy, double r) {
    DrawRainbowBall(cr, cx, cy, r * 0.62);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int k = 0; k < 2; ++k) {
        // The first arc runs from -171 to about -59 degrees and the second is half a turn on, from
        // 9 to about 121. The 68 degrees left between them make room for the arrowheads.
        const double a0 = -kPi * 0.95 + k * kPi;
        const double a1 = a0 + kPi * 0.62;
        auto arc = [&](cairo_t* c) {
            cairo_new_sub_path(c);
            cairo_arc(c, cx, cy, r * 0.86, a0, a1);
        };
        arc(cr);
        Source(cr, Hex(0x2B1B4A));
        cairo_set_line_width(cr, r * 0.2);
        cairo_stroke(cr);
        arc(cr);
        Source(cr, kWhite);
        cairo_set_line_width(cr, r * 0.11);
        cairo_stroke(cr);
        // arrow head at the end of the arc, pointing along it
        const double hx = cx + r * 0.86 * std::cos(a1), hy = cy + r * 0.86 * std::sin(a1);
        // This is the tangent in the direction of growing angle, and the next pair points outwards
        // from the centre. Both have length 1, so hs alone sets the size: the tip lies 0.29 r past
        // the end of the arc and the base is 0.48 r wide.
        const double tx = -std::sin(a1), ty = std::cos(a1);
        const double nx = std::cos(a1), ny = std::sin(a1);
        const double hs = r * 0.24;
        cairo_move_to(cr, hx + tx * hs * 1.2, hy + ty * hs * 1.2);
        cairo_line_to(cr, hx + nx * hs, hy + ny * hs);
        cairo_line_to(cr, hx - nx * hs, hy - ny * hs);
        cairo_close_path(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        Source(cr, Hex(0x2B1B4A));
        cairo_set_line_width(cr, r * 0.09);
        cairo_stroke_preserve(cr);
        Source(cr, kWhite);
        cairo_fill(cr);
    }
}

void DrawCrown(cairo_t* cr, double cx, double cy, double W) {
    // The height follows from the width. For the 84 px crown at cy 42 it is 65.5, with top at 9.2
    // and base at 63.0; the band below ends near 73.4 and fits an 80 px canvas.
    const double H = W * 0.78;
    const double top = cy - H * 0.5, base = cy + H * 0.32;
    auto crown = [&](cairo_t* c) {
        cairo_move_to(c, cx - W * 0.42, base);
        cairo_line_to(c, cx - W * 0.48, top + H * 0.22);
        cairo_line_to(c, cx - W * 0.22, top + H * 0.45);
        cairo_line_to(c, cx, top + H * 0.08);
        cairo_line_to(c, cx + W * 0.22, top + H * 0.45);
        cairo_line_to(c, cx + W * 0.48, top + H * 0.22);
        cairo_line_to(c, cx + W * 0.42, base);
        cairo_close_path(c);
    };
    SoftShadow(cr, crown, W * 0.05, 0, W * 0.03, kBlack, 0.35);
    crown(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Source(cr, Hex(0xA85A00));
    cairo_set_line_width(cr, W * 0.06);
    cairo_stroke_preserve(cr);
    FillVertical(cr, top, base, Hex(0xFFF07A), Hex(0xF59A00));
    cairo_new_path(cr);
    RoundedRectPath(cr, cx - W * 0.46, base - H * 0.08, W * 0.92, H * 0.24, H * 0.06);
    FillVertical(cr, base - H * 0.08, base + H * 0.16, Hex(0xFFD740), Hex(0xD17F00));
    Outline(cr, Hex(0xA85A00), W * 0.035);
    cairo_new_path(cr);
    // These repeat the three upper points of the crown lambda as shares of W and H. Change both
    // together, or the balls come off the tips.
    const double tips[3][2] = {{-0.48, 0.22}, {0, 0.08}, {0.48, 0.22}};
    for (const auto& t : tips) {
        CirclePath(cr, cx + t[0] * W, top + t[1] * H, W * 0.07);
        FillVertical(cr, top, top + H * 0.3, Hex(0xFFF7B0), Hex(0xF5A300));
        Outline(cr, Hex(0xA85A00), W * 0.03);
        cairo_new_path(cr);
    }
    const Rgb gems[3] = {Hex(0x2E8BF0), Hex(0xE8322F), Hex(0x45BE2E)};
    for (int i = 0; i < 3; ++i) {
        const double gx = cx + (i - 1) * W * 0.28;
        // The band goes from base - 0.08 H to base + 0.16 H, so its middle, where the gems sit, is
        // at base + 0.04 H.
        const double gy = base + H * 0.04;
        GlossySphere(cr, gx, gy, W * 0.065, gems[i], false);
    }
    GlossCap(cr, cx, top + H * 0.42, W * 0.34, H * 0.12, 0.45);
}

void DrawGift(cairo_t* cr, double cx, double cy, double s) {
    const Rgb box = Hex(0xE8407A), ribbon = Hex(0xFFD23F);
    // The box ends at cy + 0.4 s and the lid starts at cy - 0.2 s. For s 120 at cy 64 that is y
    // 112 and 40, with the bow in the space above.
    const double bx = cx - s * 0.36, by = cy - s * 0.04, bw = s * 0.72, bh = s * 0.44;
    // The side is 1 or -1 and mirrors one loop. Both loops start and end at cy - 0.18 s, and the
    // lid and knot painted later cover that joint.
    auto bow = [&](cairo_t* c, double side) {
        cairo_move_to(c, cx, cy - s * 0.18);
        cairo_curve_to(c, cx + side * s * 0.1, cy - s * 0.5, cx + side * s * 0.4, cy - s * 0.42,
                       cx + side * s * 0.3, cy - s * 0.22);
        cairo_curve_to(c, cx + side * s * 0.24, cy - s * 0.14, cx + side * s * 0.1, cy - s * 0.16, cx,
                       cy - s * 0.18);
        cairo_close_path(c);
    };
    SoftShadow(
        cr, [&](cairo_t* c) { RoundedRectPath(c, bx, by - s * 0.16, bw, bh + s * 0.16, s * 0.05); }, s * 0.06,
        0, s * 0.03, kBlack, 0.35);
    for (int side = -1; side <= 1; side += 2) {
        bow(cr, side);
        FillVertical(cr, cy - s * 0.5, cy - s * 0.14, Lighter(ribbon, 0.3), Darker(ribbon, 0.15));
        Outline(cr, Hex(0x9A6A00), s * 0.03);
        cairo_new_path(cr);
    }
    RoundedRectPath(cr, bx, by, bw, bh, s * 0.05);
    FillVertical(cr, by, by + bh, box, Darker(box, 0.3));
    Outline(cr, Hex(0x6E1034), s * 0.03);
    cairo_new_path(cr);
    // The lid is 0.04 s wider than the box on both sides and overlaps its top by 0.02 s, so no gap
    // shows between them.
    RoundedRectPath(cr, bx - s * 0.04, by - s * 0.16, bw + s * 0.08, s * 0.18, s * 0.05);
    FillVertical(cr, by - s * 0.16, by + s * 0.02, Lighter(box, 0.3), box);
    Outline(cr, Hex(0x6E1034), s * 0.03);
    cairo_new_path(cr);
    // Painted after box and lid, so the ribbon runs unbroken over both. The knot follows, because
    // it covers the ribbon's upper end.
    cairo_rectangle(cr, cx - s * 0.07, by - s * 0.16, s * 0.14, bh + s * 0.16);
    FillVertical(cr, by, by + bh, Lighter(ribbon, 0.2), Darker(ribbon, 0.1));
    Outline(cr, Hex(0x9A6A00), s * 0.025);
    cairo_new_path(cr);
    CirclePath(cr, cx, cy - s * 0.18, s * 0.07);
    FillVertical(cr, cy - s * 0.25, cy - s * 0.11, Lighter(ribbon, 0.4), ribbon);
    Outline(cr, Hex(0x9A6A00), s * 0.025);
    cairo_new_path(cr);
    RoundedRectPath(cr, bx, by - s * 0.14, bw, s * 0.06, s * 0.03);
    Source(cr, kWhite, 0.35);
    cairo_fill(cr);
}

}  // namespace art
