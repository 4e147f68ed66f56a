// Scene parts the rooms after the living room share: the floor seen in perspective, the view
// through a window, plants, rugs and the registration of a room's pieces and thumbnail.
#pragma once

#include <cstdint>
#include <numbers>

#include "room_paint.h"
#include "sprite_catalog.h"

namespace art::room {

inline constexpr double kPi = std::numbers::pi;

// ---- wall (540x750 at half resolution) ----------------------------------------------
inline constexpr double kWallW = 540, kWallH = 750;
// Darkens toward the ceiling and the corners, which rounds the room a little.
void CeilingShade(cairo_t* cr);
void Skirting(cairo_t* cr, Rgb c, double top);
// Faded blotches for the worn looks.
void Stains(cairo_t* cr, double x0, double y0, double x1, double y1, int count, Rgb c, std::uint32_t seed);
void Crack(cairo_t* cr, double x, double y, double len, double dir, std::uint32_t seed);

// ---- floor (540x520 at half resolution): u along the wall (0 in the middle), z toward us
inline constexpr double kFloorW = 540, kFloorH = 520, kFloorDepth = 900;
struct Pt {
    double x, y;
};
Pt FloorAt(double u, double z);
void QuadPath(cairo_t* cr, Pt a, Pt b, Pt c, Pt d);
// One floor piece with corners in floor coordinates; `tone` lightens (>0) or darkens it.
void FloorBlock(cairo_t* cr, Pt a, Pt b, Pt c, Pt d, Rgb base, double tone, Rgb seam);
void Planks(cairo_t* cr, Rgb wood, double width, double length, double variation, std::uint32_t seed);
// Square tiles; `b` every other tile (pass `a` twice for one colour), `gap` the grout tone.
void FloorTiles(cairo_t* cr, Rgb a, Rgb b, double size, bool diagonal, Rgb grout, std::uint32_t seed);
// Window light on the floor, the wall's shadow at its far edge and a soft vignette.
void FloorLight(cairo_t* cr, double alpha, double lightX = 150);

// ---- rugs: u across (-1..1), v from the far edge (0) to the near edge (1) --------------
struct RugMap {
    double cx, top, bottom, farHalf, nearHalf;
    Pt At(double u, double v) const;
};
void RugQuad(cairo_t* cr, const RugMap& m, double u0, double v0, double u1, double v1);
void Fringe(cairo_t* cr, const RugMap& m, double v, double dir, Rgb c);
void RugShadow(cairo_t* cr, const PathFn& path);

// ---- windows ----------------------------------------------------------------------------
void Cloud(cairo_t* cr, double x, double y, double s, double alpha);
// Sky, hills and a tree line seen through the glass (inside the current clip).
void View(cairo_t* cr, double x, double y, double w, double h, Rgb top, Rgb bottom, bool sunny);
// Window frame with its glass bars; the view is drawn first through `glass`.
void Sash(cairo_t* cr, const PathFn& glass, double x, double y, double w, double h, int cols, int rows,
          Rgb wood, double bar);
void Sill(cairo_t* cr, double x, double y, double w, Rgb wood);
void Rod(cairo_t* cr, double x0, double x1, double y, Rgb c, double knob);
// A curtain panel gathered at `tieY`, hanging from x0..x1; `leftSide` puts its glass side right.
void Drape(cairo_t* cr, double x0, double x1, double top, double bottom, double tieY, double pinch, Rgb c,
           bool leftSide);

// ---- plants and small things ------------------------------------------------------------
void LeafShape(cairo_t* cr, double x, double y, double len, double angle, double width);
void Leaf(cairo_t* cr, double x, double y, double len, double angle, double width, Rgb c);
void Stem(cairo_t* cr, double x0, double y0, double cx, double cy, double x1, double y1, Rgb c, double w);
// Tapered pot from `top` to `bottom`, with a rim band.
void Pot(cairo_t* cr, double cx, double top, double bottom, double wTop, double wBottom, Rgb c);
void Bulb(cairo_t* cr, double x, double y, double r, double glow);
// Glow of radius `r`, squeezed into an ellipse where the sprite's edge is nearer than that.
void GlowInside(cairo_t* cr, double cx, double cy, double r, Rgb c, double alpha);
// Straight-sided shape narrowing (or widening) from top to bottom.
void Trapezoid(cairo_t* k, double cx, double top, double bottom, double wTop, double wBottom);
// A round fruit with a leaf, for bowls and trees.
void Fruit(cairo_t* cr, double x, double y, double r, Rgb c);
// Table or counter top: surface over a thicker front edge, with the shadow it throws.
void TableTop(cairo_t* cr, const PathFn& top, const PathFn& edge, Rgb wood, double y0, double y1);
// A knob or handle dot.
void Knob(cairo_t* cr, double x, double y, double r, Rgb c);

// A mug with its handle to the right, standing on `base`.
void Cup(cairo_t* cr, double x, double base, double w, Rgb c);
// A book standing on `base`, leaning by `tilt` radians.
void Book(cairo_t* cr, double x, double base, double w, double h, double tilt, Rgb c);

// ---- registration -----------------------------------------------------------------------
struct Piece {
    const char* name;
    int width, height;
    double pivotX, pivotY, ppu;
    void (*draw)(cairo_t*, int);
};
// Where a piece goes in the room-list picture: pixels of a 1080x810 frame and a scale.
struct ThumbSpot {
    double x, y, scale;
};
// Adds `room<N>_<piece>_<look>` for the four looks of every piece, and `room<N>_thumb`.
void AddRoom(SpriteCatalog& c, int room, const Piece* pieces, const ThumbSpot* thumb, int count);

}  // namespace art::room
