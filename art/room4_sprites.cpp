// Room 4, the garden terrace: every piece in its worn look (0) and its three choices (1..3).
// Sizes and pivots match where the room places each piece on the 1080x1920 frame.
#include <iterator>

#include "room4_pieces.h"
#include "room_kit.h"
#include "sprite_groups.h"

namespace art {

namespace {

using room::Piece;
using room::ThumbSpot;

// The two big surfaces are drawn at half resolution: they are soft and fill the screen.
constexpr Piece kPieces[] = {
    {"wall", 540, 750, 0.5, 0, 50, room4::DrawWall},
    {"floor", 540, 520, 0.5, 1, 50, room4::DrawFloor},
    {"window", 360, 400, 0.5, 0.5, 100, room4::DrawWindow},
    {"bunting", 420, 200, 0.5, 0.5, 100, room4::DrawBunting},
    {"rug", 780, 220, 0.5, 0.5, 100, room4::DrawRug},
    {"planters", 220, 480, 0.5, 0, 100, room4::DrawPlanters},
    {"lantern", 170, 620, 0.5, 0, 100, room4::DrawLantern},
    {"lounger", 640, 340, 0.5, 0, 100, room4::DrawLounger},
    {"table", 400, 170, 0.5, 0, 100, room4::DrawTable},
    {"lemonade", 130, 190, 0.5, 0, 100, room4::DrawLemonade},
    {"pouf", 220, 150, 0.5, 0, 100, room4::DrawPouf},
    {"chair", 300, 330, 0.5, 0, 100, room4::DrawChair},
};

// The room-list picture packs the finished terrace into 1080x810: the wall pieces sit
// higher and smaller so the window clears the outdoor sofa.
constexpr ThumbSpot kThumb[] = {
    {540, 600, 1}, {540, 600, 1}, {270, 200, 0.8}, {770, 170, 0.8}, {540, 735, 1}, {110, 660, 1},
    {985, 640, 1}, {560, 650, 1}, {540, 745, 1},   {540, 597, 1},   {190, 800, 1}, {880, 805, 1},
};

}  // namespace

void AddRoom4Sprites(SpriteCatalog& c) {
    room::AddRoom(c, 4, kPieces, kThumb, static_cast<int>(std::size(kPieces)));
}

}  // namespace art
