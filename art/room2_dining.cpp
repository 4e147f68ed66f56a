// Room 2 dining table, what stands on it, the stool and the chair in front. The table top
// lies at y 20..60 of its sprite (frame y ~1300) so the bowl's base at frame y 1302 sits on
// the middle of every top.
#include <cmath>

#include "room2_pieces.h"
#include "room_kit.h"

namespace art::room2 {

using namespace art::room;

namespace {

// ---- tables: 520 x 300, the feet at y ~290 -----------------------------------------------

void FlatTop(cairo_t* cr, Rgb wood, double inset) {
    // The top is a trapezoid, 440 wide at the back and 500 at the front when inset is 0. The front
    // edge starts at the same y 60 and the same corners, 10 and 510, so the two join without a
    // step. A positive inset pulls in both ends of both shapes by the same amount.
    auto top = [inset](cairo_t* k) {
        cairo_move_to(k, 40 + inset, 20);
        cairo_line_to(k, 480 - inset, 20);
        cairo_line_to(k, 510 - inset, 60);
        cairo_line_to(k, 10 + inset, 60);
        cairo_close_path(k);
    };
    auto edge = [inset](cairo_t* k) { cairo_rectangle(k, 10 + inset, 60, 500 - 2 * inset, 16); };
    TableTop(cr, top, edge, wood, 20, 60);
}

// Painted from back to front: shadow, legs, mat, then the top, which hides the leg ends at y 76.
// Marks on the laminate come last or the top would cover them.
void WornTable(cairo_t* cr) {
    const Rgb wood = Hex(0x9A8570);
    ContactShadow(cr, 260, 288, 230, 9, 0.32);
    // folding metal legs, crossed under the top
    for (double x : {70.0, 450.0}) {
        Leg(cr, x, 76, 286, 10, 10, Hex(0x8E8A84));
        // The second leg of a pair is moved toward the middle: 70 gives 100 and 450 gives 420. It
        // stops at 272 instead of 286, so it reads as standing further back.
        Leg(cr, x + (x < 260 ? 30 : -30), 76, 272, 9, 9, Darker(Hex(0x8E8A84), 0.2));
    }
    // a folded beer mat wedged under the short leg
    Body(
        cr, [](cairo_t* k) { cairo_rectangle(k, 436, 282, 30, 8); }, 282, 290, Hex(0xD8C08C), Hex(0xB8A06C),
        1.5);
    FlatTop(cr, Hex(0xB3AA9C), 0);
    // The grain is kept to x 40..480, the width of the narrow back edge, so it needs no clip to
    // stay inside the sloping sides.
    Grain(cr, 40, 26, 440, 30, wood, 3);
    // scorch ring and scratches on the laminate
    EllipsePath(cr, 380, 40, 26, 7);
    Source(cr, Hex(0x6E4A36), 0.5);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    Line(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 100, 34);
            cairo_line_to(k, 170, 44);
            // A second move_to starts a separate scratch; a line_to here would join the two.
            cairo_move_to(k, 120, 50);
            cairo_line_to(k, 150, 54);
        },
        Hex(0xD8D0C2), 1.5);
    // This chip spans y 66..74, inside the front edge that FlatTop draws at 60..76.
    EllipsePath(cr, 200, 70, 10, 4);
    Source(cr, Hex(0xD8D0C2));
    cairo_fill(cr);
}

// The rings sit at fractions of the leg's height, so long and short legs keep the same
// proportions. For a leg from 90 to 288 they land at about y 126 and 189.
void TurnedLeg(cairo_t* cr, double x, double top, double bottom, Rgb wood) {
    Leg(cr, x, top, bottom, 22, 14, wood);
    for (double t : {0.18, 0.5}) {
        const double y = top + (bottom - top) * t;
        Body(
            cr, [&](cairo_t* k) { EllipsePath(k, x, y, 14, 7); }, y - 7, y + 7, Lighter(wood, 0.25), wood, 2);
    }
}

