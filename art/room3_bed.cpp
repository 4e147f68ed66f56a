// Room 3 bed, seen from its foot: the headboard against the wall, the mattress top running
// back from y 300 to y 190, pillows at the head and the covers falling over the foot end.
#include <cmath>

#include "room3_pieces.h"
#include "room_kit.h"

namespace art::room3 {

using namespace art::room;

namespace {

// Heights in the sprite, from far to near: the back edge of the mattress top, the edge where it
// turns down, the bottom of its front face and the bottom of the base. Covers, clips and legs are
// all worked out from these.
constexpr double kBack = 176, kFrontTop = 300, kFoot = 352, kRail = 372;

// Only adds the outline, and the caller paints it. The top is 568 wide at the back and 660 at the
// front, so each side moves out by 46. Duvet repeats the 76, 644 and 46, so a change here has to
// be made there too.
void TopQuad(cairo_t* k, double back, double front, double inset) {
    cairo_move_to(k, 76 + inset, back);
    cairo_line_to(k, 644 - inset, back);
    cairo_line_to(k, 690 - inset, front);
    cairo_line_to(k, 30 + inset, front);
    cairo_close_path(k);
}

void Legs(cairo_t* cr, Rgb wood, double h) {
    ContactShadow(cr, 360, 404, 344, 10, 0.35);
    // The legs start 4 pixels above the bottom of the base. Every bed calls this before Mattress,
    // whose base then covers the joints.
    for (double x : {44.0, 676.0}) Leg(cr, x, kRail - 4, kRail + h, 18, 14, wood);
}

// Mattress with the base under it; `ticking` draws the bare striped cover.
void Mattress(cairo_t* cr, Rgb c, Rgb base, bool ticking) {
    Body(
        cr, [](cairo_t* k) { RoundedRectPath(k, 22, kFoot - 8, 676, kRail - kFoot + 8, 5); }, kFoot - 8,
        kRail, Lighter(base, 0.15), Darker(base, 0.15), 3);
    // The front face starts 4 pixels above the turn and is painted first. The top then covers that
    // strip, so its edge hides the face's rounded upper corners.
    auto top = [](cairo_t* k) { TopQuad(k, kBack, kFrontTop, 0); };
    auto front = [](cairo_t* k) { RoundedRectPath(k, 30, kFrontTop - 4, 660, kFoot - kFrontTop + 4, 10); };
    Body(cr, front, kFrontTop, kFoot, c, Darker(c, 0.15), 3);
    Body(cr, top, kBack, kFrontTop, Darker(c, 0.04), Lighter(c, 0.1), 3);
    if (!ticking) return;
    // The same stripes are drawn twice, clipped once to the top and once to the front face, so
    // they bend at the edge without spilling over the sides.
    for (const PathFn& part : {PathFn(top), PathFn(front)}) {
        cairo_save(cr);
        part(cr);
        cairo_clip(cr);
        for (int i = -12; i <= 12; ++i) {
            const double u = i * 26;
            // At the back the spacing shrinks to 0.8 of the front's: the outermost stripe goes
            // from x 609.6 at the back to 672 at the turn, then straight down.
            cairo_move_to(cr, 360 + u * 0.8, kBack);
            cairo_line_to(cr, 360 + u, kFrontTop);
            cairo_line_to(cr, 360 + u, kFoot);
        }
        Source(cr, Hex(0x8A9490), 0.45);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

// Covers from the sheet fold at `fold` over the foot end, with a wavy hem.
void Duvet(cairo_t* cr, double fold, Rgb c, Rgb sheet) {
    auto cover = [fold](cairo_t* k) {
        // t tells how far the fold lies between the back edge (0) and the front edge (1), and so
        // how wide the mattress is there. For fold 232, t is about 0.45 and the cover runs from
        // about x 49 to 671, including 6 pixels of overhang on each side. The fold has to lie
        // between kBack and kFrontTop.
        const double t = (fold - kBack) / (kFrontTop - kBack);
        cairo_move_to(k, 76 - 46 * t - 6, fold);
        cairo_line_to(k, 644 + 46 * t + 6, fold);
        cairo_line_to(k, 698, kFrontTop);
        cairo_line_to(k, 700, kFoot + 6);
        // Draws the hem from right to left in seven waves, each 97 wide. The ends lie at kFoot + 6
        // = 358, and the control points at 366 pull the middle of each wave down to 364.
        for (int i = 7; i > 0; --i)
            cairo_curve_to(k, 20 + i * 97 - 30, kFoot + 14, 20 + i * 97 - 66, kFoot + 14, 20 + (i - 1) * 97,
                           kFoot + 6);
        cairo_line_to(k, 22, kFrontTop);
        cairo_close_path(k);
    };
    SoftShadow(cr, cover, 6, 0, 4, kBlack, 0.25);
    Body(cr, cover, fold, kFoot + 14, Lighter(c, 0.12), Darker(c, 0.1), 3);
    // the edge where the top turns down over the foot
    Line(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 26, kFrontTop);
            cairo_curve_to(k, 200, kFrontTop + 8, 520, kFrontTop + 8, 694, kFrontTop);
        },
        Darker(c, 0.2), 2.5, 0.8);
    Body(
        cr,
        [fold](cairo_t* k) {
            // The same slope as in the cover, but with 8 pixels of overhang instead of 6, so the
            // turned-down sheet covers the upper corners of the duvet. It spans 12 pixels above
            // the fold to 8 below.
            const double t = (fold - kBack) / (kFrontTop - kBack);
            RoundedRectPath(k, 76 - 46 * t - 8, fold - 12, 568 + 92 * t + 16, 20, 8);
        },
        fold - 12, fold + 8, Lighter(sheet, 0.2), Darker(sheet, 0.05), 2.5);
}

// A blanket folded across the foot: a band over the top and a short drop over the front,
// leaving the cover's hem showing below it.
void Throw(cairo_t* cr, Rgb c, bool knit) {
    // Has to stay constexpr, because the lambdas below read it without capturing it.
    constexpr double kDrop = 334;
    auto blanket = [](cairo_t* k) {
        cairo_move_to(k, 40, 272);
        cairo_line_to(k, 680, 272);
        cairo_line_to(k, 696, kFrontTop);
        cairo_line_to(k, 694, kDrop);
        cairo_curve_to(k, 500, kDrop + 8, 220, kDrop + 8, 26, kDrop);
        cairo_line_to(k, 24, kFrontTop);
        cairo_close_path(k);
    };
    // The throw is opaque and wider than the bed top, so it has to be painted after the duvet and
    // whatever is drawn on the duvet's foot end.
    SoftShadow(cr, blanket, 5, 0, 4, kBlack, 0.25);
    Body(cr, blanket, 272, kDrop + 8, Lighter(c, 0.15), Darker(c, 0.12), 3);
    Line(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 24, kFrontTop + 2);
            cairo_line_to(k, 696, kFrontTop + 2);
        },
        Darker(c, 0.25), 2.5, 0.8);
    if (!knit) {
        Stitches(
            cr,
            [](cairo_t* k) {
                cairo_move_to(k, 34, kDrop - 6);
                cairo_curve_to(k, 220, kDrop + 1, 500, kDrop + 1, 686, kDrop - 6);
            },
            Lighter(c, 0.4), 2);
        // A plain throw is finished after its stitched hem. Only the knitted one goes on to the
        // clipped pattern.
        return;
    }
    cairo_save(cr);
    blanket(cr);
    cairo_clip(cr);
    // Each curve is a slanted 12 by 12 stitch, and columns stand 22 apart. The grid runs past the
    // blanket's edges and the clip trims it.
    for (double x = 40; x < 700; x += 22) {
        for (double y = 272; y < kDrop + 8; y += 12) {
            cairo_move_to(cr, x - 6, y);
            cairo_curve_to(cr, x - 6, y + 8, x + 6, y + 4, x + 6, y + 12);
        }
    }
    Source(cr, Darker(c, 0.2), 0.5);
    cairo_set_line_width(cr, 2.2);
    // All stitches go into one path and are stroked once, so the half-clear colour does not build
    // up where strokes touch.
    cairo_stroke(cr);
    cairo_restore(cr);
}

