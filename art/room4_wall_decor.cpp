// Room 4 house window with its shutters or window box, and what is strung along the wall.
#include <cmath>

#include "room4_pieces.h"
#include "room_kit.h"

namespace art::room4 {

using namespace art::room;

namespace {

// ---- window: 360 x 400 --------------------------------------------------------------------

constexpr double kGx = 92, kGy = 40, kGw = 176, kGh = 300;

// Only adds the rectangle x 92 to 268, y 40 to 340 to the path and paints nothing, so it can serve
// both as a clip and as the shape handed to Sash.
void Glass(cairo_t* k) {
    cairo_rectangle(k, kGx, kGy, kGw, kGh);
}

// The room inside, seen through the glass: a lamp-lit wall and a curtain edge.
void Inside(cairo_t* cr, Rgb wall, bool lit) {
    // Save and restore keep the pane clip from cutting off the frame and shutters that callers
    // paint next, outside the glass.
    cairo_save(cr);
    Glass(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, kGx, kGy, kGw, kGh);
    FillVertical(cr, kGy, kGy + kGh, Darker(wall, 0.25), Darker(wall, 0.45));
    cairo_new_path(cr);
    if (lit) Glow(cr, 210, 200, 120, Hex(0xFFD98A), 0.8);
    // the sky reflected across the top panes
    cairo_move_to(cr, kGx, kGy);
    cairo_line_to(cr, kGx + kGw, kGy);
    cairo_line_to(cr, kGx + kGw, kGy + 60);
    // Ending 140 down on the left against 60 on the right slants the lower edge of the reflection.
    cairo_line_to(cr, kGx, kGy + 140);
    cairo_close_path(cr);
    Source(cr, Hex(0xCFE6F4), lit ? 0.2 : 0.45);
    cairo_fill(cr);
    cairo_restore(cr);
}

void Shutter(cairo_t* cr, double x, double w, Rgb c, bool broken) {
    cairo_save(cr);
    if (broken) {
        // Moving to the top right corner, turning and moving back makes that corner the hinge.
        // Minus 0.12 rad swings the bottom right by about 312 * 0.12 = 37, towards the glass for a
        // shutter standing left of it.
        cairo_translate(cr, x + w, kGy);
        cairo_rotate(cr, -0.12);
        cairo_translate(cr, -x - w, -kGy);
    }
    Body(
        cr, [&](cairo_t* k) { RoundedRectPath(k, x, kGy - 12, w, kGh + 24, 4); }, kGy - 12, kGy + kGh + 12,
        Lighter(c, 0.15), Darker(c, 0.1), 3);
    // Steps of 14 from y 44 give 22 slats, the last at 338; each drops 4 to the right and still
    // ends above the body's lower edge at 352.
    for (double y = kGy + 4; y < kGy + kGh; y += 14)
        Line(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, x + 8, y);
                cairo_line_to(k, x + w - 8, y + 4);
            },
            Darker(c, 0.25), 2.5, 0.8);
    cairo_restore(cr);
}

// A window box; `flower` paints one flower at (x, y).
template <typename FlowerFn>
void WindowBox(cairo_t* cr, Rgb box, FlowerFn flower) {
    // Leaves and flowers come before the box so that its front hides the leaf bases at y 360 and
    // 370. Their x runs from 88 to 272, within the rim at 62 to 298.
    for (int i = 0; i < 9; ++i) {
        const double x = 88 + i * 23, y = 336 + (i % 2) * 10;
        // i % 3 - 1 cycles through -1, 0 and 1, so leaves lean left, stand upright and lean right
        // in turn; -kPi / 2 points up because y grows downwards.
        Leaf(cr, x, y + 24, 22, -kPi / 2 + (i % 3 - 1) * 0.6, 0.4, Hex(0x5E9E5A));
        flower(x, y);
    }
    Body(
        cr, [](cairo_t* k) { Trapezoid(k, 180, 352, 396, 236, 216); }, 352, 396, Lighter(box, 0.2),
        Darker(box, 0.1), 3);
}

