// Drawing functions of room 1 (the living room), one per piece; `look` is 0 (worn) .. 3.
#pragma once

#include <cairo.h>

namespace art::room1 {

void DrawWall(cairo_t* cr, int look);
void DrawFloor(cairo_t* cr, int look);
void DrawWindow(cairo_t* cr, int look);
void DrawFrames(cairo_t* cr, int look);
void DrawRug(cairo_t* cr, int look);
void DrawPlant(cairo_t* cr, int look);
void DrawLight(cairo_t* cr, int look);
void DrawSofa(cairo_t* cr, int look);
void DrawCoffeeTable(cairo_t* cr, int look);
void DrawTableDeco(cairo_t* cr, int look);
void DrawOttoman(cairo_t* cr, int look);
void DrawChair(cairo_t* cr, int look);

}  // namespace art::room1
