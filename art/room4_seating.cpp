// Room 4 outdoor sofa against the wall, the floor cushion and the garden chair in front.
#include <cmath>

#include "room4_pieces.h"
#include "room_kit.h"

namespace art::room4 {

using namespace art::room;

namespace {

// Woven texture inside `path`: rattan, wicker or rope.
void Weave(cairo_t* cr, const PathFn& path, Rgb c, double step) {
    // The clip lasts only until cairo_restore, so the hatching may overrun the shape and later
    // drawing is not cut to it. Cairo does not save the current path with the rest of its state,
    // so the function ends by clearing it and the caller starts from an empty one.
    cairo_save(cr);
    path(cr);
    cairo_clip(cr);
    // Each step adds both diagonals of a 400 px square. Starting at -400 lets the falling lines
    // reach the lower left corner, and both sets then cover x 0..1000 and y 0..400, enough for the
    // 640 x 340 sofas. A shape reaching below y 400 would lose its weave there.
    for (double x = -400; x < 1000; x += step) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x + 400, 400);
        cairo_move_to(cr, x + 400, 0);
        cairo_line_to(cr, x, 400);
    }
    // The whole lattice is stroked as one path. Stroking each line separately would blend the
    // see-through colour twice at every crossing and leave dark dots.
    Source(cr, Darker(c, 0.3), 0.45);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
}

// ---- outdoor sofas: 640 x 340, standing on y ~330 -----------------------------------------

void PalletSofa(cairo_t* cr) {
    const Rgb wood = Hex(0xB09A7A), pad = Hex(0xA8A296);
    ContactShadow(cr, 320, 328, 300, 10, 0.35);
    // two pallets stacked as a seat, one more leaning as the back
    for (int layer = 0; layer < 2; ++layer) {
        // Layer 0 covers y 292..328 and layer 1 y 252..288, which leaves a 4 px slit between the
        // pallets. The lighter blocks start at x 40, 170, 300, 430 and 560, so the last one ends
        // at 600, flush with the dark 560 px board behind them.
        const double y = 292 - layer * 40;
        Body(
            cr, [&](cairo_t* k) { cairo_rectangle(k, 40, y, 560, 36); }, y, y + 36, Darker(wood, 0.3),
            Darker(wood, 0.45), 2.5);
        for (int i = 0; i < 5; ++i) {
            const double x = 40 + i * 130;
            Body(
                cr, [&](cairo_t* k) { cairo_rectangle(k, x, y, 40, 36); }, y, y + 36, Lighter(wood, 0.05),
                Darker(wood, 0.1), 2);
        }
    }
    for (double x : {80.0, 560.0}) Leg(cr, x, 40, 260, 26, 26, Darker(wood, 0.2));
    cairo_save(cr);
    // The origin moves to the middle of the leaning pallet so that it tilts about its centre. With
    // y pointing down, -0.03 radians lifts the right end: a slat reaching 270 px each way rises
    // about 8 px on the right and sinks as much on the left.
    cairo_translate(cr, 320, 150);
    cairo_rotate(cr, -0.03);
    for (int i = 0; i < 6; ++i) {
        // Slats are 26 px high on a 34 px pitch, so 8 px shows between neighbours. Skipping i == 4
        // leaves a hole from local y 28, the bottom of slat 3, to 70, the top of slat 5.
        const double y = -100 + i * 34;
        if (i == 4) continue;  // a slat has snapped off
        Body(
            cr, [&](cairo_t* k) { cairo_rectangle(k, -270, y, 540, 26); }, y, y + 26, Lighter(wood, 0.05),
            Darker(wood, 0.1), 2.5);
        Grain(cr, -260, y + 3, 520, 20, wood, 3 + i);
    }
    cairo_restore(cr);
    // a thin stained mattress and one flat cushion
    Cushion(cr, 50, 206, 540, 48, 14, pad);
    EllipsePath(cr, 400, 226, 60, 14);
    FillRadial(cr, 400, 226, 60, Hex(0x8E8270), Hex(0x8E8270), 0.5, 0.0);
    // FillRadial leaves its path in place, as RopePouf relies on when it outlines the same ellipse
    // afterwards. Here the stain gets no outline, so the path is dropped before the pillow is
    // drawn.
    cairo_new_path(cr);
    Pillow(cr, 150, 190, 100, 60, -0.2, Hex(0xB8B4AC), false);
}

