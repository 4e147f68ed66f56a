/*
 * Holds the rooms as literal tables and turns them into records and resource names. All builds the
 * list once, Find searches it by id, and Record flattens a room's pages into numbered goods. A
 * piece's id comes from its position alone, so inserting or moving a row renumbers the pieces
 * after it, and the scene's lists, which use the same order, have to follow.
 */
#include "rooms/room_catalog.h"

#include <fmt/format.h>

namespace {

using T = E_Type;

// The living room: prices rise from 2 to 8 brushes, 60 in all, so the first room is done in the
// first twenty-odd levels.
RoomDef LivingRoom() {
    // The three pages cost 12, 20 and 28 brushes. The last number in a row is independent of the
    // page order: the rug comes after the sofa in the table but is painted beneath it, 4 against
    // 7.
    return {1,
            "Living Room",
            {
                {
                    {"wall", "Walls", T::Wall, 2, 540, 1240, 0},
                    {"floor", "Floor", T::Floor, 3, 540, 1240, 1},
                    {"window", "Window", T::Window, 3, 250, 700, 2},
                    {"sofa", "Sofa", T::Sofa, 4, 560, 1300, 7},
                },
                {
                    {"rug", "Rug", T::Rug, 4, 540, 1480, 4},
                    {"light", "Floor Lamp", T::Light, 5, 975, 1290, 6},
                    {"coffeetable", "Coffee Table", T::Coffeetable, 5, 540, 1500, 8},
                    {"plant", "Plant", T::Plant, 6, 110, 1330, 5},
                },
                {
                    {"frames", "Pictures", T::Frames, 6, 720, 640, 3},
                    {"chair", "Armchair", T::Chair, 7, 880, 1620, 11},
                    {"ottoman", "Footstool", T::Ottoman, 7, 200, 1610, 10},
                    {"tabledeco", "Vase", T::Tabledeco, 8, 540, 1352, 9},
                },
            }};
}

// The kitchen: 100 brushes, 5 to 13.
RoomDef Kitchen() {
    // The pages cost 24, 32 and 44 brushes. The type is a category and does not choose the
    // picture: the cabinets are filed under Sofa, yet their key makes the picture name
    // "room2_cabinets_". The pendant light has y 0 because its pivot sits on the top edge of the
    // reference screen.
    return {2,
            "Kitchen",
            {
                {
                    {"wall", "Walls", T::Wall, 5, 540, 1240, 0},
                    {"floor", "Floor", T::Floor, 6, 540, 1240, 1},
                    {"window", "Window", T::Window, 6, 300, 640, 2},
                    {"cabinets", "Cabinets", T::Sofa, 7, 540, 1290, 7},
                },
                {
                    {"table", "Table", T::Coffeetable, 7, 540, 1560, 8},
                    {"chairs", "Chair", T::Chair, 8, 850, 1640, 11},
                    {"light", "Pendant Light", T::Light, 8, 560, 0, 6},
                    {"plant", "Plant", T::Plant, 9, 110, 1330, 5},
                },
                {
                    {"shelves", "Shelves", T::Frames, 9, 800, 560, 3},
                    {"rug", "Rug", T::Rug, 11, 540, 1560, 4},
                    {"stools", "Stools", T::Ottoman, 11, 220, 1640, 10},
                    {"fruitbowl", "Fruit Bowl", T::Tabledeco, 13, 540, 1302, 9},
                },
            }};
}

// The bedroom: 140 brushes, 7 to 18.
RoomDef Bedroom() {
    // The pages cost 34, 45 and 61 brushes. The lamp and the clock share paint order 9, so both
    // come after the nightstand with its 8, although they are on different pages.
    return {3,
            "Bedroom",
            {
                {
                    {"wall", "Walls", T::Wall, 7, 540, 1240, 0},
                    {"floor", "Floor", T::Floor, 8, 540, 1240, 1},
                    {"window", "Window", T::Window, 9, 800, 620, 2},
                    {"bed", "Bed", T::Sofa, 10, 470, 1380, 7},
                },
                {
                    {"rug", "Rug", T::Rug, 10, 500, 1560, 4},
                    {"lamp", "Bedside Lamp", T::Light, 11, 925, 1092, 9},
                    {"nightstand", "Nightstand", T::Coffeetable, 12, 960, 1320, 8},
                    {"plant", "Plant", T::Plant, 12, 60, 1330, 5},
                },
                {
                    {"pictures", "Pictures", T::Frames, 13, 445, 800, 3},
                    {"armchair", "Armchair", T::Chair, 14, 880, 1660, 11},
                    {"bench", "Bench", T::Ottoman, 16, 470, 1640, 10},
                    {"clock", "Clock", T::Tabledeco, 18, 1010, 1092, 9},
                },
            }};
}

// The garden terrace: 190 brushes, 10 to 23.
RoomDef GardenTerrace() {
    // The pages cost 46, 62 and 82 brushes. Types, places and paint orders repeat those of the
    // living room row by row; only the window and the bunting sit elsewhere.
    return {4,
            "Garden Terrace",
            {
                {
                    {"wall", "House Wall", T::Wall, 10, 540, 1240, 0},
                    {"floor", "Terrace", T::Floor, 11, 540, 1240, 1},
                    {"window", "Window", T::Window, 12, 270, 600, 2},
                    {"lounger", "Garden Sofa", T::Sofa, 13, 560, 1300, 7},
                },
                {
                    {"rug", "Outdoor Rug", T::Rug, 14, 540, 1480, 4},
                    {"lantern", "Lantern", T::Light, 15, 975, 1290, 6},
                    {"table", "Table", T::Coffeetable, 16, 540, 1500, 8},
                    {"planters", "Planter", T::Plant, 17, 110, 1330, 5},
                },
                {
                    {"bunting", "Bunting", T::Frames, 18, 760, 520, 3},
                    {"chair", "Garden Chair", T::Chair, 20, 880, 1620, 11},
                    {"pouf", "Pouf", T::Ottoman, 21, 200, 1610, 10},
                    {"lemonade", "Lemonade", T::Tabledeco, 23, 540, 1352, 9},
                },
            }};
}

}  // namespace

