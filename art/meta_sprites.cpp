// Pieces of the side screens: logo, list rows and cards, leaderboard medals and avatar,
// the shop's coin pile, the back arrow and the reward trail star.
#include <string>

#include "icons.h"
#include "palette.h"
#include "sprite_groups.h"

namespace art {

namespace {

// Layers are painted back to front: roof, plate, link line, balls, name, gloss. The roof's feet
// end at y = 112, below the plate's top edge at 96, so the plate hides them and the roof seems to
// stand behind it.
void DrawLogo(cairo_t* cr) {
    // a roof with three linked balls sitting on the name plate
    cairo_move_to(cr, 176, 112);
    cairo_line_to(cr, 256, 30);
    cairo_line_to(cr, 336, 112);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Source(cr, Hex(0x8A3B00));
    cairo_set_line_width(cr, 26);
    // Preserving the path lets the narrower stroke reuse it, which leaves a brown rim of (26 - 14)
    // / 2 = 6 on both sides.
    cairo_stroke_preserve(cr);
    Source(cr, Hex(0xF04E74));
    cairo_set_line_width(cr, 14);
    cairo_stroke(cr);
    auto plate = [](cairo_t* k) { RoundedRectPath(k, 16, 96, 480, 140, 56); };
    SoftShadow(cr, plate, 12, 0, 6, kBlack, 0.4);
    plate(cr);
    FillVertical(cr, 96, 236, Hex(0xFFD54F), Hex(0xFF8F1F));
    Outline(cr, Hex(0x8A3B00), 6);
    cairo_new_path(cr);
    // The link line runs through the three ball centres and is drawn before them, so the balls
    // cover its ends and its bend. Its points must match the sphere centres below.
    cairo_move_to(cr, 196, 86);
    cairo_line_to(cr, 256, 72);
    cairo_line_to(cr, 316, 86);
    Source(cr, kWhite, 0.9);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    GlossySphere(cr, 196, 86, 20, kBallColours[0].base);
    GlossySphere(cr, 256, 72, 20, kBallColours[1].base);
    // Index 5 means the palette needs at least six colours.
    GlossySphere(cr, 316, 86, 20, kBallColours[5].base);
    cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cr, 80);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, "Link Home", &ext);
    // whatever font the machine resolves, the name must fit inside the plate
    if (ext.width > 400) {
        // Text width grows roughly in step with font size, so a measured width of 500 gives 80 *
        // 400 / 500 = 64. The extents are taken again because the centring below must use the new
        // size.
        cairo_set_font_size(cr, 80 * 400 / ext.width);
        cairo_text_extents(cr, "Link Home", &ext);
    }
    // This centres the inked box, not the text origin, on (256, 166), the middle of the plate.
    // With width 400 and x_bearing 6 the origin is 256 - 200 - 6 = 50, so the ink runs from 56 to
    // 456. The y_bearing is normally negative, which moves the baseline below the centre.
    cairo_move_to(cr, 256 - ext.width / 2 - ext.x_bearing, 166 - ext.height / 2 - ext.y_bearing);
    cairo_text_path(cr, "Link Home");
    Source(cr, Hex(0x6E2A00));
    cairo_set_line_width(cr, 12);
    // The stroke straddles the letter edges, and the fill that follows covers its inner half,
    // leaving about 6 units of brown outside each letter.
    cairo_stroke_preserve(cr);
    FillVertical(cr, 130, 200, kWhite, Hex(0xFFF0C2));
    cairo_new_path(cr);
    GlossCap(cr, 256, 124, 200, 16, 0.35);
}

// The corners have radius 22 and end 28 units from the left and right edges and 26 from the top
// and bottom. That keeps them inside the 30-unit borders set in AddMetaSprites, so check those
// borders when changing the radius or the inset.
void DrawCard(cairo_t* cr, Rgb top, Rgb bottom, Rgb rim) {
    auto card = [](cairo_t* k) { RoundedRectPath(k, 6, 4, 116, 112, 22); };
    SoftShadow(cr, card, 6, 0, 3, kBlack, 0.3);
    card(cr);
    FillVertical(cr, 4, 116, top, bottom);
    Outline(cr, rim, 3);
    cairo_new_path(cr);
    RoundedRectPath(cr, 14, 9, 100, 14, 7);
    Source(cr, kWhite, 0.45);
    cairo_fill(cr);
}