void FarmhouseTable(cairo_t* cr) {
    const Rgb wood = kWarm.wood;
    ContactShadow(cr, 260, 290, 236, 10, 0.33);
    // The far pair is darker and ends at 262, the near pair at 288. Both pairs start below y 74,
    // so the rail drawn next covers their upper ends.
    for (double x : {60.0, 460.0}) TurnedLeg(cr, x, 86, 262, Darker(wood, 0.15));
    for (double x : {30.0, 490.0}) TurnedLeg(cr, x, 90, 288, wood);
    Body(
        cr, [](cairo_t* k) { cairo_rectangle(k, 24, 74, 472, 28); }, 74, 102, Darker(wood, 0.05),
        Darker(wood, 0.25), 3);
    // The top must follow the rail: its edge reaches down to y 76 and overlaps the rail's start at
    // 74, which leaves no gap between them.
    FlatTop(cr, wood, 0);
    Grain(cr, 40, 24, 440, 32, wood, 9);
    // a coral runner down the middle
    Body(
        cr,
        [](cairo_t* k) {
            // The runner widens from 120 to 132 along the slope of the top, then drops straight
            // from y 60 to 96. That bend at the front edge makes it look folded over.
            cairo_move_to(k, 200, 20);
            cairo_line_to(k, 320, 20);
            cairo_line_to(k, 326, 60);
            cairo_line_to(k, 326, 96);
            cairo_line_to(k, 194, 96);
            cairo_line_to(k, 194, 60);
            cairo_close_path(k);
        },
        20, 96, Lighter(kWarm.main, 0.15), kWarm.main, 2.5);
    Stitches(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 202, 90);
            cairo_line_to(k, 318, 90);
        },
        kWarm.light, 2);
}

void PedestalTable(cairo_t* cr) {
    const Rgb white = Hex(0xF6F3EA);
    ContactShadow(cr, 260, 290, 150, 10, 0.3);
    // tulip foot
    Body(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 244, 70);
            cairo_line_to(k, 276, 70);
            // The two curves mirror each other about x 260. The second lists its control points in
            // reverse because the path runs back up the left side.
            cairo_curve_to(k, 276, 220, 360, 260, 370, 288);
            cairo_line_to(k, 150, 288);
            cairo_curve_to(k, 160, 260, 244, 220, 244, 70);
            cairo_close_path(k);
        },
        70, 288, white, Hex(0xD8D6CC), 3);
    auto top = [](cairo_t* k) { EllipsePath(k, 260, 40, 244, 26); };
    auto edge = [](cairo_t* k) {
        // The curve's lowest point is three quarters of the way to its controls: 40 + 0.75 * 46 =
        // 74.5. The ellipse ends at 66, so about 8 units of rim show at the middle, and the foot's
        // start at y 70 stays hidden.
        cairo_move_to(k, 16, 40);
        cairo_curve_to(k, 16, 86, 504, 86, 504, 40);
        cairo_close_path(k);
    };
    TableTop(cr, top, edge, kFresh.wood, 14, 66);
    Grain(cr, 80, 28, 360, 24, kFresh.wood, 4);
    GlossCap(cr, 200, 28, 100, 6, 0.35);
}

void ClothTable(cairo_t* cr) {
    const Rgb cloth = kDusty.light, check = Hex(0x7F9DC4);
    ContactShadow(cr, 260, 290, 236, 10, 0.34);
    // These legs start at the hem height, since the cloth hides whatever would be above. They are
    // drawn first so the scallops overlap their upper ends.
    for (double x : {44.0, 476.0}) Leg(cr, x, 200, 288, 18, 14, kDusty.wood);
    auto drop = [](cairo_t* k) {
        cairo_move_to(k, 10, 56);
        cairo_line_to(k, 510, 56);
        cairo_line_to(k, 516, 200);
        // Ten scallops run right to left, because the path has just reached the lower right
        // corner. The first goes from x 516 to 464.8 and the last ends at 4. Each dips to 200 +
        // 0.75 * 12 = 209, within the 210 given to Body.
        for (int i = 10; i > 0; --i)
            cairo_curve_to(k, 4 + i * 51.2 - 14, 212, 4 + i * 51.2 - 36, 212, 4 + (i - 1) * 51.2, 200);
        cairo_close_path(k);
    };
    Body(cr, drop, 56, 210, cloth, Darker(cloth, 0.08), 3);
    // The stripes run past the cloth, the last column to x 528, so the same outline is used as a
    // clip. The restore below is what lifts it; without that the trim and top would be clipped
    // too.
    cairo_save(cr);
    drop(cr);
    cairo_clip(cr);
    for (double x = 10; x < 520; x += 28) {
        cairo_rectangle(cr, x, 56, 14, 160);
        Source(cr, check, 0.35);
        cairo_fill(cr);
    }
    // The rows use the same 0.35 opacity as the columns, so where they cross the colour builds up
    // to 1 - 0.65 * 0.65, about 0.58. That gives the darker squares of a woven check.
    for (double y = 62; y < 214; y += 28) {
        cairo_rectangle(cr, 0, y, 520, 14);
        Source(cr, check, 0.35);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    Line(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 8, 196);
            // Odd points drop by 6 and even ones return to 196, giving a zigzag from x 8 to 512,
            // just inside the cloth's sides.
            for (int i = 1; i <= 10; ++i) cairo_line_to(k, 8 + i * 50.4, 196 + (i % 2 ? 6 : 0));
        },
        kDusty.accent, 4);
    auto top = [](cairo_t* k) {
        // The top ends at y 58 while the drop starts at 56 with the same corners, 10 and 510. The
        // overlap of 2 hides the seam, so this must be painted after the drop.
        cairo_move_to(k, 40, 20);
        cairo_line_to(k, 480, 20);
        cairo_line_to(k, 510, 58);
        cairo_line_to(k, 10, 58);
        cairo_close_path(k);
    };
    Body(cr, top, 20, 58, Lighter(cloth, 0.3), cloth, 3);
}