const std::vector<RoomDef>& RoomCatalog::All() {
    // Built on the first call and kept unchanged until the program ends, so the pointers that Find
    // hands out stay valid. A new room has to be added here to be found.
    static const std::vector<RoomDef> rooms{LivingRoom(), Kitchen(), Bedroom(), GardenTerrace()};
    return rooms;
}

const RoomDef* RoomCatalog::Find(int id) {
    for (const RoomDef& room : All())
        if (room.id == id) return &room;
    return nullptr;
}

RoomOne RoomCatalog::Record(const RoomDef& def) {
    RoomOne room;
    room.id = def.id;
    room.name = def.name;
    room.roomimagepath = ThumbPath(def.id);
    // Only room 1 starts open for decorating; the others begin locked.
    room.roomState = def.id == 1 ? RoomOne::IN_PROGRESS : RoomOne::LOCKED;
    // Counts on across the pages instead of restarting: with four pieces a page, the second page
    // begins at id 4, the last piece gets 11 and GoodsCount becomes 12. The ids can therefore
    // serve as indexes into the flat list.
    int next = 0;
    for (const auto& pageDef : def.pages) {
        RoomPage page;
        for (const RoomPieceDef& piece : pageDef) {
            RoomGoods goods;
            goods.name = piece.name;
            goods.id = next++;
            goods.imagepath = ImagePath(def.id, piece);
            goods.brushCount = piece.brushCount;
            page.roomGoodsList.push_back(goods);
        }
        // The page is copied in, so it has to be complete by now; goods added to the local
        // afterwards would not reach the room.
        room.roomPageslist.push_back(page);
    }
    room.GoodsCount = next;
    return room;
}

std::string RoomCatalog::ImagePath(int roomId, const RoomPieceDef& piece) {
    // Ends in an underscore because it is only a prefix: "room1_sofa_" becomes a picture name once
    // the look is appended.
    return fmt::format("room{}_{}_", roomId, piece.key);
}

std::string RoomCatalog::ThumbPath(int roomId) { return fmt::format("room{}_thumb", roomId); }

std::string RoomCatalog::TextPath(int id) { return fmt::format("Rooms/Json/Room{}", id); }

// Lower-case "room" here, but a capital in TextPath: room 2 has its template at "Rooms/room2" and
// its text at "Rooms/Json/Room2".
std::string RoomCatalog::TemplatePath(int id) { return fmt::format("Rooms/room{}", id); }