// Petal centres sit 0.6 r out with a radius of 0.55 r, which leaves a small gap in the middle that
// the final knob covers.
void Blossom(cairo_t* cr, double x, double y, double r, Rgb c) {
    for (int p = 0; p < 5; ++p) {
        cairo_new_path(cr);
        // 1.2566 is a fifth of a full turn in radians, which spaces the five petals evenly.
        CirclePath(cr, x + std::cos(p * 1.2566) * r * 0.6, y + std::sin(p * 1.2566) * r * 0.6, r * 0.55);
        // The gradient is centred on the flower, not the petal, so the petals share one light
        // heart; its radius of 1.2 r covers the tips, which reach 1.15 r.
        FillRadial(cr, x, y, r * 1.2, Lighter(c, 0.3), c);
        Outline(cr, kOutline, 1.5);
    }
    cairo_new_path(cr);
    Knob(cr, x, y, r * 0.3, Hex(0xF4CF48));
}

// Stains go on before Sash so that they mark the panes and not the bars, and the board goes on
// after it to lie across both.
void WornWindow(cairo_t* cr) {
    Inside(cr, Hex(0x9A948C), false);
    Stains(cr, kGx, kGy, kGx + kGw, kGy + kGh, 10, Hex(0x8C8170), 8);
    Sash(cr, Glass, kGx, kGy, kGw, kGh, 2, 2, Hex(0xA9B2A6), 7);
    // one shutter has lost a hinge, a board is nailed over a broken pane
    Shutter(cr, 22, 58, Hex(0x8E968E), true);
    cairo_save(cr);
    // The board is drawn around its own centre, so turning by -0.3 rad lifts its right end and
    // carries the nails along, 10 in from each end.
    cairo_translate(cr, 224, 120);
    cairo_rotate(cr, -0.3);
    Body(
        cr, [](cairo_t* k) { cairo_rectangle(k, -56, -12, 112, 24); }, -12, 12, Hex(0xB09A7A), Hex(0x8E7A63),
        2.5);
    for (double x : {-46.0, 46.0}) Knob(cr, x, 0, 3, Hex(0x6A625A));
    cairo_restore(cr);
    Sill(cr, 70, 346, 220, Hex(0x9A9284));
    // a cracked, empty pot on the sill
    Body(
        cr, [](cairo_t* k) { Trapezoid(k, 240, 316, 346, 36, 26); }, 316, 346, Hex(0xB8795A), Hex(0x8E5A44),
        2.5);
    Line(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 236, 318);
            cairo_line_to(k, 242, 330);
            cairo_line_to(k, 238, 344);
        },
        kOutline, 1.5);
}

void CoralShutters(cairo_t* cr) {
    Inside(cr, Hex(0xF6D7A8), false);
    Sash(cr, Glass, kGx, kGy, kGw, kGh, 2, 3, kWarm.light, 6);
    // The two shutters mirror each other about x 180, at 22 to 82 and 278 to 338, each 10 clear of
    // the glass.
    Shutter(cr, 22, 60, kWarm.main, false);
    Shutter(cr, 278, 60, kWarm.main, false);
    WindowBox(cr, kWarm.wood, [cr](double x, double y) { Blossom(cr, x, y, 11, Hex(0xE8584A)); });
}

