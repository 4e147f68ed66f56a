// Drawing functions of room 3 (the bedroom), one per piece; `look` is 0 (worn) .. 3.
#pragma once

#include <cairo.h>

namespace art::room3 {

void DrawWall(cairo_t* cr, int look);
void DrawFloor(cairo_t* cr, int look);
void DrawWindow(cairo_t* cr, int look);
void DrawPictures(cairo_t* cr, int look);
void DrawRug(cairo_t* cr, int look);
void DrawPlant(cairo_t* cr, int look);
void DrawBed(cairo_t* cr, int look);
void DrawNightstand(cairo_t* cr, int look);
void DrawLamp(cairo_t* cr, int look);
void DrawClock(cairo_t* cr, int look);
void DrawBench(cairo_t* cr, int look);
void DrawArmchair(cairo_t* cr, int look);

}  // namespace art::room3
