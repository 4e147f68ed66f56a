/*
 * Prepares saved state, opens the home scene on it and gives tests short ways to reach the room,
 * its cards and its panels. One of the Open helpers that return Main must run first, since the
 * others use the main pointer or the global table it sets up. Changes made through the table land
 * in the live record and reach the disk when WriteData is called.
 */
#pragma once
// The real home scene with its room: a profile with some brushes, taps on the decoration screens
// and a look at the room's files.
#include <string>

#include "engine/platform/file_util.h"
#include "home/home_panel.h"
#include "home_fixture.h"
#include "profile/json_mgr.h"
#include "features/settings/quit_game_panel_out.h"
#include "rooms/dining_room_panel.h"
#include "rooms/furnitrue_click_item.h"
#include "rooms/furniture_panel.h"
#include "rooms/room.h"
#include "rooms/room_data_table.h"
#include "rooms/room_option.h"
#include "rooms/window_item.h"

namespace roomstest {

class RoomsFixture : public startuptest::HomeFixture {
protected:
    Main* OpenWithBrushes(int brush, int curLevel = 12) {
        eng::Prefs::SetInt("isFirstEnter", 1);
        UserData user;
        user.curLevel = curLevel;
        user.brush = brush;
        // The profile must be on disk before OpenHome, because the starting scene loads it from
        // there.
        EXPECT_TRUE(user.WriteData());
        OpenHome();
        host.StepSeconds(1);
        main = Global::Object::main.get();
        return main;
    }
    // Looked up on each call, so a table replaced by a new start is never reached through an old
    // reference.
    RoomDataTable& table() { return *Global::Config::roomDataTable; }
    UserData& profile() { return *Global::Config::userdata; }
    static std::string RoomFile() { return JsonMgr::PrivatePath("Room1"); }
    bool RoomFileExists() { return eng::FileUtil::Exists(RoomFile()); }

    // Opens the decoration panel with the decorate button and waits for its cards.
    DiningRoomPanel& OpenDecoration() {
        Tap(main->homePanel->diningBtn->gameObject->rectTransform());
        host.StepSeconds(1.5f);
        return *main->diningRoomRanel;
    }
    // Matches the card's own id, not its index among the children, and skips children without a
    // WindowItem. Returns null when there is no such card.
    WindowItem* Card(int position) {
        eng::Transform* cards = main->diningRoomRanel->windowShow.get();
        for (int i = 0; i < cards->childCount(); ++i)
            if (auto* item = cards->GetChild(i)->gameObject->GetComponent<WindowItem>(); item && item->id == position)
                return item;
        return nullptr;
    }
    void Buy(int position) {
        WindowItem* card = Card(position);
        ASSERT_NE(card, nullptr) << "no card " << position;
        // Invokes the click handler directly, so the card needs no place on screen; the caller
        // steps time for whatever follows.
        card->btn->onClick.Invoke();
    }
    FurniturePanel& furniture() { return *main->furniturePanel; }
    // Every piece of the table's room bought and placed; the treasure taken or still owed.
    void FinishRoom(bool treasureTaken) {
        RoomOne& room = table().roomOne;
        // The last page is made current and its list is filled with positions inside that page,
        // counted from 0, not with room-wide ids.
        room.pageId = static_cast<int>(room.roomPageslist.size()) - 1;
        room.goodsList.clear();
        for (size_t j = 0; j < room.roomPageslist.back().roomGoodsList.size(); ++j) room.goodsList.push_back(static_cast<int>(j));
        room.roomProgress = room.GoodsCount;
        room.IsGetBox = treasureTaken;
        // These entries point into the table's record, so the write below saves the changes.
        for (RoomGoods* goods : table().roomGoods) {
            goods->isUnLock = true;
            // Spreads the looks 1 to 3 over the pieces: id 0 gets 1, id 2 gets 3 and id 3 gets 1
            // again. None is left at 0.
            goods->nowOption = 1 + goods->id % 3;
        }
        table().WriteData();
    }
    // A saved profile and room files for a player in room `room`, the rooms before it finished.
    Main* OpenInRoom(int room, int curLevel = 60) {
        eng::Prefs::SetInt("isFirstEnter", 1);
        UserData user;
        user.curLevel = curLevel;
        user.curRoom = room;
        EXPECT_TRUE(user.WriteData());
        // For room 3 this finishes rooms 1 and 2. Only the state, treasure and progress are set;
        // their single pieces stay as loaded.
        for (int r = 1; r < room; ++r) {
            RoomOne done = RoomDataTable::LoadRoomOne(r);
            done.roomState = RoomOne::FINISHED;
            done.IsGetBox = true;
            done.roomProgress = done.GoodsCount;
            EXPECT_TRUE(JsonMgr::Instance().SaveData(done, RoomDataTable::SaveName(r)));
        }
        // The current room is saved too, before the scene opens, so that it starts in progress and
        // not in the state it was shipped with.
        RoomOne current = RoomDataTable::LoadRoomOne(room);
        current.roomState = RoomOne::IN_PROGRESS;
        EXPECT_TRUE(JsonMgr::Instance().SaveData(current, RoomDataTable::SaveName(room)));
        OpenHome();
        host.StepSeconds(1);
        main = Global::Object::main.get();
        return main;
    }
    // Unlike OpenDecoration this returns no panel, so it also serves where the tap may lead
    // elsewhere.
    void TapDecorate() {
        Tap(main->homePanel->diningBtn->gameObject->rectTransform());
        host.StepSeconds(1);
    }
    // Returns the piece in the live room object, while table().Goods gives its saved record.
    RoomOption* Option(int k) { return table().room()->Option(k); }

    // Not owned; it points at the scene's global object and is null until an Open helper has run.
    Main* main = nullptr;
};

}  // namespace roomstest