// Sofa with a framed back and arms; `frame` draws them, then the cushions go on top.
void Cushions(cairo_t* cr, Rgb seat, Rgb back) {
    // Back cushions go first because their lower edge, y 90 + 130 = 220, must tuck behind the seat
    // cushions, which start at y 206. The seat pair meets at x 320, the middle of the sprite.
    Cushion(cr, 86, 90, 230, 130, 28, back);
    Cushion(cr, 324, 90, 230, 130, 28, back);
    Cushion(cr, 80, 206, 240, 58, 20, seat);
    Cushion(cr, 320, 206, 240, 58, 20, seat);
}

// The layers run from back to front: shadow, woven shell, legs, cushions, arms, pillows. Whatever
// is drawn later covers what came before, so moving a call changes what hides what.
void RattanSofa(cairo_t* cr) {
    const Rgb cane = Hex(0xE0B878);
    ContactShadow(cr, 320, 326, 300, 12, 0.35);
    // One lambda describes the shell for both Body and Weave, so the texture is clipped to exactly
    // the shape that was filled. Its points mirror about x 320, for example 30 with 610 and 90
    // with 550; keep such pairs equal when reshaping it.
    auto frame = [](cairo_t* k) {
        cairo_move_to(k, 30, 310);
        cairo_line_to(k, 30, 120);
        cairo_curve_to(k, 30, 60, 90, 50, 320, 50);
        cairo_curve_to(k, 550, 50, 610, 60, 610, 120);
        cairo_line_to(k, 610, 310);
        cairo_close_path(k);
    };
    Body(cr, frame, 50, 310, Lighter(cane, 0.15), Darker(cane, 0.15), 3.5);
    Weave(cr, frame, cane, 12);
    for (double x : {50.0, 590.0}) Leg(cr, x, 300, 328, 18, 14, kWarm.wood);
    Cushions(cr, kWarm.main, Lighter(kWarm.main, 0.1));
    // The arms span x 20..100 and 540..620, while the seat cushions span 80..560. Drawn after the
    // cushions, each arm hides the outer 20 px of the seat, which makes the cushions look set
    // between them.
    for (double x : {20.0, 540.0}) {
        auto arm = [x](cairo_t* k) { RoundedRectPath(k, x, 150, 80, 160, 26); };
        Body(cr, arm, 150, 310, Lighter(cane, 0.2), Darker(cane, 0.1), 3.5);
        Weave(cr, arm, cane, 12);
    }
    Pillow(cr, 150, 178, 90, 80, -0.15, kWarm.light, false);
    Pillow(cr, 490, 178, 90, 80, 0.15, kWarm.accent, true);
}

void SlattedLoveseat(cairo_t* cr) {
    const Rgb paint = Hex(0xF6F4EC);
    ContactShadow(cr, 320, 328, 296, 10, 0.3);
    for (double x : {56.0, 584.0}) Leg(cr, x, 40, 330, 18, 16, paint);
    // slatted back and rolled top rail
    for (int i = 0; i < 14; ++i) {
        // Fourteen slats of 22 px on a 35.5 px pitch run from x 80 to 563.5. Their tops at y 70
        // end up under the rail, which covers y 50..76, and their bottoms at y 230 under the seat
        // cushion, which starts at y 200, so both must be drawn afterwards.
        const double x = 80 + i * 35.5;
        Body(
            cr, [x](cairo_t* k) { RoundedRectPath(k, x, 70, 22, 160, 4); }, 70, 230, Lighter(paint, 0.2),
            Darker(paint, 0.08), 2);
    }
    Body(
        cr, [](cairo_t* k) { RoundedRectPath(k, 46, 50, 548, 26, 12); }, 50, 76, kWhite, Darker(paint, 0.1),
        3);
    Cushion(cr, 64, 200, 512, 60, 16, kFresh.main);
    // The stitch line is the cushion's rectangle drawn in by 8 px on every side: 64 becomes 72,
    // and the right edge at 576 becomes 568. Change both together if the cushion is resized.
    Stitches(
        cr, [](cairo_t* k) { RoundedRectPath(k, 72, 208, 496, 44, 12); }, Darker(kFresh.main, 0.25), 2);
    Body(
        cr, [](cairo_t* k) { RoundedRectPath(k, 50, 258, 540, 20, 5); }, 258, 278, Lighter(paint, 0.2),
        Darker(paint, 0.1), 3);
    for (double x : {30.0, 566.0}) {
        // The post stands under the middle of the 44 px armrest, hence x + 22. It starts at y 150,
        // inside the armrest's y 140..158, so the armrest drawn next hides its top end.
        Leg(cr, x + 22, 150, 300, 12, 12, paint);
        Body(
            cr, [x](cairo_t* k) { RoundedRectPath(k, x, 140, 44, 18, 9); }, 140, 158, kWhite,
            Darker(paint, 0.1), 3);
    }
    Pillow(cr, 160, 170, 96, 80, -0.1, kFresh.light, true);
    Pillow(cr, 480, 172, 90, 76, 0.1, kFresh.second, false);
}

