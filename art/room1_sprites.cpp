// Room 1, the living room: every piece in its worn look (0) and its three choices (1..3).
// Sizes and pivots match where the room places each piece on the 1080x1920 frame.
#include <iterator>
#include <string>

#include "room1_pieces.h"
#include "sprite_groups.h"

namespace art {

namespace {

struct Piece {
    const char* name;
    int width, height;
    double pivotX, pivotY, ppu;
    void (*draw)(cairo_t*, int);
};

// The two big surfaces are drawn at half resolution: they are soft and fill the screen.
constexpr Piece kPieces[] = {
    {"wall", 540, 750, 0.5, 0, 50, room1::DrawWall},
    {"floor", 540, 520, 0.5, 1, 50, room1::DrawFloor},
    {"window", 360, 440, 0.5, 0.5, 100, room1::DrawWindow},
    {"frames", 300, 220, 0.5, 0.5, 100, room1::DrawFrames},
    {"rug", 820, 230, 0.5, 0.5, 100, room1::DrawRug},
    {"plant", 220, 480, 0.5, 0, 100, room1::DrawPlant},
    {"light", 170, 620, 0.5, 0, 100, room1::DrawLight},
    {"sofa", 640, 340, 0.5, 0, 100, room1::DrawSofa},
    {"coffeetable", 400, 170, 0.5, 0, 100, room1::DrawCoffeeTable},
    {"tabledeco", 130, 190, 0.5, 0, 100, room1::DrawTableDeco},
    {"ottoman", 220, 150, 0.5, 0, 100, room1::DrawOttoman},
    {"chair", 300, 330, 0.5, 0, 100, room1::DrawChair},
};

// The room-list picture: the finished room (looks 1) packed into 400x300. Places are in
// pixels of a 1080x810 frame; the wall pieces sit higher and smaller than in the room so the
// window clears the sofa.
struct ThumbSpot {
    double x, y, scale;
};
constexpr ThumbSpot kThumb[] = {
    {540, 600, 1}, {540, 600, 1}, {250, 200, 0.8}, {735, 220, 0.9}, {540, 735, 1}, {110, 660, 1},
    {985, 640, 1}, {560, 650, 1}, {540, 745, 1},   {540, 599, 1},   {190, 800, 1}, {880, 805, 1},
};

void DrawThumb(cairo_t* cr) {
    cairo_scale(cr, 400.0 / 1080, 300.0 / 810);
    for (size_t i = 0; i < std::size(kPieces); ++i) {
        const Piece& p = kPieces[i];
        const ThumbSpot& at = kThumb[i];
        const double k = 100.0 / p.ppu * at.scale;
        cairo_save(cr);
        cairo_translate(cr, at.x - p.pivotX * p.width * k, at.y - (1 - p.pivotY) * p.height * k);
        cairo_scale(cr, k, k);
        cairo_rectangle(cr, 0, 0, p.width, p.height);
        cairo_clip(cr);
        p.draw(cr, 1);
        cairo_restore(cr);
    }
}

}  // namespace

void AddRoom1Sprites(SpriteCatalog& c) {
    for (const Piece& p : kPieces) {
        for (int look = 0; look < 4; ++look) {
            auto draw = p.draw;
            c.Add("room1_" + std::string(p.name) + "_" + std::to_string(look), p.width, p.height, "room1",
                  [draw, look](cairo_t* cr) { draw(cr, look); })
                .Pivot(p.pivotX, p.pivotY)
                .Ppu(p.ppu);
        }
    }
    c.Add("room1_thumb", 400, 300, "room1", DrawThumb);
}

}  // namespace art