// ---- on the table: 160 x 130, standing on y ~128 -----------------------------------------

void TopShadow(cairo_t* cr, double rx) {
    ContactShadow(cr, 80, 124, rx, 4, 0.3);
}

// Contents must be drawn before the bowl, whose front then hides what lies below the rim. The
// shape is centred on x 80 and its foot is fixed at y 126, so top + 40 has to stay above that.
// With top 78 and w 110 the rim runs from 25 to 135 and the body narrows to the foot at y 118.
void Bowl(cairo_t* cr, double top, double w, Rgb c) {
    Body(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, 80 - w / 2, top);
            cairo_curve_to(k, 80 - w / 2, top + 30, 80 - w / 4, top + 40, 80 - 18, top + 40);
            cairo_line_to(k, 80 - 22, 126);
            cairo_line_to(k, 80 + 22, 126);
            cairo_line_to(k, 80 + 18, top + 40);
            cairo_curve_to(k, 80 + w / 4, top + 40, 80 + w / 2, top + 30, 80 + w / 2, top);
            cairo_close_path(k);
        },
        top, 126, Lighter(c, 0.25), Darker(c, 0.12), 3);
    Line(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, 80 - w / 2 + 4, top + 6);
            cairo_line_to(k, 80 + w / 2 - 4, top + 6);
        },
        kWhite, 2.5, 0.5);
}

void LoneApple(cairo_t* cr) {
    TopShadow(cr, 52);
    // The apple is centred 6 above the rim at y 78, so its upper part shows and the bowl covers
    // the rest.
    Fruit(cr, 74, 72, 16, Hex(0xB0865A));
    Bowl(cr, 78, 110, Hex(0xC9C2B6));
    // chips knocked out of the enamel rim
    for (double x : {40.0, 104.0}) {
        EllipsePath(cr, x, 80, 6, 3);
        Source(cr, Hex(0x4A4440));
        cairo_fill(cr);
    }
    CirclePath(cr, 132, 122, 3);
    Source(cr, Hex(0xC8B8A2));
    cairo_fill(cr);
}

void FruitBowl(cairo_t* cr) {
    TopShadow(cr, 60);
    const double fruit[][3] = {{54, 64, 18}, {104, 62, 18}, {80, 50, 19}, {66, 76, 16}, {96, 78, 16}};
    const Rgb colours[] = {Hex(0xF29A3E), kWarm.main, Hex(0xF4CF48), Hex(0xF29A3E), Hex(0xE86A50)};
    // Fruit and colours are paired by index, and the 5 must match the length of both arrays. Later
    // entries paint over earlier ones, so their order decides what lies in front.
    for (int i = 0; i < 5; ++i) Fruit(cr, fruit[i][0], fruit[i][1], fruit[i][2], colours[i]);
    // a banana curled over the top
    Body(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 30, 60);
            // Two curves share the same end points but bend by different amounts, which leaves a
            // crescent about 8 thick in the middle. Its lower side reaches about y 79, just above
            // the bowl's rim at 80.
            cairo_curve_to(k, 60, 88, 110, 84, 132, 54);
            cairo_curve_to(k, 110, 74, 62, 76, 30, 60);
            cairo_close_path(k);
        },
        54, 84, Hex(0xFBE08A), Hex(0xE8B848), 2.5);
    Bowl(cr, 80, 136, kWarm.light);
    Line(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 20, 96);
            cairo_curve_to(k, 60, 104, 100, 104, 140, 96);
        },
        kWarm.main, 4);
}

