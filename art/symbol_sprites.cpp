// The small white symbol drawn on each ball colour, so that colour is never the only cue:
// drop (blue), leaf (green), star (orange), heart (pink), diamond (purple), flame (red).
#include <string>

#include "palette.h"
#include "sprite_groups.h"

namespace art {

namespace {

// Same canvas and centre as the ball sprites, so the symbol sits on the ball at the same scale.
constexpr int kCell = 80;
constexpr double kCx = 40;
constexpr double kCy = 40;

void DropPath(cairo_t* cr) {
    cairo_move_to(cr, kCx, kCy - 15);
    cairo_curve_to(cr, kCx + 4, kCy - 7, kCx + 11, kCy - 1, kCx + 11, kCy + 5);
    cairo_curve_to(cr, kCx + 11, kCy + 12, kCx + 6, kCy + 15, kCx, kCy + 15);
    cairo_curve_to(cr, kCx - 6, kCy + 15, kCx - 11, kCy + 12, kCx - 11, kCy + 5);
    cairo_curve_to(cr, kCx - 11, kCy - 1, kCx - 4, kCy - 7, kCx, kCy - 15);
    cairo_close_path(cr);
}

void LeafPath(cairo_t* cr) {
    cairo_move_to(cr, kCx - 12, kCy + 12);
    cairo_curve_to(cr, kCx - 14, kCy - 4, kCx - 2, kCy - 14, kCx + 13, kCy - 13);
    cairo_curve_to(cr, kCx + 14, kCy + 2, kCx + 4, kCy + 14, kCx - 12, kCy + 12);
    cairo_close_path(cr);
}

void StarGlyphPath(cairo_t* cr) { StarPath(cr, kCx, kCy + 1, 16, 7, 5, 0); }

void HeartGlyphPath(cairo_t* cr) { HeartPath(cr, kCx, kCy + 2, 32); }

void DiamondPath(cairo_t* cr) {
    cairo_move_to(cr, kCx, kCy - 16);
    cairo_line_to(cr, kCx + 12, kCy);
    cairo_line_to(cr, kCx, kCy + 16);
    cairo_line_to(cr, kCx - 12, kCy);
    cairo_close_path(cr);
}

void FlamePath(cairo_t* cr) {
    cairo_move_to(cr, kCx + 1, kCy - 17);
    cairo_curve_to(cr, kCx + 4, kCy - 8, kCx + 13, kCy - 4, kCx + 12, kCy + 5);
    cairo_curve_to(cr, kCx + 11, kCy + 12, kCx + 6, kCy + 15, kCx, kCy + 15);
    cairo_curve_to(cr, kCx - 7, kCy + 15, kCx - 12, kCy + 10, kCx - 11, kCy + 3);
    cairo_curve_to(cr, kCx - 10, kCy - 3, kCx - 6, kCy - 5, kCx - 5, kCy - 9);
    cairo_curve_to(cr, kCx - 2, kCy - 5, kCx - 1, kCy - 2, kCx - 2, kCy + 1);
    cairo_curve_to(cr, kCx + 2, kCy - 4, kCx + 3, kCy - 10, kCx + 1, kCy - 17);
    cairo_close_path(cr);
}

// White glyph with a dark, soft rim so it reads on the light and the dark balls alike.
void DrawGlyph(cairo_t* cr, const PathFn& path, Rgb ball) {
    SoftShadow(cr, path, 2.5, 0, 1, Darker(ball, 0.6), 0.9);
    path(cr);
    Source(cr, kWhite, 0.95);
    cairo_fill_preserve(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    Outline(cr, Darker(ball, 0.45), 1.6, 0.9);
    cairo_new_path(cr);
}

PathFn GlyphOf(const std::string& kind) {
    if (kind == "Bule") return DropPath;
    if (kind == "Green") return LeafPath;
    if (kind == "Orange") return StarGlyphPath;
    if (kind == "Pink") return HeartGlyphPath;
    if (kind == "Purple") return DiamondPath;
    return FlamePath;
}

}  // namespace

void AddSymbolSprites(SpriteCatalog& c) {
    for (const BallColour& b : kBallColours) {
        const Rgb base = b.base;
        const PathFn glyph = GlyphOf(b.kind);
        c.Add(std::string("sym_") + b.kind, kCell, kCell, "board",
              [glyph, base](cairo_t* cr) { DrawGlyph(cr, glyph, base); });
    }
}

}  // namespace art
