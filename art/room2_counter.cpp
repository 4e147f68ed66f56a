// Room 2 counter run and the open shelves above it. The counter stands against the back
// wall from x 170 to 980 of its sprite, leaving the left corner to the plant; its worktop
// lies at y 30..50 (frame y ~900), low enough for the tap to fit above it.
#include <cmath>

#include "room2_pieces.h"
#include "room_kit.h"

namespace art::room2 {

using namespace art::room;

namespace {

// In y these stack up as the worktop surface at 30..50, its front edge at 50..64, the cupboard
// body at 64..372 and the plinth from 372. Changing one moves what is measured from it, but the
// fixed y numbers in Sink, Kettle and the pans stay where they are.
constexpr double kLeft = 170, kRight = 980, kTop = 30, kFront = 50, kBody = 64, kPlinth = 372;

// The style changes two things: DoorFace picks the groove pattern from it, and Handle swaps its
// bar or knob for a cup pull on kShaker.
enum class Door { kFlat, kArched, kShaker, kBeadboard };

// Palette and door style of one counter. The looks fill it by position, so the field order
// matters: swapping two Rgb fields still compiles and silently changes the colours.
struct Counter {
    Rgb paint, worktop, handle, range, sink;
    Door door;
};

// The surface is a trapezoid with its back edge at x 174..976 and its front edge at 162..988. The
// front band also starts at 162 and is 826 wide, so it meets both front corners.
void Worktop(cairo_t* cr, const Counter& s) {
    auto top = [](cairo_t* k) {
        cairo_move_to(k, kLeft + 4, kTop);
        cairo_line_to(k, kRight - 4, kTop);
        cairo_line_to(k, kRight + 8, kFront);
        cairo_line_to(k, kLeft - 8, kFront);
        cairo_close_path(k);
    };
    auto edge = [](cairo_t* k) {
        cairo_rectangle(k, kLeft - 8, kFront, kRight - kLeft + 16, kBody - kFront);
    };
    TableTop(cr, top, edge, s.worktop, kTop, kFront);
}

// The shaker test comes first, so a shaker counter gets a cup pull whatever upright says.
// Otherwise Doors passes true for a 32-tall bar centred on y, and Drawers passes false for a round
// knob.
void Handle(cairo_t* cr, double x, double y, bool upright, const Counter& s) {
    if (s.door == Door::kShaker) {
        // brass cup pull
        Body(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, x - 12, y - 3);
                cairo_curve_to(k, x - 10, y + 7, x + 10, y + 7, x + 12, y - 3);
                cairo_close_path(k);
            },
            y - 3, y + 6, Lighter(s.handle, 0.3), s.handle, 2);
        return;
    }
    if (upright) {
        Body(
            cr, [&](cairo_t* k) { RoundedRectPath(k, x - 3, y - 16, 6, 32, 3); }, y - 16, y + 16,
            Lighter(s.handle, 0.4), s.handle, 2);
        return;
    }
    Knob(cr, x, y, 6, s.handle);
}

// x, y is the top left corner of the front. The panel insets are fixed distances, not shares of w
// and h, so a shaker front must be more than 28 in both directions for its panel to have any area.
void DoorFace(cairo_t* cr, double x, double y, double w, double h, const Counter& s) {
    Body(
        cr, [&](cairo_t* k) { RoundedRectPath(k, x, y, w, h, 4); }, y, y + h, Lighter(s.paint, 0.12),
        Darker(s.paint, 0.06), 2.5);
    const Rgb groove = Darker(s.paint, 0.22);
    switch (s.door) {
        // The sides rise to y + 40 and both control points sit at y + 12, which puts the crown at
        // y + 19: (40 + 3 x 12 + 3 x 12 + 40) / 8.
        case Door::kArched:
            Line(
                cr,
                [&](cairo_t* k) {
                    cairo_move_to(k, x + 14, y + h - 14);
                    cairo_line_to(k, x + 14, y + 40);
                    cairo_curve_to(k, x + 14, y + 12, x + w - 14, y + 12, x + w - 14, y + 40);
                    cairo_line_to(k, x + w - 14, y + h - 14);
                    cairo_close_path(k);
                },
                groove, 2.5, 0.8);
            break;
        case Door::kShaker:
            cairo_rectangle(cr, x + 14, y + 14, w - 28, h - 28);
            FillVertical(cr, y + 14, y + h - 14, Darker(s.paint, 0.1), s.paint);
            Outline(cr, groove, 2);
            // Drops the panel path, so the fill below colours only the thin light strip along the
            // panel's lower edge.
            cairo_new_path(cr);
            cairo_rectangle(cr, x + 15, y + h - 16, w - 30, 2);
            Source(cr, kWhite, 0.4);
            cairo_fill(cr);
            break;
        case Door::kBeadboard:
            // Grooves start 12 in and stop before the last 6. On a door 122 wide they fall at 12,
            // 26 and so on to 110; the next, 124, is past the limit of 116.
            for (double gx = x + 12; gx < x + w - 6; gx += 14)
                Line(
                    cr,
                    [&](cairo_t* k) {
                        cairo_move_to(k, gx, y + 10);
                        cairo_line_to(k, gx, y + h - 10);
                    },
                    groove, 1.8, 0.7);
            break;
        case Door::kFlat:
            break;
    }
}