void IronBed(cairo_t* cr) {
    const Rgb iron = Hex(0x7E7A74);
    Legs(cr, Darker(iron, 0.1), 30);
    // rusted iron headboard: two posts, a top rail and bars, one bar bent
    for (double x : {70.0, 650.0}) Leg(cr, x, 40, 300, 16, 16, iron);
    Line(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 70, 60);
            cairo_curve_to(k, 240, 24, 480, 24, 650, 60);
        },
        kOutline, 12);
    // The same curve again, narrower: width 7 over width 12 leaves 2.5 pixels of outline on each
    // side of the rail.
    Line(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 70, 60);
            cairo_curve_to(k, 240, 24, 480, 24, 650, 60);
        },
        iron, 7);
    for (int i = 1; i < 12; ++i) {
        // Bars stand 48.3 apart between the posts. Their tops follow the arch of the rail, from
        // about y 44 in the middle to 56 next to the posts. Bar 7, at x 408, has its middle pushed
        // 14 to the right.
        const double x = 70 + i * 48.3, bend = i == 7 ? 14 : 0;
        Stem(cr, x, 44 + std::abs(x - 360) * 0.05, x + bend, 120, x, 200, iron, 4);
    }
    for (double x : {70.0, 650.0}) Knob(cr, x, 36, 12, Lighter(iron, 0.2));
    Stains(cr, 80, 40, 640, 180, 8, Hex(0x9A6A40), 19);
    // Comes after the headboard and its rust, because it has to hide the lower ends of the bars,
    // which run down to y 200, behind the mattress.
    Mattress(cr, Hex(0xD8CFBE), Hex(0x8A8278), true);
    // stains and a spring poking through
    for (const Pt p : {Pt{240, 250}, Pt{470, 320}}) {
        // One stain lies on the mattress top at y 250, the other on the front face at y 320.
        EllipsePath(cr, p.x, p.y, 40, 12);
        FillRadial(cr, p.x, p.y, 40, Hex(0xA08A5A), Hex(0xA08A5A), 0.45, 0.0);
        cairo_new_path(cr);
    }
    Line(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 560, 262);
            cairo_curve_to(k, 550, 250, 574, 246, 566, 236);
            cairo_curve_to(k, 556, 228, 578, 222, 570, 214);
        },
        kOutline, 4);
    Pillow(cr, 230, 196, 170, 56, -0.06, Hex(0xC9C2B6), false);
}