void Teapot(cairo_t* cr) {
    TopShadow(cr, 64);
    const Rgb pot = Hex(0xFBFBF6);
    // spout and handle behind the body
    Body(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 90, 90);
            cairo_curve_to(k, 110, 80, 114, 60, 126, 52);
            cairo_line_to(k, 132, 58);
            cairo_curve_to(k, 122, 70, 118, 100, 96, 110);
            cairo_close_path(k);
        },
        52, 110, pot, Hex(0xDCD8CC), 2.5);
    // cairo_arc draws a line from the current point if there is one, so a new sub-path is begun
    // first. The angles from kPi / 2 to 3 * kPi / 2 trace the left half of the circle, as y points
    // down.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 26, 88, 16, kPi / 2, 3 * kPi / 2);
    Source(cr, kOutline);
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
    cairo_new_sub_path(cr);
    // cairo_stroke clears the path, so the arc is built again. A stroke of 4 over one of 9 leaves
    // a dark border of 2.5 on both sides.
    cairo_arc(cr, 26, 88, 16, kPi / 2, 3 * kPi / 2);
    Source(cr, pot);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    Body(
        cr, [](cairo_t* k) { EllipsePath(k, 60, 92, 40, 34); }, 58, 126, kWhite, Hex(0xDCD8CC), 3);
    // At y 100 the body is still about 78 wide, from 21 to 99, so a band from 22 to 98 fits inside
    // without a clip.
    Flat(
        cr, [](cairo_t* k) { cairo_rectangle(k, 22, 92, 76, 8); }, kFresh.main);
    Body(
        cr, [](cairo_t* k) { EllipsePath(k, 60, 60, 22, 7); }, 53, 67, kWhite, Hex(0xDCD8CC), 2.5);
    Knob(cr, 60, 52, 6, kFresh.main);
    GlossCap(cr, 46, 76, 10, 8, 0.6);
    // a cup and saucer beside it
    Body(
        cr, [](cairo_t* k) { EllipsePath(k, 130, 121, 24, 5); }, 116, 126, kWhite, Hex(0xDCD8CC), 2);
    // The cup ends at y 119, inside the saucer's 116..126, and is drawn after it, so it appears to
    // stand in the saucer.
    Body(
        cr, [](cairo_t* k) { Trapezoid(k, 130, 95, 119, 32, 22); }, 95, 119, Lighter(kFresh.main, 0.2),
        kFresh.main, 2.5);
}

void CakeStand(cairo_t* cr) {
    TopShadow(cr, 50);
    // the stand
    Body(
        cr, [](cairo_t* k) { Trapezoid(k, 80, 96, 125, 12, 40); }, 96, 125, Lighter(kDusty.wood, 0.3),
        kDusty.wood, 2.5);
    Body(
        cr, [](cairo_t* k) { EllipsePath(k, 80, 94, 60, 8); }, 86, 102, kWhite, Hex(0xDCE5F0), 2.5);
    // a layer cake with mustard icing and berries
    Body(
        cr, [](cairo_t* k) { RoundedRectPath(k, 38, 44, 84, 48, 8); }, 44, 92, Hex(0xF6E8D2), Hex(0xE4CFAE),
        3);
    Flat(
        cr, [](cairo_t* k) { cairo_rectangle(k, 40, 64, 80, 8); }, kDusty.main);
    Body(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 36, 50);
            cairo_curve_to(k, 36, 36, 124, 36, 124, 50);
            // Four drips run right to left, ending at x 102, 80, 58 and 36. They reach down to
            // about y 60, which keeps them clear of the coloured band at 64.
            for (int i = 4; i > 0; --i)
                cairo_curve_to(k, 20 + i * 22 - 2, 62, 20 + i * 22 - 10, 62, 16 + i * 22 - 2, 54);
            cairo_close_path(k);
        },
        36, 62, Lighter(kDusty.accent, 0.3), kDusty.accent, 2.5);
    for (double x : {60.0, 80.0, 100.0}) Knob(cr, x, 38, 5, Hex(0xC7603F));
    // glass dome over it
    cairo_new_path(cr);
    cairo_move_to(cr, 26, 94);
    cairo_curve_to(cr, 26, 20, 134, 20, 134, 94);
    Source(cr, Hex(0xE6EEF8), 0.25);
    // The fill keeps the path so that the outline can use it again. Filling closes the open bottom
    // by itself, and the low opacity leaves the cake visible, which is why the dome comes after
    // it.
    cairo_fill_preserve(cr);
    Outline(cr, kOutline, 2, 0.7);
    cairo_new_path(cr);
    GlossCap(cr, 54, 44, 12, 18, 0.5);
    // The dome's crown is at 94 - 0.75 * 74 = 38.5, so the knob sits right on it.
    Knob(cr, 80, 38, 6, kDusty.light);
}

