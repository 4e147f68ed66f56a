// Room 3 window (with its curtains) and the pictures above the headboard.
#include <cmath>

#include "room3_pieces.h"
#include "room_kit.h"

namespace art::room3 {

using namespace art::room;

namespace {

// Paints two wall pieces with cairo, a curtained window and a group of pictures, each in four
// looks. DrawWindow and DrawPictures switch on an integer: 1, 2 and 3 pick a dressed-up painter,
// and any other value falls to the shabby one. Window painters work from the view forward into the
// room, because later paint covers earlier paint, and they share the glass rectangle below so that
// view and sash line up. Nothing is stored between calls; the context is saved and restored just
// around clips and transforms, so source colour and line width may come back changed.
constexpr double kGx = 84, kGy = 56, kGw = 192, kGh = 330;

void Glass(cairo_t* k) {
    cairo_rectangle(k, kGx, kGy, kGw, kGh);
}

// The save and restore pair takes the glass clip off again; without it the sash and curtains
// painted next would be cut to the glass too.
void DayView(cairo_t* cr, Rgb top, Rgb bottom, bool sunny) {
    cairo_save(cr);
    Glass(cr);
    cairo_clip(cr);
    View(cr, kGx, kGy, kGw, kGh, top, bottom, sunny);
    cairo_restore(cr);
}

// Evening sky with the moon and the first stars over dark hills.
void DuskView(cairo_t* cr) {
    cairo_save(cr);
    Glass(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, kGx, kGy, kGw, kGh);
    FillVertical(cr, kGy, kGy + kGh, Hex(0x3F5A86), Hex(0xF6C4A0));
    cairo_new_path(cr);
    Glow(cr, 220, 120, 70, Hex(0xFFF3C8), 0.5);
    CirclePath(cr, 220, 120, 22);
    Source(cr, Hex(0xFFF3D0));
    cairo_fill(cr);
    Scatter rnd(8);
    for (int i = 0; i < 14; ++i) {
        TwinklePath(cr, rnd.Range(kGx, kGx + kGw), rnd.Range(kGy, kGy + 170), rnd.Range(3, 6), 0.3);
        Source(cr, kWhite, 0.85);
        cairo_fill(cr);
    }
    // The skyline stays between y 300 and 330. Star centres end at y 226, well above it, and the
    // lit windows at y 340 lie wholly below it, so they must be painted after the hill.
    cairo_move_to(cr, kGx, 330);
    cairo_curve_to(cr, 140, 300, 200, 320, kGx + kGw, 300);
    cairo_line_to(cr, kGx + kGw, kGy + kGh);
    cairo_line_to(cr, kGx, kGy + kGh);
    cairo_close_path(cr);
    Source(cr, Hex(0x4A5E7E));
    cairo_fill(cr);
    // lit windows of a far house
    for (double x : {120.0, 134.0}) {
        cairo_rectangle(cr, x, 340, 8, 10);
        Source(cr, Hex(0xFFD98A));
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void WornWindow(cairo_t* cr) {
    DayView(cr, Hex(0xA9B4BF), Hex(0xD4D6D2), false);
    Stains(cr, 90, 60, 270, 380, 10, Hex(0x8C8170), 6);
    Sash(cr, Glass, kGx, kGy, kGw, kGh, 2, 3, Hex(0xA9B2A6), 7);
    Sill(cr, 60, 392, 240, Hex(0x9A9284));
    // an old sheet nailed up for a curtain, one corner fallen
    auto sheet = [](cairo_t* k) {
        cairo_move_to(k, 60, 36);
        cairo_line_to(k, 300, 40);
        cairo_curve_to(k, 290, 120, 300, 200, 296, 250);
        cairo_curve_to(k, 250, 200, 200, 170, 170, 120);
        cairo_curve_to(k, 130, 200, 90, 300, 64, 400);
        cairo_curve_to(k, 50, 280, 70, 150, 60, 36);
        cairo_close_path(k);
    };
    SoftShadow(cr, sheet, 6, 2, 4, kBlack, 0.25);
    Body(cr, sheet, 36, 400, Hex(0xE2DACB), Hex(0xC9BFAF), 3);
    Line(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 90, 60);
            cairo_curve_to(k, 100, 160, 90, 260, 80, 360);
            cairo_move_to(k, 200, 50);
            cairo_curve_to(k, 210, 100, 240, 160, 280, 220);
        },
        Hex(0xB0A696), 2, 0.8);
    EllipsePath(cr, 110, 200, 18, 12);
    Source(cr, Hex(0xB9A47E), 0.5);
    cairo_fill(cr);
    for (double x : {62.0, 300.0}) Knob(cr, x, 38, 4, Hex(0x6A625A));
}

void StringLights(cairo_t* cr, double x0, double x1, double y) {
    auto wire = [&](cairo_t* k) {
        cairo_move_to(k, x0, y);
        cairo_curve_to(k, x0 + (x1 - x0) * 0.3, y + 30, x0 + (x1 - x0) * 0.7, y + 30, x1, y);
    };
    Line(cr, wire, Hex(0x6A4A3A), 2);
    for (int i = 1; i < 10; ++i) {
        const double t = i / 10.0, x = x0 + (x1 - x0) * t;
        // With both control points 30 below the ends, the cubic's drop at parameter t is 3t(1-t) *
        // 30: 22.5 in the middle and 8.1 at t = 0.1. Changing the 30 in the wire means changing it
        // here too. Across, the match is only close: at t = 0.1 the wire has covered about 0.093
        // of the span, the bulb 0.1.
        const double sag = 3 * t * (1 - t) * 30;
        Glow(cr, x, y + sag + 8, 16, Hex(0xFFD98A), 0.5);
        cairo_new_path(cr);
        EllipsePath(cr, x, y + sag + 8, 4, 6);
        FillRadial(cr, x - 1, y + sag + 6, 7, kWhite, Hex(0xFFC860));
        // Outline strokes the path that FillRadial has left in place, so no new path may start
        // between the two; the cairo_new_path after it keeps this bulb out of the next one's glow.
        Outline(cr, kOutline, 1.5);
        cairo_new_path(cr);
    }
}

void Flowers(cairo_t* cr, const PathFn& clip, Rgb c) {
    cairo_save(cr);
    clip(cr);
    cairo_clip(cr);
    Scatter rnd(12);
    for (int i = 0; i < 60; ++i) {
        const double x = rnd.Range(0, 360), y = rnd.Range(20, 440);
        // The five petals, 72 degrees apart, collect in one path and are filled once; filling them
        // one by one at 0.75 opacity would deepen the colour wherever they overlap.
        for (int p = 0; p < 5; ++p) LeafShape(cr, x, y, 7, p * 2 * kPi / 5, 0.45);
        Source(cr, c, 0.75);
        cairo_fill(cr);
        CirclePath(cr, x, y, 2);
        Source(cr, kWarm.accent);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void WarmWindow(cairo_t* cr) {
    DayView(cr, Hex(0x8CCBF0), Hex(0xFFE8CC), true);
    Sash(cr, Glass, kGx, kGy, kGw, kGh, 2, 2, kWarm.light, 7);
    Sill(cr, 60, 392, 240, Hex(0xFFF6E8));
    Rod(cr, 14, 346, 30, kWarm.wood, 8);
    Drape(cr, 8, 110, 30, 432, 270, 30, kWarm.second, true);
    Drape(cr, 250, 352, 30, 432, 270, 30, kWarm.second, false);
    Flowers(
        cr,
        [](cairo_t* k) {
            cairo_rectangle(k, 8, 30, 104, 410);
            cairo_rectangle(k, 248, 30, 104, 410);
        },
        kWarm.main);
    for (double x : {66.0, 294.0}) {
        Body(
            cr, [&](cairo_t* k) { RoundedRectPath(k, x - 24, 264, 48, 12, 6); }, 264, 276,
            Lighter(kWarm.main, 0.2), kWarm.main, 2.5);
    }
    StringLights(cr, 20, 340, 44);
}

void FreshWindow(cairo_t* cr) {
    DayView(cr, Hex(0x8FD0F0), Hex(0xEAF8F4), true);
    Sash(cr, Glass, kGx, kGy, kGw, kGh, 3, 4, Hex(0xFBFBF6), 5);
    // a linen roller blind a third of the way down
    Body(
        cr, [](cairo_t* k) { cairo_rectangle(k, kGx - 4, kGy - 6, kGw + 8, 120); }, kGy - 6, kGy + 114,
        Hex(0xFAF8EE), Hex(0xECE6D6), 2.5);
    // The blind ends at kGy + 114 = 170. The stripe lies inside it at y 146 to 154, and the bar
    // covers the hem from 166 to 176, so a longer blind means moving both, and the pull knob at y
    // 188 as well.
    Flat(
        cr, [](cairo_t* k) { cairo_rectangle(k, kGx - 4, kGy + 90, kGw + 8, 8); }, kFresh.main);
    Body(
        cr, [](cairo_t* k) { RoundedRectPath(k, kGx - 8, kGy + 110, kGw + 16, 10, 4); }, kGy + 110, kGy + 120,
        Lighter(kFresh.wood, 0.2), kFresh.wood, 2);
    Knob(cr, 180, kGy + 132, 5, kFresh.wood);
    Sill(cr, 60, 392, 240, kFresh.wood);
    Rod(cr, 18, 342, 28, kFresh.wood, 7);
    // straight sage panels on rings
    for (double x0 : {14.0, 268.0}) {
        auto panel = [x0](cairo_t* k) { cairo_rectangle(k, x0, 30, 78, 402); };
        SoftShadow(cr, panel, 6, 0, 3, kBlack, 0.2);
        Body(cr, panel, 30, 432, Lighter(kFresh.main, 0.1), Darker(kFresh.main, 0.08), 3);
        for (int i = 1; i < 4; ++i) {
            const double fx = x0 + i * 19.5;
            cairo_rectangle(cr, fx - 3, 34, 6, 400);
            cairo_pattern_t* p = cairo_pattern_create_linear(fx - 3, 0, fx + 3, 0);
            AddStop(p, 0, kWhite, 0.0);
            AddStop(p, 0.5, kWhite, 0.3);
            AddStop(p, 1, kWhite, 0.0);
            cairo_set_source(cr, p);
            cairo_fill(cr);
            // The context holds its own reference to the pattern once it is the source; this drops
            // ours, which would otherwise leak for each fold.
            cairo_pattern_destroy(p);
        }
        for (int i = 0; i < 4; ++i) Knob(cr, x0 + 8 + i * 21, 28, 4, Hex(0xD9B46A));
    }
}

void DuskWindow(cairo_t* cr) {
    DuskView(cr);
    Sash(cr, Glass, kGx, kGy, kGw, kGh, 2, 3, kDusty.wood, 7);
    Sill(cr, 60, 392, 240, kDusty.wood);
    Rod(cr, 12, 348, 26, Hex(0xD9A441), 9);
    Drape(cr, 6, 106, 26, 432, 250, 26, Hex(0x6C8CB8), true);
    Drape(cr, 254, 354, 26, 432, 250, 26, Hex(0x6C8CB8), false);
    // tassel tie-backs
    for (double x : {74.0, 286.0}) {
        Line(
            cr,
            [&](cairo_t* k) {
                // The control points hang 12 below the cord's ends, so its lowest point is 9 down,
                // at y 259. The tassel starts at 258 and the knob is centred there to hide the
                // join.
                cairo_move_to(k, x - 28, 250);
                cairo_curve_to(k, x - 10, 262, x + 10, 262, x + 28, 250);
            },
            kDusty.accent, 5);
        Body(
            cr, [&](cairo_t* k) { Trapezoid(k, x, 258, 300, 8, 18); }, 258, 300, Lighter(kDusty.accent, 0.3),
            kDusty.accent, 2);
        Knob(cr, x, 258, 6, kDusty.accent);
    }
}

// ---- pictures: 360 x 200 over the headboard --------------------------------------------------

// Frame with an optional mat; `art` paints inside a unit square.
void Frame(cairo_t* cr, double x, double y, double w, double h, double rim, Rgb wood, bool mat,
           const PathFn& art) {
    SoftShadow(
        cr, [&](cairo_t* k) { cairo_rectangle(k, x, y, w, h); }, 6, 3, 5, kBlack, 0.35);
    Body(
        cr, [&](cairo_t* k) { cairo_rectangle(k, x, y, w, h); }, y, y + h, Lighter(wood, 0.25),
        Darker(wood, 0.1), 2.5);
    // `m` is the distance from the outer edge to the picture. With a mat, a rim of 9 gives 17.1
    // and leaves a white band 8.1 wide; without one the picture meets the rim directly.
    const double m = mat ? rim * 1.9 : rim;
    cairo_rectangle(cr, x + rim, y + rim, w - 2 * rim, h - 2 * rim);
    Source(cr, mat ? kWhite : Darker(wood, 0.3));
    cairo_fill(cr);
    cairo_save(cr);
    cairo_rectangle(cr, x + m, y + m, w - 2 * m, h - 2 * m);
    cairo_clip(cr);
    cairo_translate(cr, x + m, y + m);
    // Width and height must both exceed 2 * m, since a scale of zero puts the cairo context into
    // an error state. The scale can be uneven: in a 185.8 by 105.8 picture, a circle of radius 0.2
    // becomes an ellipse with half-axes of about 37.2 and 21.2.
    cairo_scale(cr, w - 2 * m, h - 2 * m);
    art(cr);
    cairo_restore(cr);
    // The restore brings back plain units, so this line is 1.5 wide on all sides. It does not
    // bring back the path: anything `art` left unfilled would be stroked here too, so `art` has to
    // fill or drop what it adds.
    cairo_rectangle(cr, x + m, y + m, w - 2 * m, h - 2 * m);
    Source(cr, kOutline, 0.6);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    GlossCap(cr, x + w * 0.35, y + h * 0.25, w * 0.3, h * 0.18, 0.18);
}

void Fill01(cairo_t* cr, Rgb top, Rgb bottom) {
    cairo_rectangle(cr, 0, 0, 1, 1);
    FillVertical(cr, 0, 1, top, bottom);
    cairo_new_path(cr);
}

void Dot01(cairo_t* cr, double x, double y, double r, Rgb c) {
    CirclePath(cr, x, y, r);
    Source(cr, c);
    cairo_fill(cr);
}

void Ridge01(cairo_t* cr, double level, double phase, Rgb c) {
    cairo_move_to(cr, 0, 1);
    // The skyline swings 0.08 around `level`, so 0.72 ranges from 0.64 to 0.80. The limit is 1.001
    // because adding 0.05 twenty times need not give exactly 1; without the point at x = 1 the
    // ridge would slant from 0.95 straight down to the bottom corner.
    for (double x = 0; x <= 1.001; x += 0.05) cairo_line_to(cr, x, level - 0.08 * std::sin(x * 6 + phase));
    cairo_line_to(cr, 1, 1);
    cairo_close_path(cr);
    Source(cr, c);
    cairo_fill(cr);
}

void TornPoster(cairo_t* cr) {
    cairo_save(cr);
    cairo_translate(cr, 180, 104);
    cairo_rotate(cr, -0.08);
    auto paper = [](cairo_t* k) {
        cairo_move_to(k, -90, -70);
        cairo_line_to(k, 80, -66);
        cairo_line_to(k, 86, 20);
        cairo_line_to(k, 70, 36);
        cairo_line_to(k, 82, 70);
        cairo_line_to(k, -86, 66);
        cairo_close_path(k);
    };
    SoftShadow(cr, paper, 5, 2, 4, kBlack, 0.25);
    Body(cr, paper, -70, 70, Hex(0xDCD2BE), Hex(0xC9BC9E), 2);
    cairo_save(cr);
    paper(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, -70, -50, 130, 80);
    Source(cr, Hex(0x9CA4A8), 0.6);
    cairo_fill(cr);
    CirclePath(cr, 10, -10, 26);
    Source(cr, Hex(0xB9A47E), 0.7);
    cairo_fill(cr);
    cairo_restore(cr);
    // the tape has lost its grip at one corner
    for (double x : {-86.0, 78.0}) {
        cairo_save(cr);
        cairo_translate(cr, x, -66);
        // The inner save and restore keep the second strip from inheriting the first one's shift.
        // The sign turns each strip so that it crosses its upper corner diagonally.
        cairo_rotate(cr, x < 0 ? -0.6 : 0.6);
        Flat(
            cr, [](cairo_t* k) { cairo_rectangle(k, -14, -5, 28, 10); }, Hex(0xE9D7A6), 0.8);
        cairo_restore(cr);
    }
    cairo_restore(cr);
    Knob(cr, 300, 60, 4, Hex(0x6A625A));
}

void SunsetPrints(cairo_t* cr) {
    const Rgb wood = kWarm.wood;
    Frame(cr, 70, 28, 220, 140, 9, wood, true, [](cairo_t* k) {
        Fill01(k, Hex(0xFFD7A0), Hex(0xFFF1DC));
        Dot01(k, 0.5, 0.62, 0.2, kWarm.main);
        Ridge01(k, 0.72, 0.5, Hex(0xE8A94F));
        Ridge01(k, 0.86, 2.0, Darker(kWarm.main, 0.1));
    });
    for (int i = 0; i < 2; ++i) {
        const double cx = i ? 326 : 34, cy = i ? 120 : 80;
        SoftShadow(
            cr, [&](cairo_t* k) { CirclePath(k, cx, cy, 26); }, 5, 2, 4, kBlack, 0.3);
        cairo_new_path(cr);
        CirclePath(cr, cx, cy, 26);
        FillRadial(cr, cx - 6, cy - 6, 30, Lighter(wood, 0.3), wood);
        Outline(cr, kOutline, 2.5);
        cairo_new_path(cr);
        CirclePath(cr, cx, cy, 19);
        Source(cr, i ? kWarm.main : kWarm.light);
        cairo_fill(cr);
        if (i)
            HeartPath(cr, cx, cy + 2, 20);
        else
            StarPath(cr, cx, cy, 11, 5, 5, 0);
        Source(cr, i ? kWarm.light : kWarm.accent);
        cairo_fill(cr);
    }
}

// Runs inside Frame's unit square. `seed` is a plain variation, not a random seed: BotanicalRow
// passes 0, 0.5 and 1, and a larger value makes the leaves longer and steeper.
void Botanical(cairo_t* cr, double seed) {
    Fill01(cr, Hex(0xF7F5EC), Hex(0xEDEBDF));
    Line(
        cr,
        [](cairo_t* c) {
            cairo_move_to(c, 0.5, 1);
            cairo_line_to(c, 0.5, 0.12);
        },
        Hex(0x5E8E6A), 0.02);
    for (int i = 0; i < 5; ++i) {
        const double y = 0.25 + i * 0.15, len = 0.3 - i * 0.02 + seed * 0.04;
        for (int s = -1; s <= 1; s += 2) {
            LeafShape(cr, 0.5, y, len, s < 0 ? kPi + 0.5 + seed * 0.2 : -0.5 - seed * 0.2, 0.35);
            Source(cr, seed > 0.5 ? kFresh.main : Hex(0x6FA582));
            cairo_fill(cr);
        }
    }
}

void BotanicalRow(cairo_t* cr) {
    for (int i = 0; i < 3; ++i) {
        const double x = 22 + i * 112, y = i == 1 ? 22 : 38;
        Frame(cr, x, y, 92, i == 1 ? 150 : 124, 6, kFresh.wood, true,
              [i](cairo_t* k) { Botanical(k, i * 0.5); });
    }
}

void MoonMirror(cairo_t* cr) {
    // a round walnut mirror between two little moon prints
    SoftShadow(
        cr, [](cairo_t* k) { CirclePath(k, 180, 100, 82); }, 7, 3, 6, kBlack, 0.35);
    cairo_new_path(cr);
    CirclePath(cr, 180, 100, 82);
    FillRadial(cr, 160, 80, 100, Lighter(kDusty.wood, 0.3), kDusty.wood);
    Outline(cr, kOutline, 3);
    cairo_new_path(cr);
    CirclePath(cr, 180, 100, 68);
    FillRadial(cr, 160, 76, 90, Hex(0xEAF0F8), Hex(0xA9BCD8));
    Outline(cr, kOutline, 2);
    cairo_new_path(cr);
    // the window reflected in it
    cairo_save(cr);
    CirclePath(cr, 180, 100, 68);
    cairo_clip(cr);
    for (double x : {150.0, 178.0}) {
        cairo_rectangle(cr, x + 30, 40, 24, 120);
        Source(cr, kWhite, 0.35);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    for (int i = 0; i < 2; ++i)
        Frame(cr, i ? 290 : 14, 56, 56, 76, 6, kDusty.wood, false, [i](cairo_t* k) {
            Fill01(k, Hex(0x3F5A86), Hex(0x5C78A6));
            Dot01(k, 0.5, 0.45, 0.24, Hex(0xF3E9D6));
            // A disc in the sky's colour bites the moon into a crescent, lit on the right for i =
            // 0 and on the left for i = 1. Its flat colour has to match the gradient at that
            // height: red goes from 0x3F to 0x5C, so 40 percent down is about 0x4A. Change one
            // without the other and the disc becomes visible.
            Dot01(k, i ? 0.62 : 0.38, 0.4, 0.22, Hex(0x4A6690));
            Dot01(k, 0.25, 0.82, 0.03, kDusty.accent);
            Dot01(k, 0.78, 0.16, 0.03, kDusty.accent);
        });
}

}  // namespace

// One `look` value suits both entry points: 1 draws on kWarm, 2 on kFresh and 3 on kDusty, so
// window and pictures match when they get the same number.
void DrawWindow(cairo_t* cr, int look) {
    switch (look) {
        case 1:
            WarmWindow(cr);
            break;
        case 2:
            FreshWindow(cr);
            break;
        case 3:
            DuskWindow(cr);
            break;
        default:
            WornWindow(cr);
            break;
    }
}

void DrawPictures(cairo_t* cr, int look) {
    switch (look) {
        case 1:
            SunsetPrints(cr);
            break;
        case 2:
            BotanicalRow(cr);
            break;
        case 3:
            MoonMirror(cr);
            break;
        default:
            TornPoster(cr);
            break;
    }
}

}  // namespace art::room3
