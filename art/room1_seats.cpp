// Room 1 armchair and ottoman, the seats in front of the sofa.
#include <cmath>
#include <cstdint>
#include <numbers>

#include "room1_pieces.h"
#include "room_paint.h"

namespace art::room1 {

using namespace art::room;

namespace {

// Paints the armchair and the ottoman with cairo, in one of four looks chosen by the switches at
// the end. Chairs use a 300x330 canvas centred on x 150, ottomans 220x150 centred on x 110. Later
// calls cover earlier ones, so a piece grows from its floor shadow to the parts nearest the
// viewer. Each chair draws its shadow level, then saves the context, turns it with TurnChair and
// restores it at the end, so the coordinates in between describe the chair as if seen straight
// from the front.
constexpr double kPi = std::numbers::pi;

// ---- armchair, seen a little from its right as it turns to the middle of the room -----

void TurnChair(cairo_t* cr) {
    // narrow the front and lift its far side
    cairo_matrix_t m{0.9, -0.05, 0, 1, 12, 10};
    // Maps x to 0.9x + 12 and y to y - 0.05x + 10. Upright lines stay upright while level ones
    // climb to the right: (50, 314) lands on (57, 321.5) and (250, 314) on (237, 311.5).
    // cairo_transform adds to the current matrix, so the caller has to save before and restore
    // after, or later drawing is skewed too.
    cairo_transform(cr, &m);
}

void WornChair(cairo_t* cr) {
    const Rgb wood = Hex(0x8E7A63);
    ContactShadow(cr, 150, 318, 110, 10, 0.32);
    cairo_save(cr);
    TurnChair(cr);
    Leg(cr, 96, 200, 300, 14, 12, Darker(wood, 0.15));
    Leg(cr, 214, 200, 296, 14, 12, Darker(wood, 0.15));
    // spindle back; one spindle is missing
    for (int i = 0; i < 5; ++i) {
        // Skipping i 3 leaves x 178 empty, between the spindles at 152 and 204; the others keep
        // their even step of 26.
        if (i == 3) continue;
        Leg(cr, 100 + i * 26, 60, 196, 9, 9, wood);
    }
    Body(
        cr, [](cairo_t* k) { RoundedRectPath(k, 82, 36, 150, 34, 12); }, 36, 70, Lighter(wood, 0.2), wood, 3);
    Line(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 100, 48);
            cairo_line_to(k, 150, 54);
            cairo_line_to(k, 176, 50);
        },
        Darker(wood, 0.4), 1.5);
    Body(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 70, 196);
            cairo_line_to(k, 244, 196);
            cairo_line_to(k, 254, 222);
            cairo_line_to(k, 60, 222);
            cairo_close_path(k);
        },
        196, 222, Lighter(wood, 0.2), wood, 3);
    Body(
        cr, [](cairo_t* k) { cairo_rectangle(k, 60, 222, 194, 16); }, 222, 238, Darker(wood, 0.1),
        Darker(wood, 0.25), 3);
    Grain(cr, 64, 224, 186, 12, wood, 7);
    Leg(cr, 74, 238, 318, 16, 13, wood);
    Leg(cr, 240, 238, 314, 16, 13, wood);
    Body(
        cr, [](cairo_t* k) { cairo_rectangle(k, 76, 276, 160, 8); }, 276, 284, wood, Darker(wood, 0.2), 2);
    cairo_restore(cr);
}

