// Particles and bursts: selection sparkles, ball fragments, ice shards, blast, smoke, rays.
#include <cmath>
#include <numbers>
#include <string>

#include "icons.h"
#include "palette.h"
#include "sprite_groups.h"

namespace art {

namespace {

constexpr double kPi = std::numbers::pi;

// The glow goes down first and the twinkles sit on top of it. Positions are fixed for the 64 px
// canvas used at registration, so a change of size there needs new numbers here.
void DrawSelectSparkle(cairo_t* cr, Rgb base) {
    CirclePath(cr, 32, 32, 30);
    FillRadial(cr, 32, 32, 30, Lighter(base, 0.4), base, 0.7, 0.0);
    cairo_new_path(cr);
    DrawTwinkle(cr, 32, 32, 24, base, 0.0);
    DrawTwinkle(cr, 50, 14, 7, base, 0.0);
    CirclePath(cr, 13, 48, 3);
    Source(cr, kWhite, 0.9);
    cairo_fill(cr);
}

void DrawFragment(cairo_t* cr, Rgb base) {
    const double pts[6][2] = {{8, 12}, {22, 4}, {36, 14}, {33, 30}, {18, 37}, {5, 26}};
    // One outline serves both the shadow and the body, so the two cannot drift apart. The context
    // is a parameter because SoftShadow calls the lambda itself.
    auto shard = [&](cairo_t* k) {
        cairo_move_to(k, pts[0][0], pts[0][1]);
        for (int i = 1; i < 6; ++i) cairo_line_to(k, pts[i][0], pts[i][1]);
        cairo_close_path(k);
    };
    SoftShadow(cr, shard, 3, 0, 1.5, kBlack, 0.3);
    shard(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(6, 4, 34, 36);
    AddStop(p, 0, Lighter(base, 0.55));
    AddStop(p, 0.5, base);
    AddStop(p, 1, Darker(base, 0.35));
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // Giving up the pattern here is fine although the path is still in use: the path was kept by
    // the fill, and the outline brings its own colour.
    cairo_pattern_destroy(p);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Outline(cr, Darker(base, 0.5), 2);
    cairo_new_path(cr);
    // a lit facet
    cairo_move_to(cr, 10, 13);
    // The facet lies in the upper left, where the gradient is also lightest, so both suggest the
    // same light.
    cairo_line_to(cr, 22, 7);
    cairo_line_to(cr, 24, 18);
    cairo_close_path(cr);
    Source(cr, kWhite, 0.6);
    cairo_fill(cr);
}

// Draws a hollow ring: the middle stays clear out to 0.55 * 62 = 34 px, the band peaks at about 50
// px and is gone at 62. That leaves 2 px of the 64 px half-width free, so no hard edge shows.
void DrawArrivalBurst(cairo_t* cr, Rgb base) {
    const double c = 64;
    CirclePath(cr, c, c, 62);
    cairo_pattern_t* p = cairo_pattern_create_radial(c, c, 0, c, c, 62);
    // The inner stops have zero alpha, which is what makes the centre a hole instead of a white
    // disc.
    AddStop(p, 0, kWhite, 0.0);
    AddStop(p, 0.55, Lighter(base, 0.3), 0.0);
    AddStop(p, 0.72, Lighter(base, 0.5), 0.9);
    AddStop(p, 0.8, kWhite, 1.0);
    AddStop(p, 0.88, base, 0.6);
    AddStop(p, 1, base, 0.0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    for (int i = 0; i < 8; ++i) {
        // Eight twinkles stand 45 degrees apart, turned by 22.5 so that none lies on an axis. At
        // 44 px from the centre they sit on the inner side of the bright band, with sizes 12 and 8
        // taking turns.
        const double a = i * kPi / 4 + kPi / 8;
        DrawTwinkle(cr, c + 44 * std::cos(a), c + 44 * std::sin(a), i % 2 ? 8 : 12, base, 0.0);
    }
}

// Variant 0 takes the first outline and any other value the second. Both have four points, which
// the loop and the highlight below rely on.
void DrawIceShard(cairo_t* cr, int variant) {
    const double a[4][2] = {{6, 4}, {26, 10}, {20, 28}, {4, 20}};
    const double b[4][2] = {{16, 2}, {29, 20}, {14, 30}, {8, 12}};
    const auto& pts = variant == 0 ? a : b;
    cairo_move_to(cr, pts[0][0], pts[0][1]);
    for (int i = 1; i < 4; ++i) cairo_line_to(cr, pts[i][0], pts[i][1]);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 32, 32);
    AddStop(p, 0, kWhite, 0.95);
    AddStop(p, 0.5, kIce, 0.85);
    AddStop(p, 1, Hex(0x6DBFEA), 0.9);
    cairo_set_source(cr, p);
    // The filled path is kept so that the outline follows the same edge; the cairo_new_path after
    // it then clears the way for the highlight.
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Outline(cr, Hex(0x4C9CCB), 1.5);
    cairo_new_path(cr);
    // The highlight runs just inside the first edge: for variant 0 from (9, 7) to (21, 10).
    cairo_move_to(cr, pts[0][0] + 3, pts[0][1] + 3);
    cairo_line_to(cr, pts[1][0] - 5, pts[1][1]);
    Source(cr, kWhite, 0.9);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// Builds up from a wide faint glow through the ragged star to a white-hot centre, each layer
// smaller than the one under it.
void DrawBlast(cairo_t* cr) {
    const double c = 96;
    CirclePath(cr, c, c, 94);
    FillRadial(cr, c, c, 94, Hex(0xFFB74D), Hex(0xFF5722), 0.6, 0.0);
    cairo_new_path(cr);
    // ragged flame petals: an irregular many-pointed star
    cairo_new_sub_path(cr);
    for (int i = 0; i < 24; ++i) {
        // Even steps are tips and odd steps are notches at 44 px, so 24 steps of 15 degrees make
        // 12 petals. The sine varies the tips between 58 and 82 px: i = 0 gives 70 and i = 2 about
        // 67. It looks irregular but comes out the same on each run.
        const double r = (i % 2 == 0) ? (70 + 12 * std::sin(i * 1.7)) : 44;
        const double a = i * kPi / 12;
        const double x = c + r * std::cos(a), y = c + r * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    // The outer radius of 82 equals the longest possible tip, so the colours run their full range
    // within the star.
    cairo_pattern_t* p = cairo_pattern_create_radial(c, c, 0, c, c, 82);
    AddStop(p, 0, kWhite);
    AddStop(p, 0.3, Hex(0xFFF59D));
    AddStop(p, 0.6, Hex(0xFFB300));
    AddStop(p, 1, Hex(0xF4511E), 0.85);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    CirclePath(cr, c, c, 30);
    FillRadial(cr, c, c, 30, kWhite, Hex(0xFFF9C4), 1.0, 0.0);
    cairo_new_path(cr);
}

void DrawSmoke(cairo_t* cr) {
    // Each puff is x, y and radius. Together they span y = 9 to 57, which is why the fill below
    // shades from 8 to 58; moving a puff means checking that range.
    const double puffs[5][3] = {{24, 36, 16}, {40, 34, 17}, {32, 24, 15}, {46, 44, 12}, {18, 46, 11}};
    auto cloud = [&](cairo_t* k) {
        for (const auto& p : puffs) CirclePath(k, p[0], p[1], p[2]);
    };
    SoftShadow(cr, cloud, 3, 0, 1, Hex(0x6E6A80), 0.5);
    cloud(cr);
    // Makes overlapping puffs count as one solid shape. As they also share a single fill, the 0.95
    // alpha leaves no seams between them.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    FillVertical(cr, 8, 58, kWhite, Hex(0xC9C6D6), 0.95);
    cairo_new_path(cr);
    for (const auto& p : puffs) {
        // The highlight moves up and left in proportion to the puff's radius: the puff at (40, 34)
        // with radius 17 gets its centre near (35.8, 28.1).
        EllipsePath(cr, p[0] - p[2] * 0.25, p[1] - p[2] * 0.35, p[2] * 0.45, p[2] * 0.3);
        Source(cr, kWhite, 0.6);
        cairo_fill(cr);
    }
}

void DrawRays(cairo_t* cr) {
    const double c = 128;
    for (int i = 0; i < 12; ++i) {
        // The wedges are 30 degrees apart and 0.26 radians wide, about 15 degrees, so rays and
        // gaps are nearly equal. Turning the sprite by 30 degrees gives the same picture again.
        const double a = i * kPi / 6;
        cairo_move_to(cr, c, c);
        // Cairo joins the current point to the start of the arc, so moving to the centre first is
        // what turns the arc into a wedge.
        cairo_arc(cr, c, c, 128, a - 0.13, a + 0.13);
        cairo_close_path(cr);
    }
    // The gradient reaches zero alpha at 128 px, the edge of the canvas, so the rays fade out
    // before they could be cut off.
    cairo_pattern_t* p = cairo_pattern_create_radial(c, c, 0, c, c, 128);
    AddStop(p, 0, Hex(0xFFF8D6), 0.9);
    AddStop(p, 0.5, Hex(0xFFE48A), 0.45);
    AddStop(p, 1, Hex(0xFFD54F), 0.0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    CirclePath(cr, c, c, 70);
    FillRadial(cr, c, c, 70, kWhite, Hex(0xFFF3B0), 0.8, 0.0);
    cairo_new_path(cr);
}

}  // namespace

// Registers three sprites for each ball colour, told apart by prefix, and then the single ones.
// The names are built from the colour field, as the selection frames' are, so a new entry in the
// table brings its effects along.
void AddEffectSprites(SpriteCatalog& c) {
    for (const BallColour& b : kBallColours) {
        const Rgb base = b.base;
        c.Add(std::string("Sp_") + b.colour, 64, 64, "effect",
              [base](cairo_t* cr) { DrawSelectSparkle(cr, base); });
        c.Add(std::string("Broke_") + b.colour, 40, 40, "effect",
              [base](cairo_t* cr) { DrawFragment(cr, base); });
        c.Add(std::string("Ab_") + b.colour, 128, 128, "effect",
              [base](cairo_t* cr) { DrawArrivalBurst(cr, base); });
    }
    c.Add("ice_shard_0", 32, 32, "effect", [](cairo_t* cr) { DrawIceShard(cr, 0); });
    c.Add("ice_shard_1", 32, 32, "effect", [](cairo_t* cr) { DrawIceShard(cr, 1); });
    c.Add("blast", 192, 192, "effect", DrawBlast);
    c.Add("smoke", 64, 64, "effect", DrawSmoke);
    c.Add("Star", 64, 64, "effect", [](cairo_t* cr) { DrawTwinkle(cr, 32, 32, 30, Hex(0xFFD54F), 0.6); });
    c.Add("Trail_Star", 40, 40, "effect", [](cairo_t* cr) {
        // The round glow is painted first and its path cleared, so that the star's fill does not
        // take in the circle as well.
        CirclePath(cr, 20, 20, 19);
        FillRadial(cr, 20, 20, 19, Hex(0xFFF59D), Hex(0xFFC107), 0.8, 0.0);
        cairo_new_path(cr);
        StarPath(cr, 20, 21, 12, 6, 5, 0);
        FillVertical(cr, 8, 32, Hex(0xFFFDE7), Hex(0xFFB300));
        cairo_new_path(cr);
    });
    c.Add("glow_rays", 256, 256, "effect", DrawRays);
    c.Add("ErrorX", 72, 72, "effect", [](cairo_t* cr) { DrawCross(cr, 36, 36, 64, Hex(0xF03A3A)); });
}

}  // namespace art
