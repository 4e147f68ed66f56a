// Drawing functions of room 4 (the garden terrace), one per piece; `look` is 0 (worn) .. 3.
#pragma once

#include <cairo.h>

namespace art::room4 {

void DrawWall(cairo_t* cr, int look);
void DrawFloor(cairo_t* cr, int look);
void DrawWindow(cairo_t* cr, int look);
void DrawBunting(cairo_t* cr, int look);
void DrawRug(cairo_t* cr, int look);
void DrawPlanters(cairo_t* cr, int look);
void DrawLantern(cairo_t* cr, int look);
void DrawLounger(cairo_t* cr, int look);
void DrawTable(cairo_t* cr, int look);
void DrawLemonade(cairo_t* cr, int look);
void DrawPouf(cairo_t* cr, int look);
void DrawChair(cairo_t* cr, int look);

}  // namespace art::room4