void RopeSofa(cairo_t* cr) {
    const Rgb wood = kDusty.wood, c = Hex(0x6C8CB8);
    ContactShadow(cr, 320, 326, 300, 12, 0.35);
    for (double x : {40.0, 600.0}) Leg(cr, x, 60, 328, 20, 18, wood);
    Body(
        cr, [](cairo_t* k) { cairo_rectangle(k, 40, 60, 560, 200); }, 60, 260, Darker(wood, 0.1),
        Darker(wood, 0.3), 3);
    // rope woven across the back
    for (double y = 70; y < 250; y += 12)
        Line(
            cr,
            [y](cairo_t* k) {
                // The control points lie 5 px below the ends, and a cubic curve takes three
                // quarters of that at its middle, so each rope sags by 3.75 px.
                cairo_move_to(k, 50, y);
                cairo_curve_to(k, 200, y + 5, 440, y + 5, 590, y);
            },
            Hex(0xE8DCC0), 5, 0.9);
    Cushions(cr, c, Lighter(c, 0.08));
    Body(
        cr, [](cairo_t* k) { RoundedRectPath(k, 30, 258, 580, 34, 6); }, 258, 292, Lighter(wood, 0.2), wood,
        3);
    Grain(cr, 36, 262, 568, 26, wood, 2);
    for (double x : {20.0, 560.0}) {
        Body(
            cr, [x](cairo_t* k) { RoundedRectPath(k, x, 140, 60, 150, 8); }, 140, 290, Lighter(wood, 0.15),
            wood, 3);
        // Twelve ropes fit, at y 150 to 282. The limit of 286 keeps the last 4 px stroke clear of
        // the arm's bottom edge at y 290, and the 8 px inset at both ends leaves the wooden frame
        // visible.
        for (double y = 150; y < 286; y += 12)
            Line(
                cr,
                [x, y](cairo_t* k) {
                    cairo_move_to(k, x + 8, y);
                    cairo_line_to(k, x + 52, y);
                },
                Hex(0xE8DCC0), 4, 0.9);
    }
    Pillow(cr, 150, 176, 92, 82, -0.14, kDusty.accent, false);
    Pillow(cr, 240, 184, 76, 66, 0.08, Hex(0xF3E9D6), true);
    Pillow(cr, 492, 178, 90, 80, 0.12, kDusty.accent, false);
}

// ---- floor cushions: 220 x 150, standing on y ~142 ----------------------------------------

void Bucket(cairo_t* cr) {
    ContactShadow(cr, 110, 140, 80, 7, 0.32);
    Body(
        cr, [](cairo_t* k) { Trapezoid(k, 110, 40, 140, 120, 150); }, 40, 140, Hex(0xB8BCB8), Hex(0x868A86),
        3);
    for (double y : {60.0, 120.0})
        Line(
            cr,
            [y](cairo_t* k) {
                // This repeats the slope of the bucket's side so the hoops follow it: half the
                // width is 60 at y 40 and 75 at y 140. The hoop at y 60 gets 63, less 3 px at each
                // end, and so runs from x 50 to 170. A change to the Trapezoid above needs the
                // same change here.
                const double half = 60 + (y - 40) * 0.15;
                cairo_move_to(k, 110 - half + 3, y);
                cairo_line_to(k, 110 + half - 3, y);
            },
            Hex(0x707470), 2.5);
    Flat(
        cr, [](cairo_t* k) { EllipsePath(k, 136, 90, 14, 10); }, Hex(0x9A6A40), 0.5);
    Line(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 52, 130);
            cairo_curve_to(k, 30, 100, 40, 70, 52, 44);
        },
        kOutline, 3);
}