void Drawers(cairo_t* cr, double x, double w, const Counter& s) {
    // The 16 is 6 above, 2 in each of the two gaps and 6 below. That makes h about 97.3 and puts
    // the tops at 70, 169.3 and 268.7, and the last drawer ends at 366, level with the doors.
    const double h = (kPlinth - kBody - 16) / 3.0;
    for (int i = 0; i < 3; ++i) {
        const double y = kBody + 6 + i * (h + 2);
        DoorFace(cr, x + 6, y, w - 12, h, s);
        Handle(cr, x + w / 2, y + (s.door == Door::kShaker ? 22 : h / 2), false, s);
    }
}

void Doors(cairo_t* cr, double x, double w, const Counter& s) {
    // The 16 is a margin of 6 at either side plus the gap of 4. With w 260 a door is 122 wide, and
    // the pair covers x + 6..x + 128 and x + 132..x + 254.
    const double h = kPlinth - kBody - 12, dw = (w - 16) / 2;
    for (int i = 0; i < 2; ++i) {
        DoorFace(cr, x + 6 + i * (dw + 4), kBody + 6, dw, h, s);
        // Both handles sit close to the gap, so the doors seem to open from the middle: at w 260
        // they are at x + 112 and x + 152.
        Handle(cr, i == 0 ? x + dw - 10 : x + dw + 30, kBody + 50, true, s);
    }
}

// Oven with a glass door and a row of knobs, the hob drawn on the worktop above it.
void Range(cairo_t* cr, double x, double w, const Counter& s) {
    // Widths follow w but heights are fixed: the oven door takes y 108..338 of the body's 64..372.
    // The window and the rail go over the oven door, so they must come after it.
    Body(
        cr, [&](cairo_t* k) { cairo_rectangle(k, x, kBody, w, kPlinth - kBody); }, kBody, kPlinth,
        Lighter(s.range, 0.15), Darker(s.range, 0.1), 3);
    // With w 200 the knobs land at x + 40, 80, 120 and 160, leaving the same space at the ends as
    // between them.
    for (int i = 0; i < 4; ++i) Knob(cr, x + w * (0.2 + i * 0.2), kBody + 20, 7, Lighter(s.range, 0.45));
    Body(
        cr, [&](cairo_t* k) { RoundedRectPath(k, x + 16, kBody + 44, w - 32, 230, 10); }, kBody + 44,
        kBody + 274, Lighter(s.range, 0.08), Darker(s.range, 0.12), 2.5);
    RoundedRectPath(cr, x + 34, kBody + 90, w - 68, 150, 8);
    FillVertical(cr, kBody + 90, kBody + 240, Hex(0x3A2E2E), Hex(0x5A4640));
    Outline(cr, kOutline, 2);
    // Fill and outline share the path built above; clearing it keeps the window out of the next
    // shape.
    cairo_new_path(cr);
    GlossCap(cr, x + w * 0.4, kBody + 110, w * 0.2, 8, 0.25);
    Body(
        cr, [&](cairo_t* k) { RoundedRectPath(k, x + 30, kBody + 58, w - 60, 10, 5); }, kBody + 58,
        kBody + 68, Hex(0xF4EEE2), Hex(0xB8B0A4), 2);
    for (double hx : {x + w * 0.3, x + w * 0.7}) {
        EllipsePath(cr, hx, (kTop + kFront) / 2, w * 0.16, 6);
        Source(cr, Hex(0x4A3C3A), 0.85);
        cairo_fill(cr);
    }
}