void ScallopHeadboard(cairo_t* cr, Rgb c) {
    auto board = [](cairo_t* k) {
        cairo_move_to(k, 60, 230);
        cairo_line_to(k, 60, 90);
        for (int i = 0; i < 5; ++i) {
            const double x0 = 60 + i * 120;
            // The control height is 20, or 0 for the middle scallop. The curve covers three
            // quarters of the way to it from 90, so the outer tops reach y 37.5 and the middle one
            // 22.5.
            cairo_curve_to(k, x0, 20 - (i == 2 ? 20 : 0), x0 + 120, 20 - (i == 2 ? 20 : 0), x0 + 120, 90);
        }
        cairo_line_to(k, 660, 230);
        cairo_close_path(k);
    };
    SoftShadow(cr, board, 8, 0, 6, kBlack, 0.3);
    Body(cr, board, 0, 230, Lighter(c, 0.2), Darker(c, 0.1), 3.5);
    // channels between the scallops
    for (int i = 1; i < 5; ++i)
        Line(
            cr,
            [i](cairo_t* k) {
                // The channels at x 180, 300, 420 and 540 start just below the points where two
                // scallops meet.
                cairo_move_to(k, 60 + i * 120, 94);
                cairo_line_to(k, 60 + i * 120, 226);
            },
            Darker(c, 0.25), 3, 0.7);
    Stitches(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 72, 226);
            cairo_line_to(k, 72, 96);
        },
        Darker(c, 0.2), 2);
}

void CoralBed(cairo_t* cr) {
    // Every piece is opaque, so the calls run from back to front: legs, headboard, mattress,
    // pillows, duvet, throw. The duvet's sheet edge then tucks in the lower part of the pillows.
    Legs(cr, kWarm.wood, 30);
    ScallopHeadboard(cr, kWarm.main);
    Mattress(cr, kWarm.light, Lighter(kWarm.main, 0.1), false);
    Pillow(cr, 220, 180, 196, 88, -0.05, kWarm.light, false);
    Pillow(cr, 500, 180, 196, 88, 0.05, kWarm.light, false);
    Pillow(cr, 360, 206, 120, 64, 0.02, kWarm.accent, true);
    Duvet(cr, 232, Hex(0xFFF0DE), kWhite);
    Throw(cr, kWarm.main, true);
}

void OakBed(cairo_t* cr) {
    const Rgb wood = kFresh.wood;
    Legs(cr, wood, 30);
    // a low slatted oak headboard
    Body(
        cr, [](cairo_t* k) { RoundedRectPath(k, 56, 60, 608, 180, 10); }, 60, 240, Lighter(wood, 0.2), wood,
        3.5);
    for (int i = 0; i < 14; ++i) {
        // Fourteen slats, 26 wide with gaps of 14.5, run from x 82 to 634.5. They reach down to y
        // 234, but the mattress painted next hides everything below its back edge.
        const double x = 82 + i * 40.5;
        Body(
            cr, [x](cairo_t* k) { RoundedRectPath(k, x, 84, 26, 150, 5); }, 84, 234, Lighter(wood, 0.3),
            Darker(wood, 0.05), 1.8);
    }
    Mattress(cr, kWhite, wood, false);
    Pillow(cr, 220, 178, 196, 86, -0.04, kFresh.light, false);
    Pillow(cr, 500, 178, 196, 86, 0.04, kFresh.light, false);
    Pillow(cr, 300, 206, 110, 56, -0.08, kFresh.main, true);
    Duvet(cr, 230, kFresh.main, kWhite);
    // a pale stripe woven across the cover near the foot
    for (double y : {272.0, 286.0})
        Line(
            cr,
            [y](cairo_t* k) {
                // The ends at 36 and 684 keep both stripes on the cover, whose left edge lies near
                // x 33 at y 272 and x 28 at y 286.
                cairo_move_to(k, 36, y);
                cairo_line_to(k, 684, y);
            },
            kFresh.second, 5, 0.9);
}