void BasketPouf(cairo_t* cr) {
    ContactShadow(cr, 110, 140, 96, 8, 0.33);
    auto basket = [](cairo_t* k) {
        cairo_move_to(k, 18, 60);
        cairo_curve_to(k, 14, 110, 30, 138, 110, 140);
        cairo_curve_to(k, 190, 138, 206, 110, 202, 60);
        cairo_close_path(k);
    };
    Body(cr, basket, 50, 140, Hex(0xE8C88A), Hex(0xB8884A), 3.5);
    Weave(cr, basket, Hex(0xD8A868), 10);
    // The cushion overhangs the basket by 6 px on each side and covers y 34..74, hiding the
    // basket's straight top edge at y 60.
    Cushion(cr, 12, 34, 196, 40, 18, kWarm.main);
    Knob(cr, 110, 50, 6, Darker(kWarm.main, 0.2));
}

void StripedCushion(cairo_t* cr) {
    ContactShadow(cr, 110, 140, 98, 8, 0.3);
    auto cushion = [](cairo_t* k) {
        cairo_move_to(k, 20, 56);
        cairo_curve_to(k, 80, 44, 140, 44, 200, 56);
        cairo_curve_to(k, 210, 90, 210, 110, 204, 136);
        cairo_curve_to(k, 140, 144, 80, 144, 16, 136);
        cairo_curve_to(k, 10, 110, 10, 90, 20, 56);
        cairo_close_path(k);
    };
    Body(cr, cushion, 44, 144, kFresh.light, Hex(0xE8ECE2), 3.5);
    cairo_save(cr);
    cushion(cr);
    cairo_clip(cr);
    // Stripes and gaps are both 18 px wide. The bars cover y 40..150, beyond the cushion's
    // 44..144, and the clip trims them to its curved edge.
    for (double x = 0; x < 230; x += 36) {
        cairo_rectangle(cr, x, 40, 18, 110);
        Source(cr, kFresh.main, 0.85);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    // cairo_clip used up the path, so it is built again. The stripes ran right up to the edge and
    // painted over the inner half of the line there, which is why the outline is stroked a second
    // time, after the clip is gone.
    cushion(cr);
    Outline(cr, kOutline, 3.5);
    cairo_new_path(cr);
    Knob(cr, 110, 92, 5, kFresh.wood);
    for (const Pt p : {Pt{18, 56}, Pt{202, 56}, Pt{14, 136}, Pt{206, 136}})
        Knob(cr, p.x, p.y, 5, kFresh.wood);
}

void RopePouf(cairo_t* cr) {
    const Rgb c = Hex(0x7F9DC4);
    ContactShadow(cr, 110, 140, 96, 9, 0.33);
    Body(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 20, 56);
            cairo_line_to(k, 20, 112);
            cairo_curve_to(k, 60, 138, 160, 138, 200, 112);
            cairo_line_to(k, 200, 56);
            cairo_close_path(k);
        },
        46, 134, Lighter(c, 0.1), Darker(c, 0.15), 3.5);
    for (double y : {74.0, 94.0})
        Line(
            cr,
            [y](cairo_t* k) {
                cairo_move_to(k, 22, y);
                cairo_curve_to(k, 60, y + 22, 160, y + 22, 198, y);
            },
            kDusty.accent, 5);
    // The lid is 180 px wide, matching the sides at x 20 and 200, and covers y 32..80. It has to
    // follow the body to hide that shape's straight top edge at y 56.
    EllipsePath(cr, 110, 56, 90, 24);
    FillRadial(cr, 96, 48, 100, Lighter(c, 0.35), c);
    Outline(cr, kOutline, 3.5);
    cairo_new_path(cr);
    Stitches(
        cr, [](cairo_t* k) { EllipsePath(k, 110, 56, 74, 18); }, Darker(c, 0.25), 2);
}

// ---- garden chairs: 300 x 330, standing on y ~318, turned toward the middle ------------------

void TurnLeft(cairo_t* cr) {
    // Cairo orders these fields xx, yx, xy, yy, x0, y0, so x becomes 0.9x + 14 and y becomes y +
    // 0.05x - 6. Feet at (60, 316) and (240, 316) land on (68, 313) and (230, 322): the chair
    // narrows and its right side drops, while uprights stay upright. It multiplies into the
    // current transform, so callers wrap it in save and restore, and draw the level floor shadow
    // before it.
    cairo_matrix_t m{0.9, 0.05, 0, 1, 14, -6};
    cairo_transform(cr, &m);
}

