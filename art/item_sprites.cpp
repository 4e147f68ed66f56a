// Boosters, rewards and goal icons: bomb, rocket, star item, coin, brush, heart, goals.
#include <numbers>
#include <string>

#include "icons.h"
#include "palette.h"
#include "sprite_groups.h"

namespace art {

namespace {

constexpr double kPi = std::numbers::pi;

void DrawRocketItem(cairo_t* cr) {
    CirclePath(cr, 40, 40, 38);
    FillRadial(cr, 40, 40, 38, Hex(0xFFE082), Hex(0xFF7043), 0.85, 0.0);
    cairo_new_path(cr);
    // Cairo's y axis grows downward, so the negative angle tips the rocket up and to the right.
    // Clearing the path first keeps the disc's outline out of the rocket's own shapes.
    DrawRocket(cr, 42, 38, 64, -kPi / 4, true);
}

void DrawBoosterBase(cairo_t* cr) {
    GlossyDisc(cr, 64, 62, 56, Hex(0x7C5BE0), Hex(0x2E1A66));
}

void DrawIceGoal(cairo_t* cr) {
    SoftShadow(
        cr, [](cairo_t* k) { RoundedRectPath(k, 10, 10, 76, 76, 12); }, 6, 0, 3, kBlack, 0.35);
    DrawIceBlock(cr, 10, 10, 76, 76, 1);
}

void DrawWaterGoal(cairo_t* cr) {
    // The outline is a lambda because it is traced twice, once for the shadow and once for the
    // drop itself. It mirrors about x = 48: control points at 60 and 80 on the right answer to 36
    // and 16 on the left, so move both sides together.
    auto drop = [](cairo_t* k) {
        cairo_move_to(k, 48, 8);
        cairo_curve_to(k, 60, 30, 80, 46, 80, 62);
        cairo_curve_to(k, 80, 80, 66, 90, 48, 90);
        cairo_curve_to(k, 30, 90, 16, 80, 16, 62);
        cairo_curve_to(k, 16, 46, 36, 30, 48, 8);
        cairo_close_path(k);
    };
    SoftShadow(cr, drop, 6, 0, 3, kBlack, 0.35);
    drop(cr);
    FillVertical(cr, 8, 90, Hex(0x8FE3FF), Hex(0x1C74D1));
    Outline(cr, Hex(0x0D3F7A), 3.5);
    // The drop's path has outlived its fill and outline. Without this reset the next cairo_fill
    // would paint the whole drop in translucent white, not just the highlight.
    cairo_new_path(cr);
    EllipsePath(cr, 36, 58, 8, 14);
    Source(cr, kWhite, 0.75);
    cairo_fill(cr);
    CirclePath(cr, 40, 78, 4);
    Source(cr, kWhite, 0.6);
    cairo_fill(cr);
}

// The plus is one path stroked twice. The dark 8-wide pass preserves the path so the white 5-wide
// pass can follow it, leaving a rim of (8 - 5) / 2 = 1.5 around the white.
void DrawCountBadge(cairo_t* cr, Rgb base, bool plus) {
    GlossyDisc(cr, 24, 23, 20, base, Darker(base, 0.55));
    if (!plus) return;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, 24, 14);
    cairo_line_to(cr, 24, 32);
    cairo_move_to(cr, 15, 23);
    cairo_line_to(cr, 33, 23);
    Source(cr, Darker(base, 0.55));
    cairo_set_line_width(cr, 8);
    cairo_stroke_preserve(cr);
    Source(cr, kWhite);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
}

void AddGoals(SpriteCatalog& c) {
    for (const BallColour& b : kBallColours) {
        const Rgb base = b.base;
        // Capturing the colour by value gives each callback its own copy, because base goes out of
        // scope when the iteration ends.
        c.Add(std::string("goal_") + b.kind, 96, 96, "goal",
              [base](cairo_t* cr) { GlossySphere(cr, 48, 46, 42, base); });
    }
    c.Add("goal_Pearl", 96, 96, "goal", [](cairo_t* cr) { DrawPearl(cr, 48, 46, 42); });
    c.Add("goal_any", 96, 96, "goal", [](cairo_t* cr) { DrawRainbowBall(cr, 48, 46, 42); });
    c.Add("goal_ice", 96, 96, "goal", DrawIceGoal);
    c.Add("goal_water", 96, 96, "goal", DrawWaterGoal);
}

void AddBoosters(SpriteCatalog& c) {
    c.Add("booster_bomb", 128, 128, "ui", [](cairo_t* cr) {
        // The base goes down first, since later drawing covers earlier drawing.
        DrawBoosterBase(cr);
        DrawBomb(cr, 60, 68, 32);
    });
    c.Add("booster_rocket", 128, 128, "ui", [](cairo_t* cr) {
        DrawBoosterBase(cr);
        DrawRocket(cr, 64, 62, 88, -kPi / 4, true);
    });
    c.Add("booster_change", 128, 128, "ui", [](cairo_t* cr) {
        DrawBoosterBase(cr);
        DrawColourChange(cr, 64, 62, 40);
    });
}

}  // namespace

void AddItemSprites(SpriteCatalog& c) {
    c.Add("Bomb", 96, 96, "item", [](cairo_t* cr) {
         // The pivot marks the bomb's drawn centre, (42, 54), as fractions of the sprite. Its y is
         // counted from the bottom while cairo counts from the top, hence the subtraction: 1 - 54
         // / 96 = 0.4375. The .0 matters, as 42 / 96 in integers would be 0. If the bomb moves,
         // change the pivot with it.
         DrawBomb(cr, 42, 54, 32);
     }).Pivot(42.0 / 96, 1 - 54.0 / 96);
    c.Add("Rocket", 80, 80, "item", DrawRocketItem);
    c.Add("rocket_arm", 96, 48, "item", [](cairo_t* cr) {
         // Here the pivot is the rocket's centre, 56 / 96 across; y = 24 is half of 48, so it
         // needs no flip.
         DrawRocket(cr, 56, 24, 72, 0, true);
     }).Pivot(56.0 / 96, 0.5);
    c.Add("StarItem", 64, 64, "item", [](cairo_t* cr) { DrawGoldStar(cr, 32, 31, 26); });
    c.Add("star_icon", 96, 96, "item", [](cairo_t* cr) { DrawGoldStar(cr, 48, 46, 40); });
    c.Add("coin", 96, 96, "item", [](cairo_t* cr) { DrawCoin(cr, 48, 46, 40); });
    c.Add("brush", 96, 96, "item", [](cairo_t* cr) { DrawBrush(cr, 48, 48, 88, -kPi / 4); });
    c.Add("heart", 96, 96, "item", [](cairo_t* cr) { DrawHeart(cr, 48, 50, 84); });
    c.Add("tick", 64, 64, "item", [](cairo_t* cr) { DrawTick(cr, 32, 32, 60); });
    c.Add("badge_count", 48, 48, "ui", [](cairo_t* cr) { DrawCountBadge(cr, Hex(0xF03A3A), false); });
    c.Add("badge_plus", 48, 48, "ui", [](cairo_t* cr) { DrawCountBadge(cr, Hex(0x4CC23A), true); });
    AddGoals(c);
    AddBoosters(c);
}

}  // namespace art