// ---- stools: 200 x 260, standing on y ~254 -------------------------------------------------

void CrateStool(cairo_t* cr) {
    const Rgb wood = Hex(0xB09A7A);
    ContactShadow(cr, 100, 252, 86, 7, 0.32);
    // an upturned fruit crate, one slat split
    Body(
        cr, [](cairo_t* k) { cairo_rectangle(k, 20, 136, 160, 116); }, 136, 252, Darker(wood, 0.2),
        Darker(wood, 0.35), 3);
    for (int i = 0; i < 4; ++i) {
        // Slats are 22 high at a pitch of 28, so 6 units of the dark box show between them. The
        // last one runs from 224 to 246, inside the box's end at 252.
        const double y = 140 + i * 28;
        Body(
            cr, [&](cairo_t* k) { cairo_rectangle(k, 22, y, 156, 22); }, y, y + 22, Lighter(wood, 0.1),
            Darker(wood, 0.05), 2);
        Grain(cr, 26, y + 3, 148, 16, wood, 3 + i);
    }
    Line(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 40, 176);
            cairo_line_to(k, 90, 172);
            cairo_line_to(k, 120, 180);
        },
        Hex(0x5A4636), 2);
    Body(
        cr, [](cairo_t* k) { cairo_rectangle(k, 60, 196, 80, 30); }, 196, 226, Hex(0xE8D8B0), Hex(0xD8C08C),
        1.5);
    Flat(
        cr, [](cairo_t* k) { cairo_rectangle(k, 68, 206, 64, 8); }, Hex(0xC7603F), 0.6);
}

// Round-topped stool: seat ellipse at `seatY`, legs splayed to the floor.
void RoundStool(cairo_t* cr, double cx, double seatY, double floor, double r, Rgb seat, Rgb wood) {
    // Rear legs are set closer in and end 8 above the floor; the front pair goes out to 0.85 of
    // the radius. For cx 72 and r 58 the front legs stand at about 23 and 121, the rear ones at 56
    // and 88.
    ContactShadow(cr, cx, floor, r + 8, 6, 0.3);
    for (double dx : {-0.55, 0.55})
        Leg(cr, cx + dx * r * 0.5, seatY + 10, floor - 8, 12, 9, Darker(wood, 0.15));
    for (double dx : {-0.85, 0.85}) Leg(cr, cx + dx * r, seatY + 12, floor, 13, 10, wood);
    // The rail lies 60% of the way down: a seat at 104 and a floor at 252 put it at 192.8. It is
    // drawn after the legs and so passes in front of them.
    const double rail = seatY + (floor - seatY) * 0.6;
    Body(
        cr, [&](cairo_t* k) { EllipsePath(k, cx, rail, r * 0.85, 6); }, rail - 6, rail + 6,
        Lighter(wood, 0.2), wood, 2);
    Body(
        cr, [&](cairo_t* k) { cairo_rectangle(k, cx - r, seatY, 2 * r, 16); }, seatY, seatY + 16,
        Darker(seat, 0.05), Darker(seat, 0.25), 3);
    cairo_new_path(cr);
    // The ellipse is widest at seatY, exactly where the band's upper corners are, so the sides run
    // on smoothly. Fill and outline share this path, which is cleared before and after to keep it
    // apart from other shapes.
    EllipsePath(cr, cx, seatY, r, r * 0.28);
    FillRadial(cr, cx - r * 0.2, seatY - 6, r * 1.2, Lighter(seat, 0.35), seat);
    Outline(cr, kOutline, 3);
    cairo_new_path(cr);
    Stitches(
        cr, [&](cairo_t* k) { EllipsePath(k, cx, seatY, r * 0.75, r * 0.19); }, Darker(seat, 0.25), 2);
}

void WarmStools(cairo_t* cr) {
    // a pair, the second a step further back
    RoundStool(cr, 136, 70, 234, 50, kWarm.accent, kWarm.wood);
    RoundStool(cr, 72, 104, 252, 58, kWarm.main, kWarm.wood);
}