// Speckles a shape that has just been painted: its path becomes a clip, and 200 dots are strewn
// over one fixed area whatever the shape's size, so a small part shows fewer dots. Call it right
// after the shape, since a later one would cover the dots, and with no path pending, since that
// would become part of the clip.
void Boucle(cairo_t* cr, const PathFn& path, Rgb c, std::uint32_t seed) {
    cairo_save(cr);
    path(cr);
    cairo_clip(cr);
    Scatter rnd(seed);
    for (int i = 0; i < 200; ++i) {
        CirclePath(cr, rnd.Range(0, 300), rnd.Range(20, 290), rnd.Range(2, 3.5));
        Source(cr, rnd.Next() < 0.5 ? kWhite : Darker(c, 0.15), 0.35);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
}

void TubChair(cairo_t* cr) {
    const Rgb c = Hex(0xF6E8D2);
    ContactShadow(cr, 150, 316, 120, 11, 0.33);
    cairo_save(cr);
    TurnChair(cr);
    for (double x : {62.0, 238.0}) Leg(cr, x, 262, 312, 16, 10, kWarm.wood);
    // rounded back in one piece with the arms
    auto shell = [](cairo_t* k) {
        cairo_move_to(k, 44, 200);
        cairo_curve_to(k, 40, 90, 80, 44, 150, 42);
        cairo_curve_to(k, 220, 44, 260, 90, 256, 200);
        cairo_close_path(k);
    };
    Body(cr, shell, 42, 200, Lighter(c, 0.3), Darker(c, 0.08), 3.5);
    Boucle(cr, shell, c, 31);
    Cushion(cr, 70, 74, 160, 120, 44, Lighter(c, 0.06));
    // The rounded rectangle repeats the numbers of the cushion just drawn. If the two differ, dots
    // spill past the cushion or leave a bare strip.
    Boucle(
        cr, [](cairo_t* k) { RoundedRectPath(k, 70, 74, 160, 120, 44); }, c, 37);
    Cushion(cr, 44, 190, 212, 58, 22, Lighter(c, 0.1));
    // The arms span 20 to 74 and 226 to 280, mirrored about x 150, and a radius of 27, half the
    // width, rounds their ends fully. x also feeds the seed, giving 61 and 267, so the arms do not
    // share one.
    for (double x : {20.0, 226.0}) {
        Cushion(cr, x, 140, 54, 132, 27, c);
        Boucle(
            cr, [x](cairo_t* k) { RoundedRectPath(k, x, 140, 54, 132, 27); }, c, 41 + static_cast<int>(x));
    }
    Body(
        cr, [](cairo_t* k) { RoundedRectPath(k, 50, 244, 200, 24, 10); }, 244, 268, Lighter(kWarm.wood, 0.2),
        kWarm.wood, 3);
    Pillow(cr, 150, 150, 92, 64, 0.05, kWarm.main, false);
    cairo_restore(cr);
}

void OakArmchair(cairo_t* cr) {
    const Rgb c = kFresh.main, wood = kFresh.wood;
    ContactShadow(cr, 150, 318, 118, 10, 0.32);
    cairo_save(cr);
    TurnChair(cr);
    for (double x : {50.0, 250.0}) Leg(cr, x, 236, 314, 14, 8, wood);
    Cushion(cr, 66, 40, 168, 160, 26, c);
    Line(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 84, 120);
            cairo_curve_to(k, 120, 126, 180, 126, 216, 120);
        },
        Darker(c, 0.25), 2, 0.7);
    Cushion(cr, 52, 182, 196, 52, 14, Lighter(c, 0.05));
    // wooden arms on slim posts
    for (double x : {40.0, 260.0}) {
        Leg(cr, x, 160, 240, 10, 10, wood);
        Body(
            cr, [&](cairo_t* k) { RoundedRectPath(k, x - 20, 146, 40, 16, 8); }, 146, 162, Lighter(wood, 0.3),
            wood, 3);
    }
    // The rail comes after the seat, posts and legs because it covers their joints: the seat ends
    // at y 234, the posts at 240 and the legs start at 236, all within its 230 to 244.
    Body(
        cr, [](cairo_t* k) { RoundedRectPath(k, 40, 230, 220, 14, 5); }, 230, 244, Lighter(wood, 0.2), wood,
        3);
    Pillow(cr, 150, 150, 70, 48, -0.06, kFresh.light, true);
    cairo_restore(cr);
}

void Wingback(cairo_t* cr) {
    const Rgb c = kDusty.accent;
    ContactShadow(cr, 150, 318, 120, 10, 0.34);
    cairo_save(cr);
    TurnChair(cr);
    for (double x : {64.0, 236.0}) Leg(cr, x, 270, 314, 16, 10, kDusty.wood);
    auto back = [](cairo_t* k) {
        cairo_move_to(k, 66, 220);
        cairo_line_to(k, 66, 70);
        cairo_curve_to(k, 70, 20, 230, 20, 234, 70);
        cairo_line_to(k, 234, 220);
        cairo_close_path(k);
    };
    Body(cr, back, 24, 220, Lighter(c, 0.25), Darker(c, 0.1), 3.5);
    for (int side = -1; side <= 1; side += 2) {
        // side is -1 or 1 and multiplies each sideways offset, so one path gives both wings. They
        // start on the sides of the back, x 66 and 234, and their lower corners lie 50 further
        // out, at 16 and 284.
        auto wing = [side](cairo_t* k) {
            const double x = 150 + side * 84;
            cairo_move_to(k, x, 70);
            cairo_curve_to(k, x + side * 40, 60, x + side * 54, 100, x + side * 44, 150);
            cairo_curve_to(k, x + side * 60, 160, x + side * 62, 200, x + side * 50, 220);
            cairo_line_to(k, x, 230);
            cairo_close_path(k);
        };
        Body(cr, wing, 60, 230, Lighter(c, 0.15), Darker(c, 0.15), 3.5);
    }
    Cushion(cr, 40, 196, 220, 56, 16, Lighter(c, 0.08));
    Body(
        cr, [](cairo_t* k) { RoundedRectPath(k, 44, 246, 212, 28, 8); }, 246, 274, Darker(c, 0.1),
        Darker(c, 0.25), 3);
    for (int i = 0; i < 9; ++i) {
        CirclePath(cr, 56 + i * 23.5, 252, 2.5);
        Source(cr, Hex(0xB5852A));
        cairo_fill(cr);
    }
    Pillow(cr, 150, 164, 76, 56, 0.06, kDusty.main, true);
    cairo_restore(cr);
}

