/*
 * Loads a room's record, lists its goods as pointers and keeps a scene clone beside it. The record
 * starts from the shipped text, or from the catalog when that text is unusable, and a valid save
 * is merged onto it. Since roomGoods points into roomOne, FillGoods must follow each replacement
 * of the record, as it does in the constructor and in UpdateRoomOne. WriteData saves under the
 * same name that LoadRoomOne reads.
 */
#include "rooms/room_data_table.h"

#include <fmt/format.h>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/prefab.h"
#include "engine/platform/file_util.h"
#include "engine/platform/json_mapper.h"
#include "engine/resources/resources.h"
#include "profile/json_mgr.h"
#include "rooms/room.h"
#include "rooms/room_catalog.h"
#include "rooms/room_record_repair.h"

namespace {

void LogNotes(int id, const std::vector<std::string>& notes) {
    for (const std::string& n : notes) eng::Debug::LogWarning(fmt::format("room {}: {}", id, n));
}

}  // namespace

RoomDataTable::RoomDataTable(int id) : curID_(id) {
    // Id 0 leaves an empty record without goods or scene object, and WriteData refuses it, so no
    // "Room0" is written.
    if (id == 0) {
        eng::Debug::LogError("RoomId is 0");
        return;
    }
    roomOne = LoadRoomOne(id);
    FillGoods();
    CloneRoomObject();
}

std::string RoomDataTable::SaveName(int id) { return fmt::format("Room{}", id); }

RoomOne RoomDataTable::ShippedRecord(int id) {
    RoomOne room;
    std::vector<std::string> errors;
    auto text = eng::Resources::LoadText(RoomCatalog::TextPath(id));
    // A text that parses but carries another id is rejected too. The fallbacks below build a new
    // record, because a failed parse may have left room half filled.
    if (text && eng::JsonMapper::FromJsonLenient(text->text, room, &errors) && room.id == id) return room;
    // The tables the text is made from stand in for a missing or damaged text.
    const RoomDef* def = RoomCatalog::Find(id);
    eng::Debug::LogError("room.shipped", fmt::format("{} is missing or unusable{}", RoomCatalog::TextPath(id),
                                                     def ? "; using the built-in room" : ""));
    if (def) return RoomCatalog::Record(*def);
    // For a room outside the catalog only the id is set; with no pages, Goods then returns null
    // for every index.
    RoomOne empty;
    empty.id = id;
    return empty;
}

RoomOne RoomDataTable::LoadRoomOne(int id) {
    RoomOne shipped = ShippedRecord(id);
    const std::string path = JsonMgr::PrivatePath(SaveName(id));
    // A save may live only in its last good copy, or in memory after a failed write.
    if (!JsonMgr::HasSaved(SaveName(id))) return shipped;
    RoomOne saved = JsonMgr::Instance().LoadData<RoomOne>(SaveName(id));
    if (saved.id != id || saved.roomPageslist.empty()) {
        // A file that did not parse was moved aside by the reader; one that parsed but is not this
        // room would be overwritten by the next write, so it is kept aside here.
        if (eng::FileUtil::Exists(path)) {
            auto aside = eng::FileUtil::MoveAside(path, "corrupt");
            eng::Debug::LogError("room.corrupt", fmt::format("{} does not describe room {}; kept as {}", path, id,
                                                             aside.value_or("(could not be moved)")));
        }
        return shipped;
    }
    std::vector<std::string> notes;
    RoomOne merged = RoomRecordRepair::Merge(shipped, saved, &notes);
    LogNotes(id, notes);
    return merged;
}

void RoomDataTable::FillGoods() {
    roomGoods.clear();
    // Both loops go by reference, since the addresses must be those of the record's own elements.
    // Adding or removing pages or goods later would leave the pointers dangling until the next
    // fill.
    for (RoomPage& page : roomOne.roomPageslist)
        for (RoomGoods& goods : page.roomGoodsList) roomGoods.push_back(&goods);
}

RoomGoods* RoomDataTable::Goods(int k) const {
    if (k < 0 || static_cast<size_t>(k) >= roomGoods.size()) return nullptr;
    return roomGoods[static_cast<size_t>(k)];
}

Room* RoomDataTable::room() const { return nowRoomObj ? nowRoomObj->GetComponent<Room>() : nullptr; }

void RoomDataTable::CloneRoomObject() {
    if (nowRoomObj) eng::Engine::Get().DestroyImmediate(nowRoomObj.get());
    // Cleared before the lookup, so a missing template leaves no scene object and room() returns
    // null.
    nowRoomObj = {};
    const eng::Prefab* prefab = eng::PrefabRegistry::Find(RoomCatalog::TemplatePath(curID_));
    if (!prefab) {
        eng::Debug::LogError("resource.missing", "no template at \"" + RoomCatalog::TemplatePath(curID_) + "\"");
        return;
    }
    nowRoomObj = eng::Instantiate(prefab);
}

void RoomDataTable::UpdateRoomOne(int curRoom) {
    roomOne = LoadRoomOne(curRoom);
    curID_ = curRoom;
    FillGoods();
    CloneRoomObject();
    // Comes last because it needs both the refilled goods and the new clone, which still shows its
    // template's looks.
    if (Room* r = room()) r->InitRoom();
}

bool RoomDataTable::WriteData() const {
    if (curID_ == 0) return false;
    return JsonMgr::Instance().SaveData(roomOne, SaveName(curID_));
}
