// Shared look of the room pieces: one ink, the four palettes and the small shapes every
// room is built from (padded cushions, tapered legs, contact shadows, wood grain).
#pragma once

#include <cstdint>

#include "palette.h"

namespace art::room {

// Deep warm ink for every outline, so any mix of pieces shares one line colour.
inline const Rgb kOutline = Hex(0x4A2E2B);

// Look 0 is the worn start; looks 1..3 are the choices. Every look draws from one family so
// that pieces of different looks still sit well together.
struct Palette {
    Rgb main;    // the piece's fabric or paint
    Rgb second;  // a second fabric or paint
    Rgb accent;  // small touches: pillows, flowers, trims
    Rgb wood;
    Rgb light;  // the palest tone of the family
};

inline const Palette kWorn{Hex(0xA59A8C), Hex(0xC9BFAF), Hex(0x9C8B74), Hex(0x8E7A63), Hex(0xDDD5C7)};
inline const Palette kWarm{Hex(0xF08A6E), Hex(0xF6D7A8), Hex(0xE8A94F), Hex(0xD49A5A), Hex(0xFFF3E0)};
inline const Palette kFresh{Hex(0x8DBB9C), Hex(0xCDE8D6), Hex(0xF2F0E6), Hex(0xE3C79A), Hex(0xFAFAF4)};
inline const Palette kDusty{Hex(0x7F9DC4), Hex(0xC3D3E6), Hex(0xE4AC3C), Hex(0x7E5034), Hex(0xEEF2F7)};

const Palette& LookPalette(int look);

// Same numbers on every run, so the build output is reproducible.
class Scatter {
public:
    explicit Scatter(std::uint32_t seed) : state_(seed) {}
    double Next();  // 0..1
    double Range(double lo, double hi) { return lo + (hi - lo) * Next(); }

private:
    std::uint32_t state_;
};

// Fills `path` with a vertical gradient from `top` to `bottom`, then outlines it in ink.
void Body(cairo_t* cr, const PathFn& path, double y0, double y1, Rgb top, Rgb bottom, double line = 3.5);
// Flat fill of a path with no outline.
void Flat(cairo_t* cr, const PathFn& path, Rgb c, double alpha = 1.0);
// Strokes a path with round caps.
void Line(cairo_t* cr, const PathFn& path, Rgb c, double width, double alpha = 1.0);

// Padded shape: gradient body, a soft sheen along the top and ink outline.
void Cushion(cairo_t* cr, double x, double y, double w, double h, double r, Rgb c, double line = 3.5);
// A leg narrowing toward the floor.
void Leg(cairo_t* cr, double x, double top, double bottom, double wTop, double wBottom, Rgb c);
// Blurred ellipse under a piece standing on the floor.
void ContactShadow(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha = 0.3);
// Round light falling off to nothing.
void Glow(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha);
// Thin darker streaks along a plank; length runs along x.
void Grain(cairo_t* cr, double x, double y, double w, double h, Rgb wood, std::uint32_t seed);
// Scatter cushion with pinched corners; `pattern` adds a stripe.
void Pillow(cairo_t* cr, double cx, double cy, double w, double h, double tilt, Rgb c, bool pattern);
// Short stitched seam (patches, piping).
void Stitches(cairo_t* cr, const PathFn& path, Rgb c, double width);

}  // namespace art::room