void FrenchDoor(cairo_t* cr) {
    // glazed double doors under a little striped awning
    Inside(cr, Hex(0xF2F0E6), false);
    Sash(cr, Glass, kGx, kGy, kGw, kGh, 2, 4, kFresh.main, 6);
    // Sash with two columns puts one bar at x 180; this dark line splits it so that it reads as
    // two doors meeting.
    Line(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 180, kGy);
            cairo_line_to(k, 180, kGy + kGh);
        },
        kOutline, 3);
    for (double x : {166.0, 194.0}) Knob(cr, x, 200, 5, Hex(0xD9B46A));
    // Used for the shadow, the body and the stripe clip, so it must do nothing but add the path.
    auto awning = [](cairo_t* k) {
        cairo_move_to(k, 60, 10);
        cairo_line_to(k, 300, 10);
        cairo_line_to(k, 320, 60);
        // Scallops run from right to left, 35 wide each: i = 8 starts at 320, where the line above
        // ended, and i = 1 ends at 40. The control points at 74 make each one dip to about y 70.
        for (int i = 8; i > 0; --i)
            cairo_curve_to(k, 40 + i * 35 - 8, 74, 40 + i * 35 - 27, 74, 40 + (i - 1) * 35, 60);
        cairo_close_path(k);
    };
    SoftShadow(cr, awning, 6, 0, 5, kBlack, 0.3);
    Body(cr, awning, 10, 72, kFresh.light, Hex(0xE8ECE2), 3);
    cairo_save(cr);
    awning(cr);
    cairo_clip(cr);
    // Every other one of eight strips is added, 30 wide at the top and 35 at the bottom. They run
    // down to 74, past the scallops, and the clip trims them to the awning's edge.
    for (int i = 0; i < 8; i += 2) {
        cairo_move_to(cr, 60 + i * 30, 10);
        cairo_line_to(cr, 60 + (i + 1) * 30, 10);
        cairo_line_to(cr, 40 + (i + 1) * 35, 74);
        cairo_line_to(cr, 40 + i * 35, 74);
        cairo_close_path(cr);
    }
    Source(cr, kFresh.main);
    cairo_fill(cr);
    cairo_restore(cr);
    // hanging baskets of lavender on a bracket at each side
    for (int side = -1; side <= 1; side += 2) {
        // The left side gives x 44 and wall 80, the right side x 316 and wall 280, so both
        // brackets point away from the door.
        const double x = 180 + side * 136, wall = 180 + side * 100;
        Line(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, wall, 110);
                cairo_line_to(k, x, 110);
                cairo_line_to(k, wall, 140);
            },
            kOutline, 4);
        for (int c = -1; c <= 1; c += 2)
            Line(
                cr,
                [&](cairo_t* k) {
                    cairo_move_to(k, x, 112);
                    cairo_line_to(k, x + c * 26, 190);
                },
                Hex(0x8E8A84), 1.5);
        for (int i = 0; i < 7; ++i) {
            // Seven stems fan out to 0.66 rad on either side of straight up.
            const double a = -kPi / 2 + (i - 3) * 0.22;
            Stem(cr, x, 196, x, 170, x + std::cos(a) * 46, 196 + std::sin(a) * 46, Hex(0x7A8E76), 1.6);
            // Buds of radius 3 set only 4 apart, from 32 to 44 out along the ray, overlap into a
            // flower spike just short of the stem's end at 46.
            for (int b = 0; b < 4; ++b)
                Knob(cr, x + std::cos(a) * (32 + b * 4), 196 + std::sin(a) * (32 + b * 4), 3, Hex(0x9A8AC8));
        }
        // Angles near kPi / 2 point down, so the leaf tips hang out below the basket, which is
        // painted afterwards and hides their bases and those of the stems.
        for (int i = 0; i < 4; ++i) Leaf(cr, x - 20 + i * 13, 206, 18, 1.3 + i * 0.15, 0.4, kFresh.main);
        Body(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, x - 30, 190);
                cairo_line_to(k, x + 30, 190);
                cairo_curve_to(k, x + 28, 220, x - 28, 220, x - 30, 190);
                cairo_close_path(k);
            },
            190, 214, kWhite, Hex(0xDCD8CC), 2.5);
    }
}

void ArchGlass(cairo_t* k) {
    cairo_move_to(k, kGx, kGy + kGh);
    cairo_line_to(k, kGx, kGy + 88);
    // The radius of 88 is half the glass width, so the arc meets both sides and peaks at y 40.
    // From kPi to 2 * kPi it passes over the top, since y grows downwards.
    cairo_arc(k, 180, kGy + 88, 88, kPi, 2 * kPi);
    cairo_line_to(k, kGx + kGw, kGy + kGh);
    cairo_close_path(k);
}

void EveningWindow(cairo_t* cr) {
    // Inside clips to the rectangular Glass, so the arched pane is filled here with its own clip;
    // Sash below must get the same ArchGlass for frame and fill to match.
    cairo_save(cr);
    ArchGlass(cr);
    cairo_clip(cr);
    cairo_rectangle(cr, kGx, kGy, kGw, kGh);
    FillVertical(cr, kGy, kGy + kGh, Hex(0xF6C47A), Hex(0xE8944E));
    cairo_new_path(cr);
    Glow(cr, 180, 180, 120, Hex(0xFFF0C0), 0.8);
    cairo_restore(cr);
    Sash(cr, ArchGlass, kGx, kGy, kGw, kGh, 2, 3, kDusty.wood, 6);
    Shutter(cr, 24, 56, Hex(0x4F6F9E), false);
    Shutter(cr, 280, 56, Hex(0x4F6F9E), false);
    WindowBox(cr, Hex(0x6C8CB8), [cr](double x, double y) { Blossom(cr, x, y, 10, kDusty.accent); });
}