// ---- ottoman -------------------------------------------------------------------------

void CardboardBox(cairo_t* cr) {
    const Rgb kraft = Hex(0xC9A06A);
    ContactShadow(cr, 110, 140, 96, 8, 0.32);
    Body(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 30, 48);
            cairo_line_to(k, 8, 22);
            cairo_line_to(k, 70, 30);
            cairo_line_to(k, 84, 48);
            cairo_close_path(k);
        },
        22, 48, Lighter(kraft, 0.1), Darker(kraft, 0.1), 2.5);
    Body(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 140, 48);
            cairo_line_to(k, 176, 14);
            cairo_line_to(k, 204, 26);
            cairo_line_to(k, 190, 48);
            cairo_close_path(k);
        },
        14, 48, Lighter(kraft, 0.05), Darker(kraft, 0.15), 2.5);
    // Both flaps end at y 48, the top of this front. It is painted after them, so its outline
    // covers the line where they meet it.
    Body(
        cr, [](cairo_t* k) { cairo_rectangle(k, 30, 48, 160, 92); }, 48, 140, kraft, Darker(kraft, 0.12), 3);
    Flat(
        cr, [](cairo_t* k) { cairo_rectangle(k, 30, 48, 160, 8); }, Darker(kraft, 0.35), 0.6);
    Body(
        cr, [](cairo_t* k) { cairo_rectangle(k, 96, 48, 28, 60); }, 48, 108, Hex(0xE8D8B0), Hex(0xD8C08C),
        1.5);
    // "this way up" arrows
    for (double x : {56.0, 150.0}) {
        Line(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, x, 118);
                cairo_line_to(k, x, 96);
                cairo_move_to(k, x - 7, 103);
                cairo_line_to(k, x, 96);
                cairo_line_to(k, x + 7, 103);
            },
            Hex(0x6E4E2E), 3);
    }
    Line(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 40, 130);
            cairo_line_to(k, 70, 126);
        },
        Darker(kraft, 0.3), 2);
}

void KnitPouf(cairo_t* cr) {
    const Rgb c = kWarm.main;
    ContactShadow(cr, 110, 138, 100, 10, 0.33);
    auto body = [](cairo_t* k) {
        cairo_move_to(k, 16, 60);
        cairo_curve_to(k, 10, 100, 14, 124, 30, 134);
        cairo_curve_to(k, 70, 146, 150, 146, 190, 134);
        cairo_curve_to(k, 206, 124, 210, 100, 204, 60);
        cairo_close_path(k);
    };
    Body(cr, body, 40, 146, Lighter(c, 0.15), Darker(c, 0.15), 3.5);
    cairo_save(cr);
    body(cr);
    cairo_clip(cr);
    // cable-knit columns
    for (int i = 0; i < 9; ++i) {
        const double x = 24 + i * 22;
        // The eight stitches of a column start at y 58, 70 and so on to 142. The last one ends at
        // 154, below the pouf, and relies on the clip to trim it. They are gathered into one path
        // and stroked once per column.
        for (double y = 58; y < 146; y += 12) {
            cairo_move_to(cr, x - 6, y);
            cairo_curve_to(cr, x - 6, y + 8, x + 6, y + 4, x + 6, y + 12);
        }
        Source(cr, Darker(c, 0.2), 0.6);
        cairo_set_line_width(cr, 2.5);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    // The lid spans x 16 to 204, the width of the body's flat top at y 60, and hides that edge and
    // the first stitches. The clip must be lifted by now, because the lid rises to y 32, above the
    // body.
    EllipsePath(cr, 110, 58, 94, 26);
    FillRadial(cr, 100, 50, 100, Lighter(c, 0.35), c);
    Outline(cr, kOutline, 3.5);
    cairo_new_path(cr);
    for (int i = 0; i < 8; ++i) {
        // The creases are 45 degrees apart and reach 70 sideways but only 19 up and down, close to
        // the proportions of the lid, so they seem to lie on it: i 0 ends at (180, 58) and i 2 at
        // (110, 77).
        const double a = i * kPi / 4;
        Line(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, 110, 58);
                cairo_line_to(k, 110 + std::cos(a) * 70, 58 + std::sin(a) * 19);
            },
            Darker(c, 0.2), 2, 0.6);
    }
    // Drawn after the creases, this button hides the point where they meet.
    CirclePath(cr, 110, 58, 8);
    FillRadial(cr, 108, 56, 10, Lighter(c, 0.4), Darker(c, 0.1));
    Outline(cr, kOutline, 2);
    cairo_new_path(cr);
}

