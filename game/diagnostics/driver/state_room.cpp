// The room being decorated: the room table's record, each piece's stored and shown look, and the
// decoration screens over it. Null while there is no room table.
#include "diagnostics/driver/state_sections.h"
#include "home/home_panel.h"
#include "home/main.h"
#include "rooms/dining_room_panel.h"
#include "rooms/furniture_panel.h"
#include "rooms/room.h"
#include "rooms/room_data_table.h"
#include "rooms/room_option.h"
#include "runtime/global.h"

using json = nlohmann::ordered_json;

namespace {

// One index k addresses both the table's goods and the room's options, so the two must keep the
// same order. Without a room, or without an option at k, the stored fields are still listed and
// the three view fields are null.
json Pieces(const RoomDataTable& table) {
    const Room* room = table.room();
    json list = json::array();
    for (int k = 0; k < static_cast<int>(table.roomGoods.size()); ++k) {
        const RoomGoods* goods = table.Goods(k);
        const RoomOption* option = room ? room->Option(k) : nullptr;
        // "nowOption" is the look stored in the table and "shown" the one the room's option holds,
        // so they can differ. Both sides also have an isUnLock field; the option's goes out as
        // "choice3Open" to keep them apart.
        list.push_back({
            {"id", goods->id},
            {"name", goods->name},
            {"brushCount", goods->brushCount},
            {"nowOption", goods->nowOption},
            {"isUnLock", goods->isUnLock},
            {"shown", option ? json(option->nowOption) : json(nullptr)},
            {"isChange", option ? json(option->isChange) : json(nullptr)},
            {"choice3Open", option ? json(option->isUnLock) : json(nullptr)},
        });
    }
    return list;
}

// Null without a Main. Otherwise each screen is tested separately, so one that is missing does not
// hide the state of the others.
json Screens() {
    const Main* main = Global::Object::main.get();
    if (!main) return nullptr;
    const FurniturePanel* furniture = main->furniturePanel.get();
    const bool furnitureShown = furniture && furniture->gameObject->activeInHierarchy();
    // The order of the tests matters: furnitureShown already proves that the panel exists, and the
    // button is checked for null before its object is read.
    const bool selectShown = furnitureShown && furniture->selectBtn && furniture->selectBtn->gameObject->activeInHierarchy();
    const DiningRoomPanel* dining = main->diningRoomRanel.get();
    // A hidden furniture panel reads null as a whole, so its index and type are given only while
    // it is in view. The type goes out as the enum's number.
    return {
        {"isInDecorate", main->homePanel ? json(main->homePanel->isInDecorate) : json(nullptr)},
        {"furniturePanel", furnitureShown ? json{{"nowIndex", furniture->NowIndex()},
                                                 {"showType", static_cast<int>(furniture->ShowType())},
                                                 {"select", selectShown}}
                                          : json(nullptr)},
        {"diningIsAni", dining ? json(dining->isAni) : json(nullptr)},
    };
}

}  // namespace

namespace driver_state {

// Depends on the table alone: the record is reported even while the home is absent, and then
// "screens" is null.
json Room() {
    const RoomDataTable* table = Global::Config::roomDataTable.get();
    if (!table) return nullptr;
    const RoomOne& r = table->roomOne;
    return {
        {"curID", table->curID()},
        {"roomState", r.roomState},
        {"pageId", r.pageId},
        {"roomProgress", r.roomProgress},
        {"GoodsCount", r.GoodsCount},
        {"goodsList", r.goodsList},
        {"IsGetBox", r.IsGetBox},
        {"pieces", Pieces(*table)},
        {"screens", Screens()},
    };
}

}  // namespace driver_state