void Sink(cairo_t* cr, double cx, const Counter& s) {
    // The basin covers y 32..48, inside the surface at 30..50, and is darker at the top so that it
    // looks sunk.
    EllipsePath(cr, cx, 40, 66, 8);
    FillVertical(cr, 32, 48, Darker(s.sink, 0.35), Darker(s.sink, 0.1));
    Outline(cr, kOutline, 2);
    cairo_new_path(cr);
    // swan-neck tap
    Line(
        cr,
        [&](cairo_t* k) {
            // The same curve is stroked twice, 9 wide in the outline colour and then 5 wide in the
            // sink colour, which leaves a rim of 2 on each side. Change both copies together. It
            // peaks near y 9.5, so the wide stroke still clears the sprite's top.
            cairo_move_to(k, cx, 32);
            cairo_line_to(k, cx, 16);
            cairo_curve_to(k, cx, 7, cx + 20, 7, cx + 20, 18);
        },
        kOutline, 9);
    Line(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, cx, 32);
            cairo_line_to(k, cx, 16);
            cairo_curve_to(k, cx, 7, cx + 20, 7, cx + 20, 18);
        },
        s.sink, 5);
    for (double dx : {-16.0, 16.0}) Knob(cr, cx + dx, 28, 5, s.sink);
}

void Plinth(cairo_t* cr, const Counter& s) {
    // The shadow goes first so that the plinth covers its upper part. The plinth is 4 narrower
    // than the run at either end, which sets it back under the body.
    ContactShadow(cr, (kLeft + kRight) / 2, kPlinth + 22, (kRight - kLeft) / 2 + 10, 8, 0.35);
    Body(
        cr, [](cairo_t* k) { cairo_rectangle(k, kLeft + 4, kPlinth, kRight - kLeft - 8, 26); }, kPlinth,
        kPlinth + 26, Darker(s.paint, 0.25), Darker(s.paint, 0.4), 2.5);
}

// Paints a complete counter from back to front; the looks then add their own details over it. The
// units are 260, 180, 200 and the remaining 170 wide, 810 in all, and of these only the last
// follows kRight.
void Run(cairo_t* cr, const Counter& s) {
    Plinth(cr, s);
    // A dark backing behind the fronts. It shows in the gaps around doors and drawers and reads as
    // shadow between them.
    Body(
        cr, [](cairo_t* k) { cairo_rectangle(k, kLeft, kBody, kRight - kLeft, kPlinth - kBody); }, kBody,
        kPlinth, Darker(s.paint, 0.18), Darker(s.paint, 0.3), 3);
    Doors(cr, kLeft, 260, s);
    Drawers(cr, kLeft + 260, 180, s);
    Range(cr, kLeft + 440, 200, s);
    Doors(cr, kLeft + 640, kRight - kLeft - 640, s);
    Worktop(cr, s);
    // Has to follow Worktop, which would otherwise cover the basin. At kLeft + 130 it is centred
    // on the first cupboard.
    Sink(cr, kLeft + 130, s);
}

// A pot and a kettle on the hob; `kettle` its colour.
void Kettle(cairo_t* cr, double cx, Rgb c) {
    // The foot is at y 40, midway across the worktop surface, so a kettle has to be drawn after
    // Run. The spout's line ends at cx + 34, the room to keep free on its right.
    Body(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, cx - 22, 40);
            cairo_curve_to(k, cx - 24, 18, cx - 12, 11, cx, 11);
            cairo_curve_to(k, cx + 12, 11, cx + 24, 18, cx + 22, 40);
            cairo_close_path(k);
        },
        11, 40, Lighter(c, 0.3), Darker(c, 0.1), 2.5);
    Line(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, cx + 20, 28);
            cairo_line_to(k, cx + 34, 17);
        },
        kOutline, 6);
    Knob(cr, cx, 10, 4, Darker(c, 0.2));
    GlossCap(cr, cx - 8, 20, 6, 4, 0.5);
}