// ---- along the wall: 420 x 200 -------------------------------------------------------------

// Where a line hung from (x0, y) to (x1, y) with `sag` sits at t in 0..1.
Pt Hang(double x0, double x1, double y, double sag, double t) {
    // 4 * t * (1 - t) is 0 at both ends and 1 in the middle, so `sag` is the exact greatest drop;
    // at t = 0.25 the line hangs 0.75 of it.
    return {x0 + (x1 - x0) * t, y + 4 * sag * t * (1 - t)};
}

// Traces the curve in 20 straight pieces through Hang. Whatever hangs from the line must call Hang
// with the same ends, height and sag, or it floats off it.
void HangLine(cairo_t* cr, double x0, double x1, double y, double sag, Rgb c) {
    Line(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, x0, y);
            for (int i = 1; i <= 20; ++i) {
                const Pt p = Hang(x0, x1, y, sag, i / 20.0);
                cairo_line_to(k, p.x, p.y);
            }
        },
        c, 2.5);
    for (double x : {x0, x1}) Knob(cr, x, y, 4, Hex(0x8E8A84));
}

// `p` is the middle of the top edge and also the point the flag turns about, so a tilted flag
// stays attached to the line.
void Flag(cairo_t* cr, Pt p, double w, double h, double tilt, Rgb c, bool torn) {
    cairo_save(cr);
    cairo_translate(cr, p.x, p.y);
    cairo_rotate(cr, tilt);
    Body(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, -w / 2, 0);
            cairo_line_to(k, w / 2, 0);
            // The two extra points bite into the right side up to 0.4 h below the line; the tip at
            // (0, h) remains.
            if (torn) {
                cairo_line_to(k, w * 0.1, h * 0.6);
                cairo_line_to(k, 0, h * 0.4);
            }
            cairo_line_to(k, 0, h);
            cairo_close_path(k);
        },
        0, h, Lighter(c, 0.2), Darker(c, 0.08), 2.5);
    cairo_restore(cr);
}

void TornBunting(cairo_t* cr) {
    HangLine(cr, 20, 400, 40, 50, Hex(0x8A8278));
    const Rgb faded[] = {Hex(0xB8A89A), Hex(0xA8B0A8), Hex(0xC2B69A)};
    for (int i = 0; i < 9; ++i) {
        // Skipped flags keep their slot, because t comes from i, so real gaps show at slots 3 and
        // 6.
        if (i == 3 || i == 6) continue;  // blown away
        const double t = (i + 0.5) / 9;
        // Tilt runs from about -0.22 to 0.22 rad, which swings the tips towards the middle; flag 5
        // gets 0.5 more and, like flag 1, is torn.
        Flag(cr, Hang(20, 400, 40, 50, t), 34, 44, (t - 0.5) * 0.5 + (i == 5 ? 0.5 : 0), faded[i % 3],
             i % 4 == 1);
    }
}

void Bunting(cairo_t* cr) {
    const Rgb colours[] = {kWarm.main, kWarm.light, kWarm.accent};
    for (int row = 0; row < 2; ++row) {
        const double y = 30 + row * 56, sag = 40 - row * 10;
        HangLine(cr, 14 + row * 40, 406 - row * 40, y, sag, Hex(0xF6F0E4));
        // Ten flags over 392 and eight over 312 both come to about 39 a flag, so 30 wide flags
        // leave similar gaps in both rows.
        const int n = 10 - row * 2;
        for (int i = 0; i < n; ++i) {
            const double t = (i + 0.5) / n;
            const double x0 = 14 + row * 40, x1 = 406 - row * 40;
            Flag(cr, Hang(x0, x1, y, sag, t), 30, 40, (t - 0.5) * 0.35, colours[(i + row) % 3], false);
        }
    }
}

