// Interface pieces: panels, ribbon, buttons, toggles, bars, badges and small symbols.
#include <cmath>
#include <numbers>
#include <string>

#include "icons.h"
#include "palette.h"
#include "sprite_groups.h"

namespace art {

namespace {

constexpr double kPi = std::numbers::pi;

// Painted from back to front: shadow, orange rim, cream face, gloss. The corner curves end at most
// 52 pixels from the left edge (22 + 30), inside the 64-pixel border set in AddUiSprites, so the
// part that stretches holds only straight edges. Keep that true when changing a radius.
void DrawPanel(cairo_t* cr) {
    const double s = 256;
    auto outer = [&](cairo_t* k) { RoundedRectPath(k, 10, 8, s - 20, s - 20, 40); };
    SoftShadow(cr, outer, 14, 0, 6, kBlack, 0.45);
    outer(cr);
    // The gradient ends follow the shape, which runs from y 8 to 8 + 236 = 244. Filling leaves the
    // path in place for the outline, so it must be cleared before the next shape is added.
    FillVertical(cr, 8, s - 12, Hex(0xFFC978), Hex(0xE8863A));
    Outline(cr, kPanelRim, 5);
    cairo_new_path(cr);
    RoundedRectPath(cr, 22, 20, s - 44, s - 46, 30);
    FillVertical(cr, 20, s - 26, Hex(0xFFFDF6), kCream);
    Outline(cr, Hex(0xC97A3A), 3);
    cairo_new_path(cr);
    // gloss along the top edge of the rim, kept clear of the rounded corners
    RoundedRectPath(cr, 52, 11.5, s - 104, 8, 4);
    Source(cr, kWhite, 0.45);
    cairo_fill(cr);
}

void DrawPanelInner(cairo_t* cr) {
    RoundedRectPath(cr, 4, 4, 120, 120, 24);
    FillVertical(cr, 4, 124, Hex(0xF3E1C4), Hex(0xF8EBD6));
    cairo_new_path(cr);
    // inner shadow along the top makes it read as a recess
    cairo_save(cr);
    // The clip keeps the shadow inside the panel. The shape casting it ends at y 8, four pixels
    // below the panel's top, so just its soft lower edge shows.
    RoundedRectPath(cr, 4, 4, 120, 120, 24);
    cairo_clip(cr);
    SoftShadow(
        cr, [](cairo_t* k) { RoundedRectPath(k, -10, -20, 148, 28, 14); }, 8, 0, 2, Hex(0x8C5A3C), 0.45);
    cairo_new_path(cr);
    cairo_restore(cr);
    // Clipping consumed the path, so it is built again. The outline waits until the clip is
    // lifted, otherwise the outer half of its stroke would be cut off.
    RoundedRectPath(cr, 4, 4, 120, 120, 24);
    Outline(cr, Hex(0xD9B68A), 2.5);
    cairo_new_path(cr);
}

void DrawRibbon(cairo_t* cr) {
    const Rgb band = Hex(0xF04E74), dark = Hex(0xA3193F), rim = Hex(0x6E0F2A);
    // Both tails come from one set of points, mirrored by side. ex is the outer end and ix the
    // inner one, 30 pixels under the band that is painted later, which hides the join. The notch
    // points inwards on both: 6 + 22 = 28 on the left, 506 - 22 = 484 on the right.
    for (int side = -1; side <= 1; side += 2) {
        const double ex = side < 0 ? 6 : 506, ix = side < 0 ? 70 : 442;
        cairo_move_to(cr, ix, 40);
        cairo_line_to(cr, ex, 44);
        cairo_line_to(cr, ex + side * -22, 78);
        cairo_line_to(cr, ex, 112);
        cairo_line_to(cr, ix, 112);
        cairo_close_path(cr);
        FillVertical(cr, 40, 112, Darker(band, 0.1), dark);
        Outline(cr, rim, 4);
        cairo_new_path(cr);
        // fold shadow where the tail tucks behind the band
        cairo_move_to(cr, ix, 98);
        cairo_line_to(cr, ix + side * 28, 112);
        cairo_line_to(cr, ix, 112);
        cairo_close_path(cr);
        Source(cr, Darker(dark, 0.4));
        cairo_fill(cr);
    }
    auto bandPath = [](cairo_t* k) { RoundedRectPath(k, 40, 14, 432, 86, 14); };
    SoftShadow(cr, bandPath, 8, 0, 4, kBlack, 0.35);
    bandPath(cr);
    FillVertical(cr, 14, 100, Lighter(band, 0.25), band);
    Outline(cr, rim, 4);
    cairo_new_path(cr);
    RoundedRectPath(cr, 50, 22, 412, 26, 10);
    Source(cr, kWhite, 0.35);
    cairo_fill(cr);
    cairo_move_to(cr, 52, 88);
    cairo_line_to(cr, 460, 88);
    Source(cr, kWhite, 0.5);
    cairo_set_line_width(cr, 2);
    // Stitching of 8 pixels drawn and 6 skipped. A dash pattern stays set on the context after the
    // stroke, so it is switched off below to keep later strokes solid.
    const double dash[] = {8, 6};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
}

// What differs between the wide buttons. Size, shape and borders are shared, so another colour
// takes just one more row in the table in AddUiSprites.
struct ButtonStyle {
    const char* name;
    Rgb base;
    Rgb rim;
};

void DrawCloseButton(cairo_t* cr) {
    GlossyDisc(cr, 48, 46, 40, Hex(0xF0443A), Hex(0x7A0F0F));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    const double d = 14;
    auto x = [&](cairo_t* k) {
        cairo_move_to(k, 48 - d, 44 - d);
        cairo_line_to(k, 48 + d, 44 + d);
        cairo_move_to(k, 48 + d, 44 - d);
        cairo_line_to(k, 48 - d, 44 + d);
    };
    // cairo_stroke uses up the path, hence the second call to x. White 8 wide over dark 13 wide
    // leaves a rim of 2.5 pixels on each side, and stroking both arms in each pass keeps the rim
    // from crossing the white.
    x(cr);
    Source(cr, Hex(0x7A0F0F));
    cairo_set_line_width(cr, 13);
    cairo_stroke(cr);
    x(cr);
    Source(cr, kWhite);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
}

void DrawToggle(cairo_t* cr, bool on) {
    const Rgb track = on ? Hex(0x4CC23A) : Hex(0xA7A2B8);
    auto pill = [](cairo_t* k) { RoundedRectPath(k, 6, 10, 148, 60, 30); };
    SoftShadow(cr, pill, 6, 0, 3, kBlack, 0.3);
    pill(cr);
    FillVertical(cr, 10, 70, Darker(track, 0.2), Lighter(track, 0.15));
    Outline(cr, Darker(track, 0.5), 3);
    cairo_new_path(cr);
    // recessed look: a shadow line inside the top
    RoundedRectPath(cr, 12, 14, 136, 14, 7);
    Source(cr, kBlack, 0.12);
    cairo_fill(cr);
    // These are the centres of the track's round ends, 6 + 30 = 36 and 154 - 30 = 124, so the knob
    // lines up with the curve on either side. The tick or ring then goes in the half the knob
    // leaves free.
    const double kx = on ? 124 : 36;
    GlossyDisc(cr, kx, 38, 26, Hex(0xF7F7FB), Hex(0x6A6480));
    if (on) {
        DrawTick(cr, 52, 40, 34);
    } else {
        CirclePath(cr, 114, 40, 10);
        Outline(cr, kWhite, 5);
        cairo_new_path(cr);
    }
}

// Trough and fill start from the same outline, so a fill laid over a trough of equal size matches
// it. base matters only for the fill, which is why the trough callers pass an empty colour.
void DrawBar(cairo_t* cr, double w, double h, bool fill, Rgb base) {
    // Half the height that remains inside the 3-pixel margins, giving semicircular ends: for h =
    // 48 the shape is 42 high and r is 21.
    const double r = h / 2 - 3;
    RoundedRectPath(cr, 3, 3, w - 6, h - 6, r);
    if (!fill) {
        FillVertical(cr, 3, h - 3, Hex(0x3A2560), Hex(0x5A3F86));
        Outline(cr, Hex(0x24143F), 3);
        cairo_new_path(cr);
        RoundedRectPath(cr, 8, h * 0.2, w - 16, h * 0.2, h * 0.1);
        Source(cr, kBlack, 0.18);
        cairo_fill(cr);
        return;
    }
    FillVertical(cr, 3, h - 3, Lighter(base, 0.35), Darker(base, 0.1));
    Outline(cr, Darker(base, 0.5), 3);
    cairo_new_path(cr);
    RoundedRectPath(cr, 9, h * 0.18, w - 18, h * 0.26, h * 0.13);
    Source(cr, kWhite, 0.5);
    cairo_fill(cr);
}

void DrawMovesBadge(cairo_t* cr) {
    const double c = 100;
    // The radii of 92 and 82 give a shallow, toothed edge. The blue disc of radius 72 stays inside
    // the smaller one, so a gold ring at least 10 pixels wide remains.
    auto shield = [&](cairo_t* k) { StarPath(k, c, c, 92, 82, 16, 0); };
    SoftShadow(cr, shield, 10, 0, 5, kBlack, 0.4);
    shield(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    FillVertical(cr, 8, 192, Hex(0xFFE680), Hex(0xF29A00));
    Outline(cr, Hex(0x9A5200), 4);
    cairo_new_path(cr);
    CirclePath(cr, c, c, 72);
    FillVertical(cr, 28, 172, Hex(0x6E8CFF), Hex(0x3A3FC4));
    Outline(cr, Hex(0x1E1B6E), 4);
    cairo_new_path(cr);
    CirclePath(cr, c, c, 62);
    Outline(cr, kWhite, 2, 0.35);
    cairo_new_path(cr);
    GlossCap(cr, c, c - 36, 52, 28, 0.45);
}

void DrawBar9(cairo_t* cr, bool top) {
    // the rounded corners sit on the inner edge only, so the bar runs flush to the screen edge
    const double w = 128, h = 128;
    cairo_new_sub_path(cr);
    if (top) {
        // cairo_arc first draws a straight line to where its arc begins, so the sides need no
        // calls of their own: from (128, 0) down to (128, 88), round to (96, 120), across to (32,
        // 120) and round to (0, 88).
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, w, 0);
        cairo_arc(cr, w - 32, h - 40, 32, 0, kPi / 2);
        cairo_arc(cr, 32, h - 40, 32, kPi / 2, kPi);
    } else {
        // The mirror image still has to run clockwise, since cairo_arc sweeps towards larger
        // angles. It therefore starts at the bottom left and passes (0, 40), (32, 8), (96, 8) and
        // (128, 40).
        cairo_move_to(cr, 0, h);
        cairo_arc(cr, 32, 40, 32, kPi, 3 * kPi / 2);
        cairo_arc(cr, w - 32, 40, 32, 3 * kPi / 2, 2 * kPi);
        cairo_line_to(cr, w, h);
    }
    cairo_close_path(cr);
    FillVertical(cr, 0, h, Hex(0x7B5CE0), Hex(0x4A2FA6), 0.95);
    cairo_new_path(cr);
    const double edge = top ? h - 10 : 10;
    cairo_move_to(cr, 0, edge);
    cairo_line_to(cr, w, edge);
    Source(cr, kWhite, 0.25);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
}

void DrawCounterPill(cairo_t* cr) {
    RoundedRectPath(cr, 4, 6, 184, 60, 30);
    FillVertical(cr, 6, 66, Hex(0x2A1752), Hex(0x3E2878), 0.85);
    Outline(cr, Hex(0xB9A6FF), 3, 0.9);
    cairo_new_path(cr);
    RoundedRectPath(cr, 16, 10, 160, 14, 7);
    Source(cr, kWhite, 0.12);
    cairo_fill(cr);
}

void DrawTabHighlight(cairo_t* cr) {
    GlossyRoundRect(cr, 8, 10, 200, 136, 36, Hex(0xFFC23D), Hex(0x9A5A00), 10);
}

// Every length is a multiple of s, so the same drawing serves the badge and the separate icon. The
// flame reaches from cy - s / 2 to cy + s / 2.
void DrawFlame(cairo_t* cr, double cx, double cy, double s, Rgb outer, Rgb inner) {
    auto flame = [&](cairo_t* k, double sc) {
        cairo_move_to(k, cx, cy - s * 0.5 * sc);
        cairo_curve_to(k, cx + s * 0.1 * sc, cy - s * 0.25 * sc, cx + s * 0.42 * sc, cy - s * 0.1 * sc,
                       cx + s * 0.36 * sc, cy + s * 0.18 * sc);
        cairo_curve_to(k, cx + s * 0.32 * sc, cy + s * 0.42 * sc, cx + s * 0.12 * sc, cy + s * 0.5 * sc, cx,
                       cy + s * 0.5 * sc);
        cairo_curve_to(k, cx - s * 0.12 * sc, cy + s * 0.5 * sc, cx - s * 0.32 * sc, cy + s * 0.42 * sc,
                       cx - s * 0.36 * sc, cy + s * 0.18 * sc);
        cairo_curve_to(k, cx - s * 0.4 * sc, cy - s * 0.06 * sc, cx - s * 0.18 * sc, cy - s * 0.18 * sc, cx,
                       cy - s * 0.5 * sc);
        cairo_close_path(k);
    };
    SoftShadow(
        cr, [&](cairo_t* k) { flame(k, 1.0); }, s * 0.06, 0, s * 0.03, kBlack, 0.35);
    flame(cr, 1.0);
    FillVertical(cr, cy - s * 0.5, cy + s * 0.5, Lighter(outer, 0.3), outer);
    Outline(cr, Darker(outer, 0.55), s * 0.05);
    cairo_new_path(cr);
    cairo_save(cr);
    // The core is the same outline shrunk to 0.55 around the centre, then moved down to sit near
    // the base. For s = 54 its lowest point is 23.5 pixels below cy against 27 for the outer
    // flame. Its gradient is placed in the shifted coordinates too.
    cairo_translate(cr, 0, s * 0.16);
    flame(cr, 0.55);
    FillVertical(cr, cy - s * 0.2, cy + s * 0.3, kWhite, inner);
    cairo_new_path(cr);
    cairo_restore(cr);
}

void DrawSkullFlame(cairo_t* cr, double cx, double cy, double s) {
    DrawFlame(cr, cx, cy, s, Hex(0xD81B60), Hex(0xFF8A80));
    // a small skull in the heart of the flame
    const double sy = cy + s * 0.12;
    EllipsePath(cr, cx, sy, s * 0.17, s * 0.15);
    // The jaw overlaps the cranium within one path. An even-odd fill would leave a hole where they
    // overlap, so the winding rule is set explicitly.
    cairo_rectangle(cr, cx - s * 0.09, sy + s * 0.06, s * 0.18, s * 0.12);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    Source(cr, kWhite);
    cairo_fill(cr);
    for (int side = -1; side <= 1; side += 2) {
        EllipsePath(cr, cx + side * s * 0.07, sy, s * 0.045, s * 0.05);
        Source(cr, Hex(0x4A0A25));
        cairo_fill(cr);
    }
}

// level indexes bases without a check, so it must be 0, 1 or 2. The symbol is painted after the
// plate and sits in its rounded left end.
void DrawDifficultyBadge(cairo_t* cr, int level) {
    const Rgb bases[3] = {Hex(0x3FA9F5), Hex(0xFF8A1F), Hex(0xE0245E)};
    GlossyRoundRect(cr, 6, 6, 244, 74, 37, bases[level], Darker(bases[level], 0.6), 8);
    if (level == 1) DrawFlame(cr, 44, 40, 54, Hex(0xFF7A00), Hex(0xFFEB3B));
    if (level == 2) DrawSkullFlame(cr, 44, 40, 56);
    if (level == 0) DrawGoldStar(cr, 44, 40, 24);
}

}  // namespace

void AddUiSprites(SpriteCatalog& c) {
    c.Add("panel_bg", 256, 256, "ui", DrawPanel).Border(64, 64, 64, 64);
    c.Add("panel_inner", 128, 128, "ui", DrawPanelInner).Border(30, 28, 30, 28);
    // The fixed ends reach x 136, well past the tails and their notches, so widening the ribbon
    // stretches only the band.
    c.Add("panel_ribbon", 512, 128, "ui", DrawRibbon).Border(136, 0, 136, 0);
    const ButtonStyle styles[] = {{"btn_green", Hex(0x5CCB2E), Hex(0x1E5E0C)},
                                  {"btn_yellow", Hex(0xFFC21F), Hex(0x8A5200)},
                                  {"btn_blue", Hex(0x3A9BF5), Hex(0x123F80)},
                                  {"btn_red", Hex(0xF0443A), Hex(0x7A0F0F)}};
    for (const ButtonStyle& s : styles) {
        // The table is local to this function while the stored drawing function outlives it, so
        // the lambda captures a copy of the style and not a reference.
        const ButtonStyle style = s;
        c.Add(style.name, 256, 120, "ui", [style](cairo_t* cr) {
             GlossyRoundRect(cr, 8, 8, 240, 100, 36, style.base, style.rim, 12);
         }).Border(56, 56, 56, 56);
    }
    c.Add("btn_close", 96, 96, "ui", DrawCloseButton);
    c.Add("btn_round", 128, 128, "ui",
          [](cairo_t* cr) { GlossyDisc(cr, 64, 62, 54, Hex(0x3A9BF5), Hex(0x123F80)); });
    c.Add("toggle_on", 160, 80, "ui", [](cairo_t* cr) { DrawToggle(cr, true); });
    c.Add("toggle_off", 160, 80, "ui", [](cairo_t* cr) { DrawToggle(cr, false); });
    // Insets of 20 at top and bottom leave 8 of the 48 rows to stretch. Larger ones could use up
    // the middle that Validate asks for.
    c.Add("progress_bg", 256, 48, "ui", [](cairo_t* cr) {
         DrawBar(cr, 256, 48, false, {});
     }).Border(22, 20, 22, 20);
    c.Add("progress_fill", 256, 48, "ui", [](cairo_t* cr) {
         DrawBar(cr, 256, 48, true, Hex(0x5CCB2E));
     }).Border(22, 20, 22, 20);
    c.Add("loading_bg", 512, 64, "ui", [](cairo_t* cr) {
         DrawBar(cr, 512, 64, false, {});
     }).Border(30, 28, 30, 28);
    c.Add("loading_fill", 512, 64, "ui", [](cairo_t* cr) {
         DrawBar(cr, 512, 64, true, Hex(0xFFB21F));
     }).Border(30, 28, 30, 28);
    c.Add("moves_badge", 200, 200, "ui", DrawMovesBadge);
    // Insets go left, bottom, right, top. The top bar is rounded at its bottom, so the 48 belongs
    // there and the flat screen edge gets 8; the bottom bar swaps the two.
    c.Add("top_bar", 128, 128, "ui", [](cairo_t* cr) { DrawBar9(cr, true); }).Border(48, 48, 48, 8);
    c.Add("bottom_bar", 128, 128, "ui", [](cairo_t* cr) { DrawBar9(cr, false); }).Border(48, 8, 48, 48);
    c.Add("counter_pill", 192, 72, "ui", DrawCounterPill).Border(34, 30, 34, 30);
    c.Add("tab_bg_on", 216, 160, "ui", DrawTabHighlight).Border(48, 48, 48, 48);
    c.Add("diff_normal", 256, 88, "ui", [](cairo_t* cr) { DrawDifficultyBadge(cr, 0); });
    c.Add("diff_hard", 256, 88, "ui", [](cairo_t* cr) { DrawDifficultyBadge(cr, 1); });
    c.Add("diff_superhard", 256, 88, "ui", [](cairo_t* cr) { DrawDifficultyBadge(cr, 2); });
    c.Add("diff_icon_hard", 64, 64, "ui",
          [](cairo_t* cr) { DrawFlame(cr, 32, 32, 58, Hex(0xFF7A00), Hex(0xFFEB3B)); });
    c.Add("diff_icon_superhard", 64, 64, "ui", [](cairo_t* cr) { DrawSkullFlame(cr, 32, 32, 60); });
}

}  // namespace art