void WornCounter(cairo_t* cr) {
    const Counter s{Hex(0xB8AE9C), Hex(0xA79F92), Hex(0x8A8278), Hex(0xA8A298), Hex(0xA9A49C), Door::kFlat};
    Run(cr, s);
    // one door hangs open on a broken hinge
    cairo_save(cr);
    // Turns about a point near the top left corner of the second sink door. Over the height of
    // 294, 0.05 radians swings the foot about 15 to the left, across the first door.
    cairo_translate(cr, kLeft + 136, kBody + 6);
    cairo_rotate(cr, 0.05);
    // DoorFace adds no handle, and this front hides the one that Doors drew underneath.
    DoorFace(cr, 0, 0, 118, kPlinth - kBody - 14, s);
    cairo_restore(cr);
    // chipped paint, a rust streak below the sink and a scorched oven window
    Scatter rnd(13);
    // Centres stay 10 inside the body and the radii reach at most 8 and 5, so the chips do not
    // spill over its edges. The next loop draws from the same rnd, so taking more or fewer values
    // here moves its chips too.
    for (int i = 0; i < 18; ++i) {
        EllipsePath(cr, rnd.Range(kLeft + 10, kRight - 10), rnd.Range(kBody + 10, kPlinth - 10),
                    rnd.Range(3, 8), rnd.Range(2, 5));
        Source(cr, Hex(0x8E8070));
        cairo_fill(cr);
    }
    for (int i = 0; i < 6; ++i) {
        // With a centre at y 52 and a height of 3 either way, these straddle the worktop's front
        // corner at y 50.
        EllipsePath(cr, rnd.Range(kLeft, kRight), kFront + 2, rnd.Range(5, 10), 3);
        Source(cr, Hex(0xD8D0C2));
        cairo_fill(cr);
    }
    Line(
        cr,
        [](cairo_t* k) {
            // Begins just under the worktop, near the sink's centre at kLeft + 130; the opacity of
            // 0.6 lets the door show through.
            cairo_move_to(k, kLeft + 120, kBody + 4);
            cairo_curve_to(k, kLeft + 124, kBody + 40, kLeft + 118, kBody + 60, kLeft + 122, kBody + 90);
        },
        Hex(0x9A6A40), 4, 0.6);
    // a dented pan left on the hob
    Body(
        cr, [](cairo_t* k) { RoundedRectPath(k, kLeft + 480, 14, 56, 26, 5); }, 14, 40, Hex(0x9A948C),
        Hex(0x6E6860), 2.5);
    Line(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, kLeft + 536, 22);
            cairo_line_to(k, kLeft + 580, 16);
        },
        kOutline, 5);
}

void WarmCounter(cairo_t* cr) {
    const Counter s{kWarm.light, kWarm.wood, Hex(0xC99A4A), kWarm.main, Hex(0xE9E4DA), Door::kArched};
    // Run still draws doors under the sink. The skirt hides them and their handles, so it must
    // keep covering kLeft + 6..kLeft + 254.
    Run(cr, s);
    // a gathered gingham skirt under the sink in place of doors
    auto skirt = [](cairo_t* k) {
        cairo_move_to(k, kLeft + 6, kBody + 4);
        cairo_line_to(k, kLeft + 254, kBody + 4);
        cairo_line_to(k, kLeft + 256, kPlinth);
        // The path has come down the right side, so the hem runs leftwards: eight scallops of 32
        // lead from kLeft + 256 back to kLeft. Control points 6 below kPlinth make each one sag
        // about 4.5.
        for (int i = 8; i > 0; --i)
            cairo_curve_to(k, kLeft + i * 32 - 10, kPlinth + 6, kLeft + i * 32 - 22, kPlinth + 6,
                           kLeft + i * 32 - 32, kPlinth);
        cairo_close_path(k);
    };
    Body(cr, skirt, kBody, kPlinth, Lighter(kWarm.main, 0.15), kWarm.main, 3);
    // The stripes are plain rectangles, so the skirt is built again as a clip that trims them. The
    // restore below lifts the clip; without it the kettle, which lies outside the skirt, would not
    // appear.
    cairo_save(cr);
    skirt(cr);
    cairo_clip(cr);
    for (double x = kLeft; x < kLeft + 260; x += 24) {
        // Stripes of 12 every 24 leave gaps of equal width, and the extra 10 in height carries
        // them past the sagging hem.
        cairo_rectangle(cr, x, kBody, 12, kPlinth - kBody + 10);
        Source(cr, kWhite, 0.3);
        cairo_fill(cr);
    }
    for (double y = kBody + 6; y < kPlinth; y += 24) {
        cairo_rectangle(cr, kLeft, y, 260, 12);
        // Where this crosses an upright stripe, white at 0.3 is laid twice and covers 1 - 0.7 x
        // 0.7 = 0.51, giving the gingham its palest squares.
        Source(cr, kWhite, 0.3);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    Kettle(cr, kLeft + 510, kWarm.accent);
}

void FreshCounter(cairo_t* cr) {
    const Counter s{kFresh.main, Hex(0xF4F2EA), Hex(0xD9B46A), Hex(0xF2F0E6), Hex(0xDCE0DC), Door::kShaker};
    Run(cr, s);
    // faint marble veins on the worktop
    Line(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, kLeft + 260, 36);
            cairo_curve_to(k, kLeft + 320, 30, kLeft + 360, 46, kLeft + 420, 38);
            // The second move_to starts a separate vein, leaving out the stretch above the oven at
            // kLeft + 440..kLeft + 640.
            cairo_move_to(k, kLeft + 660, 34);
            cairo_curve_to(k, kLeft + 700, 42, kLeft + 740, 36, kLeft + 800, 44);
        },
        Hex(0xC9CFC6), 1.5);
    Kettle(cr, kLeft + 580, Hex(0xFBFBF6));
    // a tea towel over the oven rail
    Body(
        cr, [](cairo_t* k) { RoundedRectPath(k, kLeft + 500, kBody + 60, 44, 70, 4); }, kBody + 60,
        kBody + 130, kWhite, Hex(0xE2E8E0), 2);
    // The towel's top at kBody + 60 lies on the rail that Range draws at kBody + 58, so towel and
    // stripes must move with that rail.
    for (double y : {kBody + 80, kBody + 110})
        Flat(
            cr, [&](cairo_t* k) { cairo_rectangle(k, kLeft + 502, y, 40, 5); }, kFresh.main);
}

