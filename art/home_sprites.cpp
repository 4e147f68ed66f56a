// Home screen pieces: rewards (crown, chest, piggy bank, gift), level map stations,
// the tutorial hand, the bottom-bar tab icons and the small setting icons.
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <string>

#include "icons.h"
#include "palette.h"
#include "sprite_groups.h"

namespace art {

namespace {

constexpr double kPi = std::numbers::pi;
using Draw = std::function<void(cairo_t*)>;

// Draws `draw` and then washes most of its colour out, for the unselected tab looks.
void Desaturated(cairo_t* cr, const Draw& draw) {
    // The target has to be an image surface, because its size comes from the image calls, which
    // give 0 for other kinds. The picture goes onto a layer of its own, so what cr already holds
    // keeps its colour.
    cairo_surface_t* target = cairo_get_target(cr);
    const int w = cairo_image_surface_get_width(target);
    const int h = cairo_image_surface_get_height(target);
    cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* lc = cairo_create(layer);
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    // The layer takes over the caller's transform, so the picture lands on the same pixels it
    // would have hit on the target.
    cairo_set_matrix(lc, &m);
    draw(lc);
    cairo_destroy(lc);
    // Cairo may still hold pending drawing, so the surface is flushed before its bytes are read,
    // and marked dirty after they change so that the paint below sees the new contents.
    cairo_surface_flush(layer);
    unsigned char* data = cairo_image_surface_get_data(layer);
    // Stride is in bytes and may be larger than w * 4, so rows are found on the byte pointer and
    // cast to 32-bit pixels afterwards.
    const int stride = cairo_image_surface_get_stride(layer);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = row[x];
            const double r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
            // premultiplied, so the grey stays within alpha; keep a hint of the hue
            const double grey = 0.3 * r + 0.59 * g + 0.11 * b;
            // Mixes 80% grey with 20% of the channel and rounds. Opaque red 0xFFFF0000 has grey
            // 76.5, so red becomes 112 and the other two 61, giving 0xFF703D3D.
            auto ch = [&](double c) { return static_cast<std::uint32_t>(grey * 0.8 + c * 0.2 + 0.5); };
            row[x] = (p & 0xFF000000u) | (ch(r) << 16) | (ch(g) << 8) | ch(b);
        }
    }
    cairo_surface_mark_dirty(layer);
    cairo_save(cr);
    // The layer is already in device pixels; painting it under the caller's transform would apply
    // that transform a second time.
    cairo_identity_matrix(cr);
    cairo_set_source_surface(cr, layer, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(layer);
}

// Uses fixed coordinates for the 200 by 180 canvas that AddRewards asks for. Both states share the
// box, its straps and the lock plate; the part above bodyTop differs. Painting goes from back to
// front, so the box hides the lower part of the opening and the coins.
void DrawChest(cairo_t* cr, bool open) {
    const Rgb wood = Hex(0xB0642A), band = Hex(0xFFC629), rim = Hex(0x4A2410);
    const double x = 24, w = 152, bodyTop = 92, bodyH = 70;
    // One shadow shape serves both states: it spans y 42 to 162, which is the closed lid plus the
    // box.
    SoftShadow(
        cr, [&](cairo_t* k) { RoundedRectPath(k, x, bodyTop - 50, w, bodyH + 50, 14); }, 10, 0, 5, kBlack,
        0.4);
    if (open) {
        CirclePath(cr, 100, 84, 90);
        FillRadial(cr, 100, 84, 90, Hex(0xFFF6C0), Hex(0xFFD54F), 0.95, 0.0);
        cairo_new_path(cr);
        // the lid stands open behind the box
        RoundedRectPath(cr, x + 8, 24, w - 16, 52, 12);
        FillVertical(cr, 24, 76, Darker(wood, 0.2), Darker(wood, 0.45));
        Outline(cr, rim, 4);
        // Outline needs the path that the fill before it left in place. What remains afterwards is
        // dropped, so that it does not become part of the next shape.
        cairo_new_path(cr);
        RoundedRectPath(cr, x + 8, 24, w - 16, 12, 6);
        Source(cr, band);
        cairo_fill(cr);
        // The dark opening spans y 80 to 98 and the box covers it from 92 down, so 12 px stay
        // visible behind the coins.
        cairo_rectangle(cr, x + 6, bodyTop - 12, w - 12, 18);
        Source(cr, Hex(0x3A1A08));
        cairo_fill(cr);
        // Coins sit 24 px apart with a radius of 14, so neighbours overlap. Their centres
        // alternate between y 84 and 76, and the box front cuts off the lower ones below y 92, as
        // if they lay inside.
        for (int i = 0; i < 5; ++i) DrawCoin(cr, 52 + i * 24, bodyTop - 8 - (i % 2) * 8, 14);
        DrawTwinkle(cr, 60, 40, 12, kGold, 0.0);
        DrawTwinkle(cr, 146, 52, 9, kGold, 0.0);
    } else {
        cairo_move_to(cr, x, bodyTop);
        cairo_line_to(cr, x, bodyTop - 26);
        // Both control points are at y 34 while the ends are at 66, so the curve peaks three
        // quarters of the way up, at 42. That is bodyTop - 50, where the gradient and the shadow
        // start; change these together.
        cairo_curve_to(cr, x, bodyTop - 58, x + w, bodyTop - 58, x + w, bodyTop - 26);
        cairo_line_to(cr, x + w, bodyTop);
        cairo_close_path(cr);
        FillVertical(cr, bodyTop - 50, bodyTop, Lighter(wood, 0.2), wood);
        Outline(cr, rim, 4);
        cairo_new_path(cr);
        for (int side = 0; side < 2; ++side) {
            // Straps cover x 46 to 64 and 136 to 154, both 22 px in from the side of the chest.
            // The loop for the box front uses the same sum, so lid and box straps line up.
            const double bx = side == 0 ? x + 22 : x + w - 40;
            cairo_rectangle(cr, bx, bodyTop - 48, 18, 48);
            FillVertical(cr, bodyTop - 48, bodyTop, Lighter(band, 0.3), Darker(band, 0.2));
            Outline(cr, rim, 3);
            cairo_new_path(cr);
        }
        GlossCap(cr, 100, bodyTop - 36, 60, 10, 0.4);
    }
    RoundedRectPath(cr, x, bodyTop, w, bodyH, 10);
    FillVertical(cr, bodyTop, bodyTop + bodyH, wood, Darker(wood, 0.3));
    Outline(cr, rim, 4);
    cairo_new_path(cr);
    for (int i = 1; i < 3; ++i) {
        // Two plank seams at one and two thirds of the box height, y about 115.3 and 138.7. They
        // come before the straps, which cover them where they cross.
        cairo_move_to(cr, x + 6, bodyTop + i * bodyH / 3.0);
        cairo_line_to(cr, x + w - 6, bodyTop + i * bodyH / 3.0);
    }
    Source(cr, Darker(wood, 0.45), 0.6);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (int side = 0; side < 2; ++side) {
        const double bx = side == 0 ? x + 22 : x + w - 40;
        cairo_rectangle(cr, bx, bodyTop, 18, bodyH);
        FillVertical(cr, bodyTop, bodyTop + bodyH, Lighter(band, 0.3), Darker(band, 0.2));
        Outline(cr, rim, 3);
        cairo_new_path(cr);
    }
    // The lock plate runs from y 82 to 118 and comes after lid and box, because it straddles the
    // seam between them at 92.
    RoundedRectPath(cr, 84, bodyTop - 10, 32, 36, 6);
    FillVertical(cr, bodyTop - 10, bodyTop + 26, Lighter(band, 0.4), Darker(band, 0.2));
    Outline(cr, rim, 3);
    cairo_new_path(cr);
    CirclePath(cr, 100, bodyTop + 6, 5);
    Source(cr, rim);
    cairo_fill(cr);
}

// The full look adds a glow behind the pig and coins with twinkles in front; the pig itself does
// not change. So the glow has to be painted first and the coins last.
void DrawPiggy(cairo_t* cr, bool full) {
    const Rgb pink = Hex(0xFF9EC4), rim = Hex(0x9C2F5E);
    if (full) {
        CirclePath(cr, 100, 96, 92);
        FillRadial(cr, 100, 96, 92, Hex(0xFFF3B0), Hex(0xFFD54F), 0.9, 0.0);
        cairo_new_path(cr);
    }
    // A shared lambda gives the shadow and the later fill the same ellipse. The shadow goes down
    // before the legs and tail, the body itself after them.
    auto body = [](cairo_t* k) { EllipsePath(k, 96, 104, 70, 54); };
    SoftShadow(cr, body, 10, 0, 5, kBlack, 0.35);
    // legs and tail behind the body
    for (int i = 0; i < 4; ++i) {
        // Legs start at x 52, 80, 108 and 136 and run from y 138 to 166. The body reaches down to
        // 158 at its middle, so it hides their tops and leaves the feet showing.
        const double lx = 52 + i * 28;
        RoundedRectPath(cr, lx, 138, 20, 28, 8);
        FillVertical(cr, 138, 166, pink, Darker(pink, 0.2));
        Outline(cr, rim, 3.5);
        cairo_new_path(cr);
    }
    cairo_move_to(cr, 26, 98);
    cairo_curve_to(cr, 8, 88, 18, 70, 26, 82);
    cairo_curve_to(cr, 32, 90, 20, 96, 14, 88);
    Source(cr, rim);
    cairo_set_line_width(cr, 4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    body(cr);
    FillVertical(cr, 50, 158, Lighter(pink, 0.35), Darker(pink, 0.1));
    Outline(cr, rim, 4);
    cairo_new_path(cr);
    // ear
    cairo_move_to(cr, 118, 58);
    cairo_line_to(cr, 138, 34);
    cairo_line_to(cr, 148, 66);
    cairo_close_path(cr);
    FillVertical(cr, 34, 66, Darker(pink, 0.05), Darker(pink, 0.25));
    Outline(cr, rim, 3.5);
    cairo_new_path(cr);
    // snout
    EllipsePath(cr, 162, 108, 18, 22);
    FillVertical(cr, 86, 130, Hex(0xFFC4DA), Hex(0xF27BAA));
    Outline(cr, rim, 3.5);
    cairo_new_path(cr);
    for (int i = 0; i < 2; ++i) {
        EllipsePath(cr, 157 + i * 11, 108, 3.5, 6);
        Source(cr, rim);
        cairo_fill(cr);
    }
    CirclePath(cr, 132, 92, 6);
    Source(cr, Hex(0x3B1A2A));
    cairo_fill(cr);
    CirclePath(cr, 134, 90, 2);
    Source(cr, kWhite);
    cairo_fill(cr);
    EllipsePath(cr, 138, 114, 9, 5);
    Source(cr, Hex(0xFF6F9F), 0.55);
    cairo_fill(cr);
    // coin slot
    RoundedRectPath(cr, 76, 56, 40, 9, 4.5);
    Source(cr, Hex(0x6E1E42));
    cairo_fill(cr);
    GlossCap(cr, 84, 74, 44, 16, 0.5);
    if (full) {
        // This coin spans y 20 to 60 and the slot y 56 to 65, so its lower rim overlaps the slot
        // and it seems to be dropping in.
        DrawCoin(cr, 96, 40, 20);
        DrawCoin(cr, 74, 28, 15);
        DrawTwinkle(cr, 128, 26, 12, kGold, 0.0);
        DrawTwinkle(cr, 40, 52, 9, kGold, 0.0);
    }
}

// The state indexes both colour tables without a check, so it must be 0, 1 or 2; AddMap names
// these locked, current and done. State 1 alone gets a glow, which ends at radius 63, inside the
// 128 px canvas.
void DrawStation(cairo_t* cr, int state) {
    const Rgb bases[3] = {Hex(0xA9A3C4), Hex(0xFFB21F), Hex(0x39C46A)};
    const Rgb rims[3] = {Hex(0x4D4670), Hex(0x8A4B00), Hex(0x11592C)};
    if (state == 1) {
        CirclePath(cr, 64, 64, 63);
        FillRadial(cr, 64, 64, 63, Hex(0xFFF59D), Hex(0xFFD54F), 0.9, 0.0);
        cairo_new_path(cr);
    }
    GlossyDisc(cr, 64, 62, 48, bases[state], rims[state]);
    CirclePath(cr, 64, 62, 40);
    Outline(cr, kWhite, 3, state == 0 ? 0.35 : 0.6);
    cairo_new_path(cr);
}

// Difficulty 0 is a plain white ring, 1 gives orange spikes and other values red ones. The spiked
// frames have an opening of radius 54, so with the centres lined up the 48 px disc from
// DrawStation fits with 6 px to spare.
void DrawStationFrame(cairo_t* cr, int difficulty) {
    const double c = 80;
    if (difficulty == 0) {
        CirclePath(cr, c, c, 56);
        Outline(cr, kWhite, 8, 0.9);
        cairo_new_path(cr);
        return;
    }
    const Rgb tone = difficulty == 1 ? Hex(0xFF8A1F) : Hex(0xE0245E);
    // Twelve spikes between radius 58 and 76. The inner radius must stay above the 54 of the
    // opening, or the clear below would break the ring into loose pieces. The outer one gives the
    // gradient its span, 80 - 76 = 4 to 156.
    auto spikes = [&](cairo_t* k) { StarPath(k, c, c, 76, 58, 12, 0); };
    SoftShadow(cr, spikes, 6, 0, 3, kBlack, 0.35);
    spikes(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    FillVertical(cr, 4, 156, Lighter(tone, 0.35), Darker(tone, 0.15));
    Outline(cr, Darker(tone, 0.6), 4);
    cairo_new_path(cr);
    // the middle stays open for the station disc
    CirclePath(cr, c, c, 54);
    // CLEAR removes what is inside the circle, the shadow included, and would also wipe artwork
    // drawn there earlier, so the frame needs a transparent canvas of its own. The operator goes
    // back to OVER at once, because later drawing would otherwise erase too.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    CirclePath(cr, c, c, 54);
    Outline(cr, Darker(tone, 0.6), 4);
    cairo_new_path(cr);
}

// The size must match the width of the square canvas, because the ring is centred on half of it
// and fades out exactly at the edge. For 192 the brightest stop, at 0.72, lies about 69 px from
// the centre.
void DrawGlowRing(cairo_t* cr, double size, Rgb tone) {
    const double c = size / 2;
    CirclePath(cr, c, c, c);
    cairo_pattern_t* p = cairo_pattern_create_radial(c, c, 0, c, c, c);
    AddStop(p, 0, tone, 0.0);
    AddStop(p, 0.55, tone, 0.15);
    AddStop(p, 0.72, Lighter(tone, 0.5), 0.95);
    AddStop(p, 0.8, tone, 0.6);
    AddStop(p, 1, tone, 0.0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // Cairo counts references and cr keeps its own on the source pattern, so ours can be dropped
    // here; without this call the pattern would leak.
    cairo_pattern_destroy(p);
}

void DrawMapLine(cairo_t* cr, bool passed) {
    // tiles vertically: two dots per 64 px
    for (int i = 0; i < 2; ++i) {
        // Dots are centred at y 16 and 48. The next tile's first dot falls at 64 + 16 = 80, again
        // 32 px on, so stacked copies keep an even spacing.
        const double y = 16 + i * 32;
        CirclePath(cr, 18, y, 10);
        if (passed)
            FillVertical(cr, y - 10, y + 10, Hex(0xFFF07A), Hex(0xF59A00));
        else
            FillVertical(cr, y - 10, y + 10, kWhite, Hex(0xD6D0EA), 0.85);
        Outline(cr, passed ? Hex(0x9A5200) : Hex(0x7A6FA8), 2.5);
        cairo_new_path(cr);
    }
}

// Adds six overlapping shapes to the current path and paints nothing, so DrawHand can use it for
// the shadow, the contour and the fill alike.
void HandPieces(cairo_t* k) {
    // The finger's centre line is at x 46 + 13 = 59 and its tip at y 14. The pivot set in AddMap
    // is built on these numbers, 59 across and 16 down, so moving the finger means changing it
    // there too.
    RoundedRectPath(k, 46, 14, 26, 78, 13);  // index finger
    RoundedRectPath(k, 68, 60, 24, 44, 12);  // folded fingers
    RoundedRectPath(k, 86, 66, 22, 40, 11);
    RoundedRectPath(k, 100, 74, 20, 36, 10);
    RoundedRectPath(k, 40, 70, 78, 66, 26);  // palm
    cairo_save(k);
    cairo_translate(k, 46, 100);
    // A negative angle turns the thumb anticlockwise on screen, by about 54 degrees, so it points
    // out to the left. Points are transformed as they are added, so the restore afterwards does
    // not move it back.
    cairo_rotate(k, -0.95);
    RoundedRectPath(k, -11, -32, 22, 44, 11);  // thumb
    cairo_restore(k);
}

void DrawHand(cairo_t* cr) {
    SoftShadow(cr, HandPieces, 8, 5, 6, kBlack, 0.35);
    // Stroking the pieces also draws the borders between them. Filling the same pieces on top
    // hides those and leaves about 4.5 px of ink around the silhouette, which is why the stroke
    // comes first.
    HandPieces(cr);
    // Under the winding rule, overlapping pieces that turn the same way stay solid; even-odd would
    // punch holes where palm and fingers overlap.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    Source(cr, kInk);
    cairo_set_line_width(cr, 9);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    HandPieces(cr);
    FillVertical(cr, 14, 136, kWhite, Hex(0xDDE2F0));
    cairo_new_path(cr);
    // knuckle creases and the nail keep it from reading as a blob
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (double x : {78.0, 96.0, 110.0}) {
        cairo_move_to(cr, x, 90);
        cairo_line_to(cr, x, 100);
    }
    Source(cr, kInk, 0.6);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    RoundedRectPath(cr, 52, 20, 14, 16, 6);
    Source(cr, Hex(0xF2D7E4));
    cairo_fill(cr);
    // The cuff starts at y 128 and the palm ends at 136, so the cuff comes last to cover the
    // palm's lower edge.
    RoundedRectPath(cr, 40, 128, 78, 26, 8);
    FillVertical(cr, 128, 154, Hex(0x6E8CFF), Hex(0x3A3FC4));
    Outline(cr, kInk, 4);
    cairo_new_path(cr);
}

void DrawBag(cairo_t* cr) {
    // A fresh sub-path keeps cairo_arc from adding a line from an earlier point. With y pointing
    // down, the half turn from pi to 2 pi goes over the top, and the bag drawn afterwards covers
    // the handle's ends at y 40.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 56, 40, 18, kPi, 2 * kPi);
    Source(cr, Hex(0x7A1E4E));
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    auto bag = [](cairo_t* k) {
        cairo_move_to(k, 26, 40);
        cairo_line_to(k, 86, 40);
        cairo_line_to(k, 94, 98);
        cairo_curve_to(k, 94, 102, 92, 104, 88, 104);
        cairo_line_to(k, 24, 104);
        cairo_curve_to(k, 20, 104, 18, 102, 18, 98);
        cairo_close_path(k);
    };
    SoftShadow(cr, bag, 6, 0, 3, kBlack, 0.35);
    bag(cr);
    FillVertical(cr, 40, 104, Hex(0xFF7FB6), Hex(0xD6246E));
    Outline(cr, Hex(0x7A1E4E), 4);
    cairo_new_path(cr);
    DrawCoin(cr, 56, 74, 17);
}

void DrawSofa(cairo_t* cr) {
    const Rgb c = Hex(0x4FA3F7), rim = Hex(0x173E7A);
    // A call fills and outlines one block at once, so call order is depth order: back, seat, then
    // the armrests over the seat's ends. The armrests cover x 10 to 32 and 80 to 102, mirrored
    // about the canvas centre at 56.
    auto piece = [&](double x, double y, double w, double h, double r, Rgb tone) {
        RoundedRectPath(cr, x, y, w, h, r);
        FillVertical(cr, y, y + h, Lighter(tone, 0.3), tone);
        Outline(cr, rim, 4);
        cairo_new_path(cr);
    };
    SoftShadow(
        cr, [](cairo_t* k) { RoundedRectPath(k, 10, 30, 92, 66, 14); }, 6, 0, 3, kBlack, 0.35);
    piece(22, 30, 68, 40, 12, Darker(c, 0.1));
    piece(24, 62, 64, 24, 8, c);
    piece(10, 50, 22, 44, 10, Darker(c, 0.15));
    piece(80, 50, 22, 44, 10, Darker(c, 0.15));
    cairo_rectangle(cr, 18, 94, 8, 10);
    cairo_rectangle(cr, 86, 94, 8, 10);
    Source(cr, Hex(0x6B3A1A));
    cairo_fill(cr);
}

void DrawHouse(cairo_t* cr) {
    SoftShadow(
        cr, [](cairo_t* k) { cairo_rectangle(k, 22, 30, 68, 74); }, 6, 0, 3, kBlack, 0.35);
    cairo_rectangle(cr, 26, 52, 60, 50);
    FillVertical(cr, 52, 102, Hex(0xFFF3DC), Hex(0xF1D3A8));
    Outline(cr, Hex(0x7A4A24), 4);
    cairo_new_path(cr);
    // The roof's base is 6 px below the top of the wall and overhangs it by 12 px on both sides,
    // so the roof must follow the wall to hide that top edge.
    cairo_move_to(cr, 14, 58);
    cairo_line_to(cr, 56, 18);
    cairo_line_to(cr, 98, 58);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    FillVertical(cr, 18, 58, Hex(0xFF7A5C), Hex(0xD23A2A));
    Outline(cr, Hex(0x6E1410), 4);
    cairo_new_path(cr);
    RoundedRectPath(cr, 46, 70, 20, 32, 4);
    FillVertical(cr, 70, 102, Hex(0xC67C3E), Hex(0x8A4B1E));
    Outline(cr, Hex(0x5A2E0E), 3);
    cairo_new_path(cr);
    CirclePath(cr, 56, 44, 7);
    FillVertical(cr, 37, 51, Hex(0xBDEBFF), Hex(0x4FA3F7));
    Outline(cr, Hex(0x6E1410), 2.5);
    cairo_new_path(cr);
}

void DrawTrophy(cairo_t* cr) {
    const Rgb rim = Hex(0x9A5200);
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_sub_path(cr);
        // The left handle runs from 90 to 270 degrees and the right one from -90 to 90, so both
        // bulge away from the cup. A 9 px stroke under a 4 px one leaves a rim of 2.5 px on either
        // side.
        cairo_arc(cr, 56 + side * 30, 38, 12, side < 0 ? kPi / 2 : -kPi / 2,
                  side < 0 ? 3 * kPi / 2 : kPi / 2);
        Source(cr, rim);
        cairo_set_line_width(cr, 9);
        cairo_stroke_preserve(cr);
        Source(cr, kGold);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    auto cup = [](cairo_t* k) {
        cairo_move_to(k, 28, 20);
        cairo_line_to(k, 84, 20);
        cairo_curve_to(k, 84, 52, 72, 66, 56, 68);
        cairo_curve_to(k, 40, 66, 28, 52, 28, 20);
        cairo_close_path(k);
    };
    SoftShadow(cr, cup, 6, 0, 3, kBlack, 0.35);
    cup(cr);
    FillVertical(cr, 20, 68, Hex(0xFFF07A), Hex(0xF59A00));
    Outline(cr, rim, 4);
    cairo_new_path(cr);
    cairo_rectangle(cr, 50, 66, 12, 16);
    Source(cr, Hex(0xE08A00));
    cairo_fill_preserve(cr);
    Outline(cr, rim, 3);
    cairo_new_path(cr);
    RoundedRectPath(cr, 32, 82, 48, 20, 5);
    FillVertical(cr, 82, 102, Hex(0x9C5BE6), Hex(0x5B2BA6));
    Outline(cr, Hex(0x2E1466), 3.5);
    cairo_new_path(cr);
    StarPath(cr, 56, 42, 12, 6, 5, 0);
    Source(cr, kWhite, 0.85);
    cairo_fill(cr);
    GlossCap(cr, 48, 30, 14, 8, 0.6);
}

void DrawCalendar(cairo_t* cr) {
    auto page = [](cairo_t* k) { RoundedRectPath(k, 18, 22, 76, 80, 10); };
    SoftShadow(cr, page, 6, 0, 3, kBlack, 0.35);
    page(cr);
    FillVertical(cr, 22, 102, kWhite, Hex(0xE4E8F4));
    Outline(cr, Hex(0x3B3A5C), 4);
    cairo_new_path(cr);
    // The header repeats the page's x, y, width and corner radius, so its top corners fall exactly
    // on those of the page.
    RoundedRectPath(cr, 18, 22, 76, 24, 10);
    FillVertical(cr, 22, 46, Hex(0x7CE0A0), Hex(0x2FAE5E));
    Outline(cr, Hex(0x3B3A5C), 4);
    cairo_new_path(cr);
    for (int i = 0; i < 2; ++i) {
        RoundedRectPath(cr, 36 + i * 34, 14, 8, 18, 4);
        Source(cr, Hex(0x3B3A5C));
        cairo_fill(cr);
    }
    DrawTick(cr, 56, 74, 44);
}

void DrawGear(cairo_t* cr) {
    auto gear = [](cairo_t* k) {
        StarPath(k, 48, 48, 40, 30, 8, 0);
        cairo_new_sub_path(k);
        // The hole is traced backwards, so under the default winding rule it cancels the star and
        // stays open, provided StarPath runs in the positive direction.
        cairo_arc_negative(k, 48, 48, 13, 2 * kPi, 0);
    };
    SoftShadow(cr, gear, 6, 0, 3, kBlack, 0.35);
    gear(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Source(cr, Hex(0x2F3A52));
    cairo_set_line_width(cr, 8);
    // Keeping the path lets the metal fill cover the inner half of the 8 px stroke, which leaves a
    // 4 px border outside the teeth and inside the hole.
    cairo_stroke_preserve(cr);
    FillVertical(cr, 8, 88, Hex(0xE9EEF7), Hex(0x8F9AB2));
    cairo_new_path(cr);
    CirclePath(cr, 48, 48, 22);
    cairo_arc_negative(cr, 48, 48, 13, 2 * kPi, 0);
    Source(cr, kWhite, 0.35);
    cairo_fill(cr);
}

void DrawNote(cairo_t* cr) {
    auto note = [](cairo_t* k) {
        EllipsePath(k, 30, 74, 14, 11);
        EllipsePath(k, 70, 66, 14, 11);
        cairo_rectangle(k, 38, 24, 7, 52);
        cairo_rectangle(k, 78, 16, 7, 52);
        // The beam turns in the same direction as cairo_rectangle does. In the winding fill below,
        // opposite turns would cancel where beam and stems overlap and leave gaps.
        cairo_move_to(k, 38, 24);
        cairo_line_to(k, 85, 14);
        cairo_line_to(k, 85, 28);
        cairo_line_to(k, 38, 38);
        cairo_close_path(k);
    };
    SoftShadow(cr, note, 6, 0, 3, kBlack, 0.35);
    note(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    Source(cr, kInk);
    cairo_set_line_width(cr, 7);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    note(cr);
    FillVertical(cr, 14, 86, Hex(0xB38CFF), Hex(0x6A3FD0));
    cairo_new_path(cr);
}

void DrawSpeaker(cairo_t* cr) {
    auto cone = [](cairo_t* k) {
        cairo_move_to(k, 14, 38);
        cairo_line_to(k, 30, 38);
        cairo_line_to(k, 52, 18);
        cairo_line_to(k, 52, 78);
        cairo_line_to(k, 30, 58);
        cairo_line_to(k, 14, 58);
        cairo_close_path(k);
    };
    SoftShadow(cr, cone, 6, 0, 3, kBlack, 0.35);
    cone(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Source(cr, kInk);
    cairo_set_line_width(cr, 7);
    cairo_stroke_preserve(cr);
    FillVertical(cr, 18, 78, Hex(0xB38CFF), Hex(0x6A3FD0));
    cairo_new_path(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 2; ++i) {
        cairo_new_sub_path(cr);
        // Two arcs open to the right, 0.8 radians or about 46 degrees above and below the
        // horizontal. The outer one reaches 52 + 30 + 4.5 = 86.5 with its stroke, still inside the
        // 96 px canvas.
        cairo_arc(cr, 52, 48, 16 + i * 14, -0.8, 0.8);
        Source(cr, kInk);
        cairo_set_line_width(cr, 9);
        cairo_stroke_preserve(cr);
        Source(cr, Hex(0xB38CFF));
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
}

void DrawPhoneBuzz(cairo_t* cr) {
    SoftShadow(
        cr, [](cairo_t* k) { RoundedRectPath(k, 30, 12, 36, 72, 8); }, 6, 0, 3, kBlack, 0.35);
    RoundedRectPath(cr, 30, 12, 36, 72, 8);
    FillVertical(cr, 12, 84, Hex(0xB38CFF), Hex(0x6A3FD0));
    Outline(cr, kInk, 5);
    cairo_new_path(cr);
    RoundedRectPath(cr, 36, 20, 24, 50, 3);
    FillVertical(cr, 20, 70, Hex(0xDDF4FF), Hex(0x8FD2FF));
    cairo_new_path(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int side = -1; side <= 1; side += 2) {
        for (int i = 0; i < 2; ++i) {
            // The zigzags start at x 22 and 12 on the left and 74 and 84 on the right, mirrored
            // about 48. The side also flips the 4 px swing, so it points outwards on both. All
            // four collect in one path for the single stroke below.
            const double x = 48 + side * (26 + i * 10);
            cairo_move_to(cr, x, 34);
            cairo_line_to(cr, x + side * 4, 42);
            cairo_line_to(cr, x, 50);
            cairo_line_to(cr, x + side * 4, 58);
        }
    }
    Source(cr, kInk);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

void DrawAdIcon(cairo_t* cr) {
    GlossyRoundRect(cr, 10, 18, 76, 60, 14, Hex(0x5CCB2E), Hex(0x1E5E0C), 6);
    cairo_move_to(cr, 40, 32);
    cairo_line_to(cr, 62, 45);
    cairo_line_to(cr, 40, 58);
    cairo_close_path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Source(cr, Hex(0x1E5E0C));
    cairo_set_line_width(cr, 6);
    // The white fill comes after the stroke and hides its inner half, so 3 px of dark edge remain
    // outside and the triangle keeps its full size.
    cairo_stroke_preserve(cr);
    Source(cr, kWhite);
    cairo_fill(cr);
}

void AddRewards(SpriteCatalog& c) {
    // The crown nearly fills its canvas: at width 84 the outer tip balls already reach from about
    // x 1.8 to 94.2 of 96.
    c.Add("crown", 96, 80, "home", [](cairo_t* cr) { DrawCrown(cr, 48, 42, 84); });
    c.Add("chest_closed", 200, 180, "home", [](cairo_t* cr) { DrawChest(cr, false); });
    c.Add("chest_open", 200, 180, "home", [](cairo_t* cr) { DrawChest(cr, true); });
    c.Add("piggy", 200, 180, "home", [](cairo_t* cr) { DrawPiggy(cr, false); });
    c.Add("piggy_full", 200, 180, "home", [](cairo_t* cr) { DrawPiggy(cr, true); });
    c.Add("gift", 128, 128, "home", [](cairo_t* cr) { DrawGift(cr, 64, 64, 120); });
    c.Add("lock", 96, 96, "home", [](cairo_t* cr) { DrawLock(cr, 48, 44, 88); });
}

void AddMap(SpriteCatalog& c) {
    const char* states[3] = {"station_locked", "station_current", "station_done"};
    // The position in the table is the state passed to DrawStation, so the names must stay in that
    // order. Capturing i by value gives the function its own number even if it runs after the
    // loop.
    for (int i = 0; i < 3; ++i) c.Add(states[i], 128, 128, "home", [i](cairo_t* cr) { DrawStation(cr, i); });
    for (int d = 0; d < 3; ++d)
        c.Add("station_frame_" + std::to_string(d), 160, 160, "home",
              [d](cairo_t* cr) { DrawStationFrame(cr, d); });
    c.Add("station_fx_orange", 192, 192, "home", [](cairo_t* cr) { DrawGlowRing(cr, 192, Hex(0xFF9A1F)); });
    c.Add("station_fx_red", 192, 192, "home", [](cairo_t* cr) { DrawGlowRing(cr, 192, Hex(0xF0245E)); });
    c.Add("kuang", 176, 176, "home", [](cairo_t* cr) { DrawGlowRing(cr, 176, Hex(0xFFE14D)); });
    c.Add("map_line_off", 36, 64, "home", [](cairo_t* cr) { DrawMapLine(cr, false); });
    c.Add("map_line_on", 36, 64, "home", [](cairo_t* cr) { DrawMapLine(cr, true); });
    // pivot on the fingertip so the hand can be placed straight onto a ball
    c.Add("tutorial_hand", 160, 160, "home", DrawHand).Pivot(59.0 / 160, 1 - 16.0 / 160);
}

void AddTabs(SpriteCatalog& c) {
    const std::pair<const char*, Draw> tabs[] = {{"tab_shop", DrawBag},
                                                 {"tab_rooms", DrawSofa},
                                                 {"tab_home", DrawHouse},
                                                 {"tab_rank", DrawTrophy},
                                                 {"tab_events", DrawCalendar}};
    for (const auto& [name, draw] : tabs) {
        // The lambda below needs its own copy of the function: the table is local to this call,
        // and a reference into it would dangle if the picture is drawn later.
        const Draw d = draw;
        c.Add(name, 112, 112, "tab", d);
        c.Add(std::string(name) + "_off", 112, 112, "tab", [d](cairo_t* cr) { Desaturated(cr, d); });
    }
    c.Add("tab_locked", 112, 112, "tab", [](cairo_t* cr) {
        // Just the calendar goes through Desaturated; the lock is drawn straight on cr afterwards,
        // so it keeps its full colour on top of the grey.
        Desaturated(cr, DrawCalendar);
        DrawLock(cr, 80, 78, 48);
    });
}

void AddIcons(SpriteCatalog& c) {
    c.Add("icon_settings", 96, 96, "icon", DrawGear);
    c.Add("icon_music", 96, 96, "icon", DrawNote);
    c.Add("icon_sound", 96, 96, "icon", DrawSpeaker);
    c.Add("icon_haptic", 96, 96, "icon", DrawPhoneBuzz);
    c.Add("icon_ad", 96, 96, "icon", DrawAdIcon);
    c.Add("icon_play", 96, 96, "icon", [](cairo_t* cr) {
        GlossyDisc(cr, 48, 46, 40, Hex(0x5CCB2E), Hex(0x1E5E0C));
        // The triangle's centre of mass is at x (38 + 66 + 38) / 3, about 47.3, close to the
        // disc's centre at 48. Centring its bounding box instead would make it look shifted to the
        // left.
        cairo_move_to(cr, 38, 28);
        cairo_line_to(cr, 66, 46);
        cairo_line_to(cr, 38, 64);
        cairo_close_path(cr);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        Source(cr, Hex(0x1E5E0C));
        cairo_set_line_width(cr, 6);
        cairo_stroke_preserve(cr);
        Source(cr, kWhite);
        cairo_fill(cr);
    });
}

}  // namespace

void AddHomeSprites(SpriteCatalog& c) {
    AddRewards(c);
    AddMap(c);
    AddTabs(c);
    AddIcons(c);
}

}  // namespace art