void TuftedHeadboard(cairo_t* cr, Rgb c) {
    auto board = [](cairo_t* k) {
        cairo_move_to(k, 54, 234);
        cairo_line_to(k, 54, 100);
        cairo_curve_to(k, 54, 10, 666, 10, 666, 100);
        cairo_line_to(k, 666, 234);
        cairo_close_path(k);
    };
    SoftShadow(cr, board, 8, 0, 6, kBlack, 0.3);
    Body(cr, board, 20, 234, Lighter(c, 0.2), Darker(c, 0.1), 3.5);
    cairo_save(cr);
    board(cr);
    cairo_clip(cr);
    for (int row = 0; row < 4; ++row)
        for (int i = 0; i < 12; ++i) {
            // Odd rows move by 26, half the button spacing, to give the staggered tufting. Each V
            // rises 26 to either side, where it meets the V of the next button, so a row reads as
            // one zigzag.
            const double x = 80 + i * 52 + (row % 2) * 26, y = 70 + row * 42;
            Line(
                cr,
                [&](cairo_t* k) {
                    cairo_move_to(k, x - 26, y - 21);
                    cairo_line_to(k, x, y);
                    cairo_line_to(k, x + 26, y - 21);
                },
                Darker(c, 0.2), 1.6, 0.6);
            Knob(cr, x, y, 3.5, Darker(c, 0.3));
        }
    // The clip ends before the border is stroked. Otherwise the outer half of both lines would be
    // cut away.
    cairo_restore(cr);
    Line(cr, board, kDusty.accent, 5);
    // Line has painted the mustard band 5 wide. A 2-wide outline along its middle leaves 1.5
    // pixels of mustard on each side.
    board(cr);
    Outline(cr, kOutline, 2);
    cairo_new_path(cr);
}

void QuiltedBed(cairo_t* cr) {
    const Rgb quilt = Hex(0x7F9DC4);
    Legs(cr, kDusty.wood, 30);
    TuftedHeadboard(cr, Hex(0x4F6F9E));
    Mattress(cr, kDusty.light, kDusty.wood, false);
    Pillow(cr, 220, 178, 196, 86, -0.04, kDusty.light, false);
    Pillow(cr, 500, 178, 196, 86, 0.04, kDusty.light, false);
    Pillow(cr, 420, 208, 110, 60, 0.08, kDusty.accent, false);
    Duvet(cr, 232, quilt, Hex(0xF3E9D6));
    // diamond quilting over the cover
    cairo_save(cr);
    // The clip starts below the sheet fold, which ends at y 240, and stops at kFoot + 14 = 366,
    // the lowest y used for the cover.
    cairo_rectangle(cr, 20, 246, 680, kFoot - 246 + 14);
    cairo_clip(cr);
    for (int i = -16; i <= 16; ++i) {
        // Two lines leave each point at 45 degrees, one to each side, and cross into diamonds. The
        // starting points go far beyond the bed because every line moves 130 sideways on its way
        // down.
        cairo_move_to(cr, 360 + i * 44, 240);
        cairo_line_to(cr, 360 + i * 44 + 130, 370);
        cairo_move_to(cr, 360 + i * 44, 240);
        cairo_line_to(cr, 360 + i * 44 - 130, 370);
    }
    Source(cr, Darker(quilt, 0.25), 0.45);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_restore(cr);
    // Comes after the quilting so that the throw hides the pattern beneath it, and after the
    // restore so that the clip does not cut it.
    Throw(cr, kDusty.accent, false);
}

}  // namespace

// Look 0 and any unknown value give the iron bed. Each bed draws its own shadow, legs and
// headboard, so nothing has to be painted before this call.
void DrawBed(cairo_t* cr, int look) {
    switch (look) {
        case 1:
            CoralBed(cr);
            break;
        case 2:
            OakBed(cr);
            break;
        case 3:
            QuiltedBed(cr);
            break;
        default:
            IronBed(cr);
            break;
    }
}

}  // namespace art::room3