void DustyCounter(cairo_t* cr) {
    const Counter s{Hex(0x7F9DC4), kDusty.wood,   Hex(0xD9A441),
                    Hex(0x4F6F9E), Hex(0xD8C48A), Door::kBeadboard};
    Run(cr, s);
    // Covers y 34..48, inside the worktop surface, and comes before the kettle and the pan so that
    // the grain does not cross them.
    Grain(cr, kLeft + 20, 34, kRight - kLeft - 40, 14, kDusty.wood, 7);
    Kettle(cr, kLeft + 490, kDusty.accent);
    // a copper pan beside it
    Body(
        cr, [](cairo_t* k) { RoundedRectPath(k, kLeft + 560, 18, 50, 22, 4); }, 18, 40, Hex(0xE8A070),
        Hex(0xB8683E), 2.5);
}

// ---- shelves: 300 x 200 on the wall --------------------------------------------------------

struct Shelf {
    Rgb wood;
    double y;
};

// y is the top surface, so whatever stands on the board takes the same y as its base. The board is
// 12 thick, hence the y + 12 for the brackets in WarmShelf.
void Board(cairo_t* cr, double x, double y, double w, Rgb wood) {
    SoftShadow(
        cr, [&](cairo_t* k) { cairo_rectangle(k, x, y, w, 12); }, 5, 0, 6, kBlack, 0.3);
    Body(
        cr, [&](cairo_t* k) { RoundedRectPath(k, x, y, w, 12, 2); }, y, y + 12, Lighter(wood, 0.25), wood,
        2.5);
}

void Bracket(cairo_t* cr, double x, double y, Rgb c, bool curly) {
    Body(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, x - 5, y);
            cairo_line_to(k, x + 5, y);
            if (curly)
                cairo_curve_to(k, x + 5, y + 20, x - 2, y + 30, x - 5, y + 34);
            else
                cairo_line_to(k, x - 5, y + 30);
            cairo_close_path(k);
        },
        y, y + 34, Lighter(c, 0.2), c, 2);
}