void PlasticChair(cairo_t* cr) {
    const Rgb c = Hex(0xD8D4CA);
    ContactShadow(cr, 150, 316, 110, 8, 0.32);
    cairo_save(cr);
    TurnLeft(cr);
    for (double x : {60.0, 240.0}) Leg(cr, x, 200, 316, 20, 16, Darker(c, 0.1));
    Body(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 60, 200);
            cairo_curve_to(k, 50, 120, 60, 60, 150, 56);
            cairo_curve_to(k, 240, 60, 250, 120, 240, 200);
            cairo_close_path(k);
        },
        56, 200, Lighter(c, 0.15), Darker(c, 0.1), 3);
    for (int i = 0; i < 4; ++i)
        Flat(
            cr, [i](cairo_t* k) { RoundedRectPath(k, 92 + i * 30, 90, 14, 70, 6); }, Darker(c, 0.35));
    Body(
        cr, [](cairo_t* k) { RoundedRectPath(k, 44, 194, 212, 30, 12); }, 194, 224, Lighter(c, 0.2),
        Darker(c, 0.1), 3);
    // a crack across the seat and green grime
    Line(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 120, 196);
            cairo_line_to(k, 140, 210);
            cairo_line_to(k, 134, 222);
        },
        kOutline, 2);
    Stains(cr, 60, 60, 240, 220, 8, Hex(0x8E9A6A), 4);
    cairo_restore(cr);
}

void PeacockChair(cairo_t* cr) {
    const Rgb cane = Hex(0xE0B878);
    ContactShadow(cr, 150, 316, 120, 9, 0.33);
    cairo_save(cr);
    TurnLeft(cr);
    // a woven base like an hourglass under the seat
    auto base = [](cairo_t* k) {
        cairo_move_to(k, 80, 230);
        cairo_curve_to(k, 130, 260, 170, 260, 220, 230);
        cairo_line_to(k, 240, 316);
        cairo_line_to(k, 60, 316);
        cairo_close_path(k);
    };
    Body(cr, base, 230, 316, Lighter(cane, 0.1), Darker(cane, 0.2), 3);
    Weave(cr, base, cane, 10);
    auto fan = [](cairo_t* k) {
        cairo_move_to(k, 60, 230);
        cairo_curve_to(k, 0, 160, 10, 20, 150, 14);
        cairo_curve_to(k, 290, 20, 300, 160, 240, 230);
        cairo_close_path(k);
    };
    Body(cr, fan, 14, 230, Lighter(cane, 0.2), Darker(cane, 0.1), 3.5);
    Weave(cr, fan, cane, 12);
    for (int i = 0; i < 7; ++i) {
        // The seven spokes fan from 202.5 to 337.5 degrees, which points upward because y grows
        // downward. The fourth, at 270 degrees, ends at (150, 40), 26 px under the top of the fan.
        // Their shared start at (150, 200) is later hidden by the seat cushion.
        const double a = kPi + (i + 1) * kPi / 8;
        Line(
            cr,
            [a](cairo_t* k) {
                cairo_move_to(k, 150, 200);
                cairo_line_to(k, 150 + std::cos(a) * 120, 200 + std::sin(a) * 160);
            },
            Darker(cane, 0.3), 2.5, 0.7);
    }
    Cushion(cr, 56, 196, 188, 50, 20, kWarm.main);
    Pillow(cr, 150, 160, 90, 62, 0.05, kWarm.light, true);
    cairo_restore(cr);
}

void DeckChair(cairo_t* cr) {
    const Rgb wood = kFresh.wood;
    ContactShadow(cr, 150, 316, 118, 8, 0.3);
    // seen from its side, facing the middle: the back leg runs up to the top rail, the front
    // leg props the seat, and the canvas slings between them
    Stem(cr, 236, 314, 224, 180, 214, 34, Darker(wood, 0.15), 10);
    Stem(cr, 64, 314, 120, 230, 176, 150, wood, 10);
    Stem(cr, 40, 236, 140, 232, 250, 228, Darker(wood, 0.1), 8);
    auto canvas = [](cairo_t* k) {
        cairo_move_to(k, 200, 30);
        cairo_line_to(k, 236, 40);
        cairo_curve_to(k, 200, 160, 150, 240, 64, 232);
        cairo_line_to(k, 50, 204);
        cairo_curve_to(k, 130, 214, 170, 150, 200, 30);
        cairo_close_path(k);
    };
    Body(cr, canvas, 30, 240, kFresh.light, Hex(0xE8ECE2), 3);
    cairo_save(cr);
    canvas(cr);
    cairo_clip(cr);
    for (int i = 0; i < 3; ++i) {
        // The offsets come out as -10, 4 and 18. Each curve point takes a different share of the
        // offset, so the stripes bend with the sling instead of being plain shifted copies; the
        // clip cuts off what leaves the canvas.
        const double off = -10 + i * 14;
        Line(
            cr,
            [off](cairo_t* k) {
                cairo_move_to(k, 210 + off * 0.3, 30 + off);
                cairo_curve_to(k, 186 + off, 170 + off * 0.3, 140 + off * 0.5, 230 + off * 0.2, 40,
                               220 + off);
            },
            kFresh.main, 7);
    }
    cairo_restore(cr);
    canvas(cr);
    Outline(cr, kOutline, 3);
    cairo_new_path(cr);
    // The lower part of the back leg is drawn again from the same foot at (236, 314), now over the
    // canvas. The first stem stays behind it, so the leg seems to pass in front of the canvas low
    // down and behind it higher up.
    Stem(cr, 236, 314, 224, 200, 210, 170, wood, 10);
    Knob(cr, 214, 36, 8, Lighter(wood, 0.2));
    Knob(cr, 56, 220, 7, Lighter(wood, 0.2));
}