void OakStool(cairo_t* cr) {
    const Rgb wood = kFresh.wood;
    ContactShadow(cr, 100, 252, 84, 7, 0.3);
    for (double x : {46.0, 154.0}) Leg(cr, x, 86, 236, 14, 10, Darker(wood, 0.15));
    for (double x : {24.0, 176.0}) Leg(cr, x, 90, 252, 16, 11, wood);
    for (double y : {180.0})
        Body(
            cr, [&](cairo_t* k) { RoundedRectPath(k, 26, y, 148, 10, 4); }, y, y + 10, Lighter(wood, 0.2),
            wood, 2);
    // The plank covers the leg tops at 86 and 90, and the cushion after it reaches down to y 80,
    // over the plank's upper side, so it seems to rest there.
    Body(
        cr, [](cairo_t* k) { RoundedRectPath(k, 10, 72, 180, 22, 6); }, 72, 94, Lighter(wood, 0.25), wood, 3);
    Grain(cr, 16, 76, 168, 14, wood, 5);
    Cushion(cr, 22, 44, 156, 36, 14, kFresh.main);
    Stitches(
        cr, [](cairo_t* k) { RoundedRectPath(k, 30, 50, 140, 24, 10); }, Darker(kFresh.main, 0.25), 2);
}

void BistroStool(cairo_t* cr) {
    const Rgb metal = Hex(0x4F6F9E);
    ContactShadow(cr, 100, 252, 78, 7, 0.33);
    // tall stool with a foot ring
    for (double x : {60.0, 140.0})
        Stem(cr, 100 + (x - 100) * 0.6, 70, x, 160, x - (100 - x) * 0.2, 250, metal, 6);
    Stem(cr, 100, 74, 100, 160, 100, 242, Darker(metal, 0.2), 5);
    Line(
        cr, [](cairo_t* k) { EllipsePath(k, 100, 190, 50, 8); }, kOutline, 7);
    // The same ellipse drawn thinner leaves 1.5 of dark border on both sides. The ring follows the
    // legs, so it crosses in front of them.
    Line(
        cr, [](cairo_t* k) { EllipsePath(k, 100, 190, 50, 8); }, Hex(0xD9A441), 4);
    Body(
        cr, [](cairo_t* k) { cairo_rectangle(k, 36, 56, 128, 18); }, 56, 74, Darker(kDusty.accent, 0.05),
        Darker(kDusty.accent, 0.25), 3);
    cairo_new_path(cr);
    EllipsePath(cr, 100, 56, 64, 16);
    FillRadial(cr, 90, 50, 70, Lighter(kDusty.accent, 0.35), kDusty.accent);
    Outline(cr, kOutline, 3);
    cairo_new_path(cr);
}

// ---- chairs: 260 x 380, standing on y ~372, turned a little toward the table --------------

void TurnLeft(cairo_t* cr) {
    // narrow the chair and lift its far (left) side, as it faces the table
    cairo_matrix_t m{0.88, 0.06, 0, 1, 18, -8};
    // This maps x to 0.88x + 18 and y to y + 0.06x - 8. A front foot at (40, 370) goes to about
    // (53, 364) and one at (220, 370) to about (212, 375). It adds to the current transform, so
    // callers wrap it in save and restore and draw the floor shadow beforehand to keep that level.
    cairo_transform(cr, &m);
}

// Call this after the legs and back, whose ends it hides: the plank covers y to y + 30 and the
// front board goes on to y + 44.
void Seat(cairo_t* cr, double y, Rgb wood, Rgb pad) {
    Body(
        cr,
        [&](cairo_t* k) {
            cairo_move_to(k, 50, y);
            cairo_line_to(k, 210, y);
            cairo_line_to(k, 230, y + 30);
            cairo_line_to(k, 30, y + 30);
            cairo_close_path(k);
        },
        y, y + 30, Lighter(wood, 0.2), wood, 3);
    Body(
        cr, [&](cairo_t* k) { cairo_rectangle(k, 30, y + 30, 200, 14); }, y + 30, y + 44, Darker(wood, 0.1),
        Darker(wood, 0.25), 3);
    // A pad of pure black stands for no cushion, so a black one needs at least a slightly raised
    // channel.
    if (pad.r + pad.g + pad.b > 0) Cushion(cr, 46, y - 10, 168, 34, 12, pad);
}

