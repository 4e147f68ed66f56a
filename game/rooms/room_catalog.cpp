#include "rooms/room_catalog.h"

#include <fmt/format.h>

namespace {

using T = E_Type;

// The living room: prices rise from 2 to 8 brushes, 60 in all, so the first room is done in the
// first twenty-odd levels.
RoomDef LivingRoom() {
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

}  // namespace

const std::vector<RoomDef>& RoomCatalog::All() {
    static const std::vector<RoomDef> rooms{LivingRoom()};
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
    room.roomState = def.id == 1 ? RoomOne::IN_PROGRESS : RoomOne::LOCKED;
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
        room.roomPageslist.push_back(page);
    }
    room.GoodsCount = next;
    return room;
}

std::string RoomCatalog::ImagePath(int roomId, const RoomPieceDef& piece) {
    return fmt::format("room{}_{}_", roomId, piece.key);
}

std::string RoomCatalog::ThumbPath(int roomId) { return fmt::format("room{}_thumb", roomId); }

std::string RoomCatalog::TextPath(int id) { return fmt::format("Rooms/Json/Room{}", id); }

std::string RoomCatalog::TemplatePath(int id) { return fmt::format("Rooms/room{}", id); }
