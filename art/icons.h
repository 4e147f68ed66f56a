// Reusable drawings (coin, star, bomb, ...) shared by the world sprites and the UI icons.
#pragma once

#include "paint.h"

namespace art {

void DrawPearl(cairo_t* cr, double cx, double cy, double r);
void DrawRainbowBall(cairo_t* cr, double cx, double cy, double r);
void DrawGoldStar(cairo_t* cr, double cx, double cy, double r);
void DrawTwinkle(cairo_t* cr, double cx, double cy, double r, Rgb tint, double glow);
void DrawCoin(cairo_t* cr, double cx, double cy, double r);
void DrawHeart(cairo_t* cr, double cx, double cy, double size);
void DrawBomb(cairo_t* cr, double cx, double cy, double r);
// Rocket pointing along `angle` (radians, 0 = right) centred on (cx, cy).
void DrawRocket(cairo_t* cr, double cx, double cy, double length, double angle, bool flame);
void DrawBrush(cairo_t* cr, double cx, double cy, double length, double angle);
void DrawLock(cairo_t* cr, double cx, double cy, double size);
void DrawTick(cairo_t* cr, double cx, double cy, double size);
void DrawCross(cairo_t* cr, double cx, double cy, double size, Rgb fill);
void DrawIceBlock(cairo_t* cr, double x, double y, double w, double h, int crackStage);
void DrawWaterTile(cairo_t* cr, double x, double y, double w, double h);
void DrawColourChange(cairo_t* cr, double cx, double cy, double r);
void DrawCrown(cairo_t* cr, double cx, double cy, double width);
void DrawGift(cairo_t* cr, double cx, double cy, double size);

}  // namespace art