// The far pair ends 16 above the near pair for depth. Callers pass y 250 and seat height 222, so
// the plank, which ends at 252, covers the leg tops.
void ChairLegs(cairo_t* cr, double y, Rgb wood) {
    for (double x : {62.0, 198.0}) Leg(cr, x, y, 354, 12, 10, Darker(wood, 0.15));
    for (double x : {40.0, 220.0}) Leg(cr, x, y, 370, 15, 11, wood);
}

void FoldingChair(cairo_t* cr) {
    const Rgb metal = Hex(0x8E8A84), vinyl = Hex(0x9C8B7D);
    ContactShadow(cr, 130, 368, 110, 8, 0.32);
    cairo_save(cr);
    TurnLeft(cr);
    // Each post is a single piece from the top of the back to the floor, so the back pad and seat
    // have to be drawn over it.
    for (double x : {50.0, 210.0}) Leg(cr, x, 40, 370, 10, 10, metal);
    Stem(cr, 60, 250, 130, 300, 200, 360, Darker(metal, 0.2), 6);
    Stem(cr, 200, 250, 130, 300, 60, 360, Darker(metal, 0.2), 6);
    Cushion(cr, 44, 40, 172, 70, 14, vinyl);
    Seat(cr, 220, metal, vinyl);
    // torn vinyl with the foam showing, and a patch of tape
    Body(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 90, 216);
            cairo_curve_to(k, 110, 206, 140, 210, 150, 222);
            cairo_curve_to(k, 130, 232, 104, 230, 90, 216);
            cairo_close_path(k);
        },
        206, 232, Hex(0xF2E6B8), Hex(0xD8C890), 2);
    cairo_save(cr);
    // Moving the origin to the tape's centre first makes the rotation turn it in place, right end
    // up. The inner save and restore keep this from affecting the chair's own transform.
    cairo_translate(cr, 150, 70);
    cairo_rotate(cr, -0.3);
    Body(
        cr, [](cairo_t* k) { cairo_rectangle(k, -26, -7, 52, 14); }, -7, 7, Hex(0xB8B4AC), Hex(0x9A968E),
        1.5);
    cairo_restore(cr);
    cairo_restore(cr);
}

void WindsorChair(cairo_t* cr) {
    const Rgb wood = kWarm.wood;
    ContactShadow(cr, 130, 368, 110, 8, 0.32);
    cairo_save(cr);
    TurnLeft(cr);
    ChairLegs(cr, 250, wood);
    // bow back with spindles
    for (int i = 0; i < 7; ++i) Leg(cr, 66 + i * 21, 70, 226, 8, 8, wood);
    Line(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 50, 226);
            cairo_line_to(k, 50, 90);
            cairo_curve_to(k, 50, 20, 210, 20, 210, 90);
            cairo_line_to(k, 210, 226);
        },
        kOutline, 16);
    // This repeats the outline's path, so a change to one must be made to both. Widths of 16 and
    // 10 leave a border of 3 on each side.
    Line(
        cr,
        [](cairo_t* k) {
            cairo_move_to(k, 50, 226);
            cairo_line_to(k, 50, 90);
            cairo_curve_to(k, 50, 20, 210, 20, 210, 90);
            cairo_line_to(k, 210, 226);
        },
        Lighter(wood, 0.1), 10);
    // The bow and spindles end at y 226, just below the seat's back edge at 222, so the seat has
    // to come after them to hide the ends.
    Seat(cr, 222, wood, kWarm.main);
    // cushion ties
    for (double x : {58.0, 202.0})
        Line(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, x, 222);
                cairo_curve_to(k, x - 6, 236, x + 6, 244, x - 2, 256);
            },
            kWarm.main, 3);
    cairo_restore(cr);
}