void TuftedOttoman(cairo_t* cr) {
    const Rgb c = kFresh.main;
    ContactShadow(cr, 110, 140, 98, 8, 0.3);
    for (double x : {34.0, 186.0}) Leg(cr, x, 100, 142, 12, 7, kFresh.wood);
    Body(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 32, 30);
            cairo_line_to(k, 188, 30);
            cairo_line_to(k, 204, 56);
            cairo_line_to(k, 16, 56);
            cairo_close_path(k);
        },
        30, 56, Lighter(c, 0.35), Lighter(c, 0.1), 3);
    for (int i = 0; i < 4; ++i) {
        CirclePath(cr, 56 + i * 36, 43, 3.5);
        Source(cr, Darker(c, 0.35));
        cairo_fill(cr);
    }
    Cushion(cr, 16, 56, 188, 52, 8, c);
    Body(
        cr, [](cairo_t* k) { cairo_rectangle(k, 22, 106, 176, 8); }, 106, 114, kFresh.wood,
        Darker(kFresh.wood, 0.2), 2);
}

void DrumOttoman(cairo_t* cr) {
    const Rgb c = Hex(0x6C8CB8);
    ContactShadow(cr, 110, 140, 96, 9, 0.33);
    for (double x : {44.0, 176.0}) Leg(cr, x, 118, 142, 16, 12, kDusty.wood);
    Body(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 20, 48);
            cairo_line_to(k, 20, 110);
            cairo_curve_to(k, 60, 134, 160, 134, 200, 110);
            cairo_line_to(k, 200, 48);
            cairo_close_path(k);
        },
        40, 130, Lighter(c, 0.1), Darker(c, 0.15), 3.5);
    // sheen of the velvet
    cairo_rectangle(cr, 40, 50, 40, 70);
    // The white fades to nothing at x 40 and 80 and is strongest at 60, so the band shows no hard
    // sides although the rectangle is filled without a clip.
    cairo_pattern_t* p = cairo_pattern_create_linear(40, 0, 80, 0);
    AddStop(p, 0, kWhite, 0.0);
    AddStop(p, 0.5, kWhite, 0.22);
    AddStop(p, 1, kWhite, 0.0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    Line(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 22, 106);
            cairo_curve_to(k, 60, 130, 160, 130, 198, 106);
        },
        kDusty.accent, 5);
    EllipsePath(cr, 110, 48, 90, 24);
    FillRadial(cr, 96, 40, 100, Lighter(c, 0.35), c);
    Outline(cr, kOutline, 3.5);
    cairo_new_path(cr);
    // This ring follows the same oval as the outline before it and is wider, 4 against 3.5, so it
    // covers that line. The thin oval 3 further out then gives the ring a border in the outline
    // colour.
    EllipsePath(cr, 110, 48, 90, 24);
    Source(cr, kDusty.accent);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    EllipsePath(cr, 110, 48, 93, 27);
    Outline(cr, kOutline, 1.5);
    cairo_new_path(cr);
}

}  // namespace

// Any look outside 1 to 3, including 0, gives the worn chair, so a new look needs its own case
// here.
void DrawChair(cairo_t* cr, int look) {
    switch (look) {
        case 1:
            TubChair(cr);
            break;
        case 2:
            OakArmchair(cr);
            break;
        case 3:
            Wingback(cr);
            break;
        default:
            WornChair(cr);
            break;
    }
}

// Chosen like the chair: 0 and unknown looks both end in the cardboard box.
void DrawOttoman(cairo_t* cr, int look) {
    switch (look) {
        case 1:
            KnitPouf(cr);
            break;
        case 2:
            TuftedOttoman(cr);
            break;
        case 3:
            DrumOttoman(cr);
            break;
        default:
            CardboardBox(cr);
            break;
    }
}

}  // namespace art::room1
