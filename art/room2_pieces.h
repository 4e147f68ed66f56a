// Drawing functions of room 2 (the kitchen), one per piece; `look` is 0 (worn) .. 3.
#pragma once

#include <cairo.h>

namespace art::room2 {

void DrawWall(cairo_t* cr, int look);
void DrawFloor(cairo_t* cr, int look);
void DrawWindow(cairo_t* cr, int look);
void DrawShelves(cairo_t* cr, int look);
void DrawRug(cairo_t* cr, int look);
void DrawPlant(cairo_t* cr, int look);
void DrawLight(cairo_t* cr, int look);
void DrawCabinets(cairo_t* cr, int look);
void DrawTable(cairo_t* cr, int look);
void DrawFruitBowl(cairo_t* cr, int look);
void DrawStools(cairo_t* cr, int look);
void DrawChairs(cairo_t* cr, int look);

}  // namespace art::room2
