/*
 * Matches a room's scene objects with the room table by index: slot k of roomList and clickItems
 * belongs to table entry k. InitRoom applies the saved looks at once, while the completion
 * coroutine only notes them and lets the pieces reveal themselves in turn. Empty slots are passed
 * over, and a piece without a table entry keeps the look it has.
 */
#include "rooms/room.h"

#include "engine/routine/routine.h"
#include "home/home_panel.h"
#include "home/main.h"
#include "home/static_ui.h"
#include "rooms/furnitrue_click_item.h"
#include "rooms/room_data_table.h"
#include "rooms/room_option.h"
#include "runtime/global.h"
#include "runtime/music_mgr.h"

namespace {

RoomDataTable* Table() { return Global::Config::roomDataTable.get(); }

HomePanel* Home() {
    Main* main = Global::Object::main.get();
    return main ? main->homePanel.get() : nullptr;
}

}  // namespace

// Null stands for an index outside the list as well as for an empty slot, so one test covers both.
RoomOption* Room::Option(int k) const {
    if (k < 0 || static_cast<size_t>(k) >= roomList.size()) return nullptr;
    return roomList[static_cast<size_t>(k)].get();
}

void Room::InitRoom() {
    RoomDataTable* table = Table();
    for (size_t k = 0; k < roomList.size(); ++k) {
        const RoomGoods* goods = table ? table->Goods(static_cast<int>(k)) : nullptr;
        if (roomList[k] && goods) roomList[k]->InitOption(goods->nowOption);
    }
    for (size_t k = 0; k < clickItems.size(); ++k)
        if (clickItems[k]) clickItems[k]->InitID(static_cast<int>(k));
}

void Room::ShowClickItems() {
    RoomDataTable* table = Table();
    for (size_t k = 0; k < clickItems.size(); ++k) {
        const RoomGoods* goods = table ? table->Goods(static_cast<int>(k)) : nullptr;
        // A target without a table entry is hidden, just like one whose piece is not unlocked.
        if (clickItems[k]) clickItems[k]->gameObject->SetActive(goods && goods->isUnLock);
    }
}

void Room::HideAllClickItems() {
    for (auto& item : clickItems)
        if (item) item->gameObject->SetActive(false);
}

void Room::ShowRoomCompelte() { StartCoroutine(RoomCompleteRoutine()); }

// Lasts 1 s, 0.3 s per slot and 1.5 s at the end: 6.1 s for twelve pieces. Background taps stay
// off for that time.
eng::Routine Room::RoomCompleteRoutine() {
    if (HomePanel* home = Home()) home->SetBackgroundTaps(false);
    RoomDataTable* table = Table();
    // The fresh clone still shows its template's looks; each reveal runs from there. Its
    // furniture-view buttons get their pieces too.
    for (size_t k = 0; k < clickItems.size(); ++k)
        if (clickItems[k]) clickItems[k]->InitID(static_cast<int>(k));
    for (size_t k = 0; k < roomList.size(); ++k) {
        const RoomGoods* goods = table ? table->Goods(static_cast<int>(k)) : nullptr;
        // Stores the look without InitOption, leaving the visible change to the Show calls below.
        if (roomList[k] && goods) roomList[k]->nowOption = goods->nowOption;
    }
    co_await eng::WaitForSeconds(1);
    for (auto& option : roomList) {
        if (option) option->Show();
        co_await eng::WaitForSeconds(0.3f);
    }
    if (fx) fx->SetActive(true);
    if (MusicMgr* music = MusicMgr::Instance()) music->PlaySoundOneShot("cheer2");
    co_await eng::WaitForSeconds(1.5f);
    // The home panel is looked up again because seconds have passed since the first lookup and it
    // may no longer be there.
    if (HomePanel* home = Home()) {
        home->AppearUseAmi();
        home->SetBackgroundTaps(true);
    }
    Main* main = Global::Object::main.get();
    if (main && main->staticUI) main->staticUI->AppearUseAmi();
}
