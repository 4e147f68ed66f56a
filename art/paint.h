// Drawing helpers shared by every sprite group: colours, paths and the glossy fills
// that give the sprites their finished look. All coordinates are design pixels.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>

namespace art {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

using PathFn = std::function<void(cairo_t*)>;

Rgb Hex(std::uint32_t rgb);
Rgb Mix(Rgb a, Rgb b, double t);
Rgb Lighter(Rgb c, double t);
Rgb Darker(Rgb c, double t);

void Source(cairo_t* cr, Rgb c, double alpha = 1.0);
void AddStop(cairo_pattern_t* pat, double offset, Rgb c, double alpha = 1.0);

void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r);
void CirclePath(cairo_t* cr, double cx, double cy, double r);
void EllipsePath(cairo_t* cr, double cx, double cy, double rx, double ry);
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double rotation);
// Four-pointed twinkle with concave sides.
void TwinklePath(cairo_t* cr, double cx, double cy, double r, double waist);
void HeartPath(cairo_t* cr, double cx, double cy, double size);

// Fills the current path (keeping it) with a vertical gradient.
void FillVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom, double alpha = 1.0);
void FillRadial(cairo_t* cr, double cx, double cy, double r, Rgb inner, Rgb outer, double innerAlpha = 1.0,
                double outerAlpha = 1.0);
// Strokes the current path (keeping it).
void Outline(cairo_t* cr, Rgb c, double width, double alpha = 1.0);

// Blurred copy of a path under the drawing: drop shadows and outer glows.
void SoftShadow(cairo_t* cr, const PathFn& path, double blur, double dx, double dy, Rgb c, double alpha);

// A shiny sphere: shaded body, rim, reflected light and a glossy cap.
void GlossySphere(cairo_t* cr, double cx, double cy, double r, Rgb base, bool shadow = true);
// The white gloss cap that sits in the upper part of a round shape.
void GlossCap(cairo_t* cr, double cx, double cy, double rx, double ry, double alpha);
// Button-like rounded rectangle: darker base below, gradient body, gloss band and outline.
void GlossyRoundRect(cairo_t* cr, double x, double y, double w, double h, double r, Rgb base, Rgb outline,
                     double lip);
// Round glossy disc used by icon buttons and badges.
void GlossyDisc(cairo_t* cr, double cx, double cy, double r, Rgb base, Rgb outline);

// Thick white-rimmed stroke for symbols (X, +, tick) so they read on any background.
void BoldStroke(cairo_t* cr, const PathFn& path, double width, Rgb fill, Rgb rim);

}  // namespace art