// base is the foot and h the height of the glass; the lid adds 8 above it. With base 84 and h 56
// the glass starts at 28, the contents fill 50.4..81 and the lid spans 20..30.
void Jar(cairo_t* cr, double x, double base, double w, double h, Rgb glass, Rgb fill, Rgb lid) {
    RoundedRectPath(cr, x - w / 2, base - h, w, h, 6);
    FillVertical(cr, base - h, base, Lighter(glass, 0.3), glass, 0.85);
    cairo_new_path(cr);
    RoundedRectPath(cr, x - w / 2 + 3, base - h * 0.6, w - 6, h * 0.6 - 3, 4);
    Source(cr, fill, 0.9);
    cairo_fill(cr);
    // The contents have used up the earlier path, so the glass is built again and its outline
    // lands on top of them.
    RoundedRectPath(cr, x - w / 2, base - h, w, h, 6);
    Outline(cr, kOutline, 2.5);
    cairo_new_path(cr);
    Body(
        cr, [&](cairo_t* k) { RoundedRectPath(k, x - w / 2 - 2, base - h - 8, w + 4, 10, 3); }, base - h - 8,
        base - h + 2, Lighter(lid, 0.3), lid, 2);
    GlossCap(cr, x - w * 0.22, base - h * 0.7, w * 0.1, h * 0.2, 0.5);
}

void WornShelf(cairo_t* cr) {
    const Rgb wood = Hex(0x8E7A63);
    Bracket(cr, 60, 120, Hex(0x8A8278), false);
    // the right bracket has given way and the board tilts
    cairo_save(cr);
    // The board turns about its own middle, so its ends move about 8 up on the left and 8 down on
    // the right. At x 60 its underside comes to about 119.7, which still rests on the left bracket
    // at y 120.
    cairo_translate(cr, 150, 120);
    cairo_rotate(cr, 0.07);
    Board(cr, -120, -6, 240, wood);
    // In the turned frame -6 is the board's top, so the cup and the tin lean with it.
    Cup(cr, -70, -6, 34, Hex(0xC9C2B6));
    // a dented tin
    Body(
        cr, [](cairo_t* k) { RoundedRectPath(k, 0, -60, 40, 54, 4); }, -60, -6, Hex(0xB0A898), Hex(0x8A8276),
        2.5);
    Flat(
        cr, [](cairo_t* k) { cairo_rectangle(k, 2, -44, 36, 16); }, Hex(0xA88E66));
    cairo_restore(cr);
    Crack(cr, 220, 126, 50, 0.2, 3);
    // cobweb in the corner
    Line(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 236, 20);
            cairo_line_to(k, 290, 70);
            cairo_move_to(k, 262, 20);
            cairo_line_to(k, 272, 60);
            cairo_move_to(k, 244, 34);
            cairo_curve_to(k, 260, 40, 276, 46, 290, 40);
        },
        kWhite, 1.2, 0.6);
}

void WarmShelf(cairo_t* cr) {
    const Rgb wood = kWarm.wood;
    for (double y : {84.0, 148.0}) {
        // Brackets go before their board, whose outline then closes the joint at y + 12.
        Bracket(cr, 40, y + 12, wood, true);
        Bracket(cr, 260, y + 12, wood, true);
        Board(cr, 14, y, 272, wood);
    }
    Jar(cr, 50, 84, 40, 56, Hex(0xF8F0E4), Hex(0xF6D7A8), kWarm.main);
    Jar(cr, 100, 84, 36, 44, Hex(0xF8F0E4), Hex(0xE8A94F), kWarm.main);
    Jar(cr, 146, 84, 34, 64, Hex(0xF8F0E4), Hex(0xD49A5A), kWarm.main);
    Book(cr, 200, 84, 18, 60, 0, kWarm.main);
    Book(cr, 220, 84, 18, 54, 0, kWarm.accent);
    Book(cr, 244, 84, 18, 56, 0.18, kWarm.light);
    for (int i = 0; i < 3; ++i) Cup(cr, 60 + i * 56, 148, 32, i == 1 ? kWarm.accent : kWarm.main);
    // a little pot of basil
    Pot(cr, 232, 120, 148, 32, 26, Hex(0xE0895E));
    // Angles fan out 1 radian to either side of straight up, which is -kPi / 2 because y grows
    // downwards.
    for (int i = 0; i < 5; ++i) Leaf(cr, 232, 116, 24, -kPi / 2 + (i - 2) * 0.5, 0.38, Hex(0x6FAA5E));
}