void Adirondack(cairo_t* cr) {
    const Rgb wood = kDusty.wood;
    ContactShadow(cr, 150, 316, 122, 9, 0.34);
    cairo_save(cr);
    TurnLeft(cr);
    // fanned slats of the back
    for (int i = 0; i < 5; ++i) {
        // The added half turn cancels the -kPi / 2, so the slats rotate by -0.28, -0.14, 0, 0.14
        // and 0.28 about (150, 230). Tips 220 px away are then about 31 px apart, just under the
        // 32 px slat width, so neighbours still meet. The cushions drawn later hide the crowded
        // pivot.
        const double a = -kPi / 2 + (i - 2) * 0.14;
        cairo_save(cr);
        cairo_translate(cr, 150, 230);
        cairo_rotate(cr, a + kPi / 2);
        Body(
            cr, [](cairo_t* k) { RoundedRectPath(k, -16, -220, 32, 220, 12); }, -220, 0, Lighter(wood, 0.2),
            wood, 2.5);
        cairo_restore(cr);
    }
    for (double x : {44.0, 256.0}) Leg(cr, x, 180, 316, 20, 18, Darker(wood, 0.1));
    Cushion(cr, 60, 110, 180, 110, 20, Hex(0x7F9DC4));
    Cushion(cr, 50, 204, 200, 46, 14, Hex(0x6C8CB8));
    // wide flat arms
    for (double x : {6.0, 226.0})
        Body(
            cr, [x](cairo_t* k) { RoundedRectPath(k, x, 170, 68, 20, 8); }, 170, 190, Lighter(wood, 0.25),
            wood, 3);
    Body(
        cr, [](cairo_t* k) { RoundedRectPath(k, 40, 248, 220, 22, 5); }, 248, 270, Lighter(wood, 0.2), wood,
        3);
    Pillow(cr, 150, 150, 80, 56, 0.06, kDusty.accent, false);
    cairo_restore(cr);
}

}  // namespace

// The default branch serves look 0 and also catches any value outside 1..3, so an unexpected look
// still draws a sofa. Coordinates in all four variants are fixed for the 640 x 340 size listed in
// kPieces; resizing the sprite there does not scale them.
void DrawLounger(cairo_t* cr, int look) {
    switch (look) {
        case 1:
            RattanSofa(cr);
            break;
        case 2:
            SlattedLoveseat(cr);
            break;
        case 3:
            RopeSofa(cr);
            break;
        default:
            PalletSofa(cr);
            break;
    }
}

// Looks 1, 2 and 3 take their colours from kWarm, kFresh and kDusty in that order, as the sofas
// and chairs do, so one look number gives a matching set. Keep the order when adding or swapping a
// variant.
void DrawPouf(cairo_t* cr, int look) {
    switch (look) {
        case 1:
            BasketPouf(cr);
            break;
        case 2:
            StripedCushion(cr);
            break;
        case 3:
            RopePouf(cr);
            break;
        default:
            Bucket(cr);
            break;
    }
}

void DrawChair(cairo_t* cr, int look) {
    switch (look) {
        case 1:
            PeacockChair(cr);
            break;
        case 2:
            DeckChair(cr);
            break;
        case 3:
            Adirondack(cr);
            break;
        default:
            PlasticChair(cr);
            break;
    }
}

}  // namespace art::room4