void FairyLights(cairo_t* cr) {
    HangLine(cr, 14, 406, 40, 60, Hex(0x6A7A6A));
    HangLine(cr, 40, 380, 100, 40, Hex(0x6A7A6A));
    for (int row = 0; row < 2; ++row)
        for (int i = 1; i < 12; ++i) {
            // i runs from 1 to 11 of 12, which keeps lights off the end knobs. These numbers must
            // match the two HangLine calls above.
            const Pt p = row ? Hang(40, 380, 100, 40, i / 12.0) : Hang(14, 406, 40, 60, i / 12.0);
            // leaves twined along the wire
            Leaf(cr, p.x - 10, p.y, 14, 2.8 + i * 0.3, 0.4, i % 2 ? kFresh.main : Hex(0x6FA582));
            Glow(cr, p.x, p.y + 12, 22, Hex(0xFFE7A8), 0.5);
            cairo_new_path(cr);
            CirclePath(cr, p.x, p.y + 12, 7);
            FillRadial(cr, p.x - 2, p.y + 10, 10, kWhite, Hex(0xFFE38A));
            Outline(cr, kOutline, 1.8);
            cairo_new_path(cr);
        }
}

void PaperLantern(cairo_t* cr, Pt p, double r, Rgb c) {
    Line(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, p.x, p.y);
            cairo_line_to(k, p.x, p.y + 10);
        },
        kOutline, 2);
    // The body is only 0.9 r tall from its centre, so its top lies 0.1 r below the end of the
    // string; the upper cap closes that gap.
    const double cy = p.y + 10 + r;
    GlowInside(cr, p.x, cy, r * 2, Hex(0xFFD98A), 0.45);
    cairo_new_path(cr);
    EllipsePath(cr, p.x, cy, r, r * 0.9);
    FillRadial(cr, p.x - r * 0.3, cy - r * 0.3, r * 1.4, Lighter(c, 0.4), c);
    Outline(cr, kOutline, 2.5);
    cairo_new_path(cr);
    for (double f : {-0.5, 0.0, 0.5})
        Line(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, p.x - r, cy + f * r * 0.8);
                cairo_curve_to(k, p.x - r * 0.5, cy + f * r * 0.8 + 4, p.x + r * 0.5, cy + f * r * 0.8 + 4,
                               p.x + r, cy + f * r * 0.8);
            },
            Darker(c, 0.2), 1.5, 0.6);
    for (double dy : {-r * 0.9, r * 0.9})
        Body(
            cr, [&](cairo_t* k) { RoundedRectPath(k, p.x - r * 0.4, cy + dy - 3, r * 0.8, 6, 2); },
            cy + dy - 3, cy + dy + 3, Lighter(kDusty.wood, 0.3), kDusty.wood, 1.5);
}

void Lanterns(cairo_t* cr) {
    HangLine(cr, 14, 406, 30, 50, Hex(0x5A4A3E));
    const Rgb colours[] = {kDusty.accent, Hex(0x7F9DC4), kDusty.light, Hex(0x7F9DC4), kDusty.accent};
    for (int i = 0; i < 5; ++i) {
        const double t = (i + 0.5) / 5;
        // Radii alternate 30, 24, 30, 24, 30. Lanterns hang 78.4 apart and two neighbours need 54,
        // so they do not touch.
        PaperLantern(cr, Hang(14, 406, 30, 50, t), i % 2 ? 24 : 30, colours[i]);
    }
}

}  // namespace

// Look 0 has no case of its own: it and any unknown number give the worn window.
void DrawWindow(cairo_t* cr, int look) {
    switch (look) {
        case 1:
            CoralShutters(cr);
            break;
        case 2:
            FrenchDoor(cr);
            break;
        case 3:
            EveningWindow(cr);
            break;
        default:
            WornWindow(cr);
            break;
    }
}

// Falls back like DrawWindow, with the torn bunting for 0 and unknown looks.
void DrawBunting(cairo_t* cr, int look) {
    switch (look) {
        case 1:
            Bunting(cr);
            break;
        case 2:
            FairyLights(cr);
            break;
        case 3:
            Lanterns(cr);
            break;
        default:
            TornBunting(cr);
            break;
    }
}

}  // namespace art::room4