void FreshShelf(cairo_t* cr) {
    const Rgb white = Hex(0xFBFBF6);
    // one long white ledge with a hook rail under it
    Board(cr, 20, 96, 260, white);
    Body(
        cr, [](cairo_t* k) { RoundedRectPath(k, 30, 124, 240, 8, 4); }, 124, 132, Lighter(kFresh.wood, 0.2),
        kFresh.wood, 2);
    for (int i = 0; i < 4; ++i) {
        const double x = 60 + i * 58;
        Line(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, x, 130);
                cairo_line_to(k, x, 142);
            },
            Hex(0xC99A4A), 2.5);
        cairo_save(cr);
        // The cup is drawn at the moved origin, so its base lies at y 176, below the hook that
        // ends at 142.
        cairo_translate(cr, x, 176);
        Cup(cr, 0, 0, 36, i % 2 ? kFresh.main : white);
        cairo_restore(cr);
    }
    Jar(cr, 54, 96, 36, 60, Hex(0xE6F2EA), Hex(0xF2F0E6), kFresh.wood);
    Jar(cr, 100, 96, 32, 44, Hex(0xE6F2EA), Hex(0xE3C79A), kFresh.wood);
    // a trailing pothos spilling over the edge
    Pot(cr, 170, 60, 96, 44, 34, white);
    Stem(cr, 156, 94, 140, 130, 150, 166, Hex(0x6FA582), 2);
    for (int i = 0; i < 6; ++i)
        Leaf(cr, 146 + (i % 2 ? 6 : -6), 104 + i * 11, 18, i % 2 ? 0.5 : kPi - 0.5, 0.45, kFresh.main);
    for (int i = 0; i < 4; ++i) Leaf(cr, 170, 56, 24, -kPi / 2 + (i - 1.5) * 0.6, 0.42, Hex(0x6FA582));
    Book(cr, 240, 96, 40, 14, 0, kFresh.second);
    // Base 82 is 96 less the lower book's thickness of 14, so this one lies on top of it.
    Book(cr, 240, 82, 34, 12, 0, kFresh.main);
}

void DustyShelf(cairo_t* cr) {
    const Rgb wood = kDusty.wood;
    // a plate rack: two boards joined by end panels
    for (double x : {18.0, 270.0})
        Body(
            cr, [&](cairo_t* k) { RoundedRectPath(k, x, 14, 12, 170, 3); }, 14, 184, Lighter(wood, 0.2), wood,
            2.5);
    Board(cr, 14, 92, 272, wood);
    Board(cr, 14, 172, 272, wood);
    for (int i = 0; i < 4; ++i) {
        const double x = 64 + i * 48;
        cairo_new_path(cr);
        // Centre 58 and half height 34 put the plate's foot at 92, exactly on the upper board.
        EllipsePath(cr, x, 58, 22, 34);
        FillRadial(cr, x - 6, 50, 36, kWhite, Hex(0xDCE5F0));
        Outline(cr, kOutline, 2.5);
        cairo_new_path(cr);
        EllipsePath(cr, x, 58, 14, 24);
        Source(cr, Hex(0x4F6F9E));
        cairo_set_line_width(cr, 3);
        cairo_stroke(cr);
    }
    Jar(cr, 60, 172, 40, 54, kDusty.light, Hex(0xE4AC3C), Hex(0x4F6F9E));
    Jar(cr, 110, 172, 36, 44, kDusty.light, Hex(0x7E5034), Hex(0x4F6F9E));
    // The tallest jar here: 172 - 60 - 8 puts its lid at 104, the underside of the upper board, so
    // a taller one would overlap it.
    Jar(cr, 158, 172, 34, 60, kDusty.light, Hex(0xF3E9D6), Hex(0x4F6F9E));
    Cup(cr, 214, 172, 34, kDusty.accent);
    Cup(cr, 250, 172, 30, Hex(0x7F9DC4));
}

}  // namespace

// Looks 1 to 3 pick a refurbished counter; 0 and any other value, negatives included, fall back to
// the worn one.
void DrawCabinets(cairo_t* cr, int look) {
    switch (look) {
        case 1:
            WarmCounter(cr);
            break;
        case 2:
            FreshCounter(cr);
            break;
        case 3:
            DustyCounter(cr);
            break;
        default:
            WornCounter(cr);
            break;
    }
}

// Uses the same numbering as DrawCabinets, so one look value gives a matching counter and shelf,
// again with the worn version as fallback.
void DrawShelves(cairo_t* cr, int look) {
    switch (look) {
        case 1:
            WarmShelf(cr);
            break;
        case 2:
            FreshShelf(cr);
            break;
        case 3:
            DustyShelf(cr);
            break;
        default:
            WornShelf(cr);
            break;
    }
}

}  // namespace art::room2
