// Room 3, the bedroom: every piece in its worn look (0) and its three choices (1..3).
// Sizes and pivots match where the room places each piece on the 1080x1920 frame.
#include <iterator>

#include "room3_pieces.h"
#include "room_kit.h"
#include "sprite_groups.h"

namespace art {

namespace {

using room::Piece;
using room::ThumbSpot;

// The two big surfaces are drawn at half resolution: they are soft and fill the screen.
constexpr Piece kPieces[] = {
    {"wall", 540, 750, 0.5, 0, 50, room3::DrawWall},
    {"floor", 540, 520, 0.5, 1, 50, room3::DrawFloor},
    {"window", 360, 440, 0.5, 0.5, 100, room3::DrawWindow},
    {"pictures", 360, 200, 0.5, 0.5, 100, room3::DrawPictures},
    {"rug", 800, 220, 0.5, 0.5, 100, room3::DrawRug},
    {"plant", 200, 460, 0.5, 0, 100, room3::DrawPlant},
    {"bed", 720, 420, 0.5, 0, 100, room3::DrawBed},
    {"nightstand", 220, 240, 0.5, 0, 100, room3::DrawNightstand},
    {"lamp", 140, 260, 0.5, 0, 100, room3::DrawLamp},
    {"clock", 90, 110, 0.5, 0, 100, room3::DrawClock},
    {"bench", 420, 160, 0.5, 0, 100, room3::DrawBench},
    {"armchair", 280, 320, 0.5, 0, 100, room3::DrawArmchair},
};

// The room-list picture crops the finished bedroom to 1080x810 (frame y 680 at the top);
// the window and pictures come down, the bench and armchair move up to stay in view.
constexpr ThumbSpot kThumb[] = {
    {540, 560, 1}, {540, 560, 1}, {800, 130, 0.8}, {430, 120, 0.8}, {500, 800, 1}, {100, 650, 1},
    {470, 700, 1}, {960, 640, 1}, {925, 412, 1},   {1010, 412, 1},  {470, 830, 1}, {900, 850, 1},
};

}  // namespace

void AddRoom3Sprites(SpriteCatalog& c) {
    room::AddRoom(c, 3, kPieces, kThumb, static_cast<int>(std::size(kPieces)));
}

}  // namespace art