void LadderChair(cairo_t* cr) {
    const Rgb paint = Hex(0xF6F4EC);
    ContactShadow(cr, 130, 368, 110, 8, 0.3);
    cairo_save(cr);
    TurnLeft(cr);
    ChairLegs(cr, 250, paint);
    for (double x : {50.0, 210.0}) Leg(cr, x, 30, 230, 14, 12, paint);
    for (int i = 0; i < 4; ++i) {
        const double y = 48 + i * 42;
        Body(
            cr,
            [&](cairo_t* k) {
                cairo_move_to(k, 52, y + 8);
                // Both long sides rise by 7.5 in the middle, so the slat keeps a thickness of 14
                // along its length. The lowest slat starts at 174 and ends at 196, clear of the
                // seat.
                cairo_curve_to(k, 100, y - 2, 160, y - 2, 208, y + 8);
                cairo_line_to(k, 208, y + 22);
                cairo_curve_to(k, 160, y + 12, 100, y + 12, 52, y + 22);
                cairo_close_path(k);
            },
            y, y + 22, Lighter(paint, 0.2), Darker(paint, 0.1), 2.5);
    }
    for (double x : {50.0, 210.0}) Knob(cr, x, 28, 9, paint);
    Seat(cr, 222, paint, kFresh.main);
    Stitches(
        cr, [](cairo_t* k) { RoundedRectPath(k, 56, 218, 148, 20, 8); }, Darker(kFresh.main, 0.25), 2);
    cairo_restore(cr);
}

void BentwoodChair(cairo_t* cr) {
    const Rgb wood = kDusty.wood, pad = Hex(0x6C8CB8);
    ContactShadow(cr, 130, 368, 110, 8, 0.34);
    cairo_save(cr);
    TurnLeft(cr);
    // round foot ring between the legs
    Line(
        cr, [](cairo_t* k) { EllipsePath(k, 130, 316, 86, 12); }, kOutline, 8);
    // Unlike the ring of the bistro stool, this one is painted before the legs, so they pass in
    // front of it.
    Line(
        cr, [](cairo_t* k) { EllipsePath(k, 130, 316, 86, 12); }, wood, 4);
    ChairLegs(cr, 250, wood);
    // a looped back in one bent piece
    auto loop = [](cairo_t* k) {
        cairo_move_to(k, 60, 230);
        cairo_curve_to(k, 40, 140, 40, 40, 130, 36);
        cairo_curve_to(k, 220, 40, 220, 140, 200, 230);
    };
    // One lambda serves both strokes, which keeps outline and wood aligned. The loop ends at y 230
    // and the inner one at 226, both covered once the seat is drawn at 222.
    Line(cr, loop, kOutline, 18);
    Line(cr, loop, Lighter(wood, 0.1), 12);
    auto inner = [](cairo_t* k) {
        cairo_move_to(k, 84, 226);
        cairo_curve_to(k, 70, 160, 76, 80, 130, 76);
        cairo_curve_to(k, 184, 80, 190, 160, 176, 226);
    };
    Line(cr, inner, kOutline, 12);
    Line(cr, inner, wood, 7);
    Seat(cr, 222, wood, pad);
    // Seven studs run from x 60 to 198 in steps of 23. They sit at y 228 on the pad, so they must
    // follow the seat.
    for (int i = 0; i < 7; ++i) Knob(cr, 60 + i * 23, 228, 2.5, Hex(0xD9A441));
    cairo_restore(cr);
}

}  // namespace

// Looks 1, 2 and 3 take their colours from kWarm, kFresh and kDusty, here and in the three
// functions below. Other values, 0 and out-of-range ones included, fall to the worn piece, so an
// unexpected look still draws something.
void DrawTable(cairo_t* cr, int look) {
    switch (look) {
        case 1:
            FarmhouseTable(cr);
            break;
        case 2:
            PedestalTable(cr);
            break;
        case 3:
            ClothTable(cr);
            break;
        default:
            WornTable(cr);
            break;
    }
}

// The pieces differ in kind as well as colour: looks 2 and 3 draw a teapot and a cake stand. They
// share the same 160 x 130 space and standing line, so one placement on the table suits the whole
// set.
void DrawFruitBowl(cairo_t* cr, int look) {
    switch (look) {
        case 1:
            FruitBowl(cr);
            break;
        case 2:
            Teapot(cr);
            break;
        case 3:
            CakeStand(cr);
            break;
        default:
            LoneApple(cr);
            break;
    }
}

void DrawStools(cairo_t* cr, int look) {
    switch (look) {
        case 1:
            WarmStools(cr);
            break;
        case 2:
            OakStool(cr);
            break;
        case 3:
            BistroStool(cr);
            break;
        default:
            CrateStool(cr);
            break;
    }
}

// Every chair function saves and restores the context around its tilt, so the caller's transform
// comes back unchanged.
void DrawChairs(cairo_t* cr, int look) {
    switch (look) {
        case 1:
            WindsorChair(cr);
            break;
        case 2:
            LadderChair(cr);
            break;
        case 3:
            BentwoodChair(cr);
            break;
        default:
            FoldingChair(cr);
            break;
    }
}

}  // namespace art::room2
