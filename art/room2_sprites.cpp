// Room 2, the kitchen: every piece in its worn look (0) and its three choices (1..3).
// Sizes and pivots match where the room places each piece on the 1080x1920 frame.
#include <iterator>

#include "room2_pieces.h"
#include "room_kit.h"
#include "sprite_groups.h"

namespace art {

namespace {

using room::Piece;
using room::ThumbSpot;

// The two big surfaces are drawn at half resolution: they are soft and fill the screen.
constexpr Piece kPieces[] = {
    {"wall", 540, 750, 0.5, 0, 50, room2::DrawWall},
    {"floor", 540, 520, 0.5, 1, 50, room2::DrawFloor},
    {"window", 360, 400, 0.5, 0.5, 100, room2::DrawWindow},
    {"shelves", 300, 200, 0.5, 0.5, 100, room2::DrawShelves},
    {"rug", 700, 200, 0.5, 0.5, 100, room2::DrawRug},
    {"plant", 200, 440, 0.5, 0, 100, room2::DrawPlant},
    {"light", 200, 520, 0.5, 1, 100, room2::DrawLight},
    {"cabinets", 1000, 420, 0.5, 0, 100, room2::DrawCabinets},
    {"table", 520, 300, 0.5, 0, 100, room2::DrawTable},
    {"fruitbowl", 160, 130, 0.5, 0, 100, room2::DrawFruitBowl},
    {"stools", 200, 260, 0.5, 0, 100, room2::DrawStools},
    {"chairs", 260, 380, 0.5, 0, 100, room2::DrawChairs},
};

// The room-list picture crops the finished kitchen to 1080x810 around the counter and the
// table (frame y 760 at the top); the shelves and pendant come down to stay in view.
constexpr ThumbSpot kThumb[] = {
    {540, 480, 1},  {540, 480, 1}, {300, -70, 1}, {810, 36, 0.8}, {540, 800, 1}, {110, 570, 1},
    {560, -400, 1}, {540, 530, 1}, {540, 800, 1}, {540, 542, 1},  {200, 850, 1}, {870, 860, 1},
};

}  // namespace

void AddRoom2Sprites(SpriteCatalog& c) {
    room::AddRoom(c, 2, kPieces, kThumb, static_cast<int>(std::size(kPieces)));
}

}  // namespace art