// Two ribbons mirrored about x = 48 share one path, so a single gradient and outline serve both.
// The disc is painted afterwards and hides their lower ends: it starts at y = 32, while they reach
// down to 44.
void DrawMedal(cairo_t* cr, Rgb tone) {
    cairo_move_to(cr, 26, 4);
    cairo_line_to(cr, 40, 4);
    cairo_line_to(cr, 52, 40);
    cairo_line_to(cr, 38, 44);
    cairo_close_path(cr);
    cairo_move_to(cr, 70, 4);
    cairo_line_to(cr, 56, 4);
    cairo_line_to(cr, 44, 40);
    cairo_line_to(cr, 58, 44);
    cairo_close_path(cr);
    FillVertical(cr, 4, 44, Hex(0x5B8CFF), Hex(0x2B4FC4));
    Outline(cr, Hex(0x1A2A6E), 2.5);
    cairo_new_path(cr);
    GlossyDisc(cr, 48, 60, 28, tone, Darker(tone, 0.55));
    StarPath(cr, 48, 60, 14, 7, 5, 0);
    Source(cr, kWhite, 0.85);
    cairo_fill(cr);
}

void DrawAvatar(cairo_t* cr) {
    GlossyDisc(cr, 48, 46, 42, Hex(0x8EC5FF), Hex(0x2B4FC4));
    // The clip trims the shoulders to a circle 4 units smaller than the disc, so a blue rim stays
    // visible. The body is centred at y = 84, exactly where the clip circle ends, so its lower
    // half is cut away. Restoring lifts the clip; the path is not part of cairo's saved state, so
    // it is cleared separately.
    cairo_save(cr);
    CirclePath(cr, 48, 46, 38);
    cairo_clip(cr);
    CirclePath(cr, 48, 38, 15);
    EllipsePath(cr, 48, 84, 30, 24);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    FillVertical(cr, 22, 100, kWhite, Hex(0xD8E4FF));
    cairo_new_path(cr);
    cairo_restore(cr);
}

void DrawCoinPile(cairo_t* cr) {
    // Array order is paint order: the bottom row comes first with its middle coin in front, then
    // the second row, then the top coin. Reordering the entries changes which coins overlap which.
    const double spots[6][3] = {{40, 92, 22}, {88, 92, 22}, {64, 96, 22},
                                {52, 70, 22}, {78, 72, 22}, {64, 48, 22}};
    for (const auto& s : spots) DrawCoin(cr, s[0], s[1], s[2]);
    DrawTwinkle(cr, 98, 40, 12, kGold, 0.0);
}

void DrawBackArrow(cairo_t* cr) {
    GlossyDisc(cr, 48, 46, 40, Hex(0x3A9BF5), Hex(0x123F80));
    // Shaft and head are separate subpaths stroked together. The shaft stops at x = 34, just short
    // of the tip at 32, so the round joins blend them. The two widths leave a 2.5-unit dark rim.
    cairo_move_to(cr, 60, 46);
    cairo_line_to(cr, 34, 46);
    cairo_move_to(cr, 46, 32);
    cairo_line_to(cr, 32, 46);
    cairo_line_to(cr, 46, 60);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Source(cr, Hex(0x123F80));
    cairo_set_line_width(cr, 13);
    cairo_stroke_preserve(cr);
    Source(cr, kWhite);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
}

void DrawTrailStarBig(cairo_t* cr) {
    CirclePath(cr, 32, 32, 31);
    FillRadial(cr, 32, 32, 31, Hex(0xFFF59D), Hex(0xFFC107), 0.85, 0.0);
    cairo_new_path(cr);
    DrawGoldStar(cr, 32, 31, 17);
}

}  // namespace

void AddMetaSprites(SpriteCatalog& c) {
    c.Add("logo", 512, 256, "meta", DrawLogo);
    c.Add("card_bg", 128, 120, "meta", [](cairo_t* cr) {
         // The three card backgrounds share one shape and differ only in their colours, so the
         // same border fits each of them.
         DrawCard(cr, kWhite, Hex(0xF2ECFF), Hex(0xB9A6E8));
     }).Border(30, 30, 30, 30);
    c.Add("row_bg", 128, 120, "meta", [](cairo_t* cr) {
         DrawCard(cr, Hex(0xFFFDF6), Hex(0xF8EBD6), Hex(0xD9B68A));
     }).Border(30, 30, 30, 30);
    c.Add("row_bg_self", 128, 120, "meta", [](cairo_t* cr) {
         DrawCard(cr, Hex(0xFFF3B0), Hex(0xFFD54F), Hex(0xC27A00));
     }).Border(30, 30, 30, 30);
    c.Add("medal_1", 96, 96, "meta", [](cairo_t* cr) { DrawMedal(cr, Hex(0xFFC629)); });
    c.Add("medal_2", 96, 96, "meta", [](cairo_t* cr) { DrawMedal(cr, Hex(0xC9D1DE)); });
    c.Add("medal_3", 96, 96, "meta", [](cairo_t* cr) { DrawMedal(cr, Hex(0xE0904A)); });
    c.Add("avatar_default", 96, 96, "meta", DrawAvatar);
    c.Add("coin_pile", 128, 128, "meta", DrawCoinPile);
    c.Add("btn_back", 96, 96, "meta", DrawBackArrow);
    c.Add("FX_Star", 64, 64, "meta", DrawTrailStarBig);
}

}  // namespace art
