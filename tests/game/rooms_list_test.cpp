/*
 * Drives the room list and the finished-room flow through the real panels, using the fixture to
 * open the game in a chosen room and to run its clock. The first two tests read the list entries
 * and visit a finished room, which changes the table's current room but not the player's progress.
 * The treasure test carries one reward through a scene reload, a payment and the handover to room
 * 2, checking memory against the saved files on the way. Taps only count in certain animation
 * phases, so the waits between steps are part of each scenario.
 */
#include <gtest/gtest.h>

#include "engine/core/scene_manager.h"
#include "home/main_ui.h"
#include "rooms/reward_panel.h"
#include "rooms/room_item.h"
#include "rooms/room_panel.h"
#include "rooms_fixture.h"

namespace {

using roomstest::RoomsFixture;

class RoomsListTest : public RoomsFixture {
protected:
    // Looks the entry up through main each time, so it still works after a scene reload has
    // replaced main. Room numbers start at 1, and a number without a room gives null.
    RoomItem* Entry(int i) { return main->roomPanel->SelectRoomItem(i); }
    RewardPanel& treasure() { return *main->rewardPanel; }
    // The treasure needs separate taps to open and to collect, so what this does depends on the
    // phase the panel has reached.
    void TapTreasure() {
        eng::PointerEventData tap;
        treasure().OnPointerDown(tap);
    }
};

TEST_F(RoomsListTest, EntriesShowEachRoomsState) {
    OpenInRoom(2);
    ASSERT_NE(Entry(1), nullptr);
    EXPECT_EQ(Entry(1)->State(), RoomOne::FINISHED);
    EXPECT_TRUE(Entry(1)->viewBtn->gameObject->activeInHierarchy());
    EXPECT_EQ(Entry(2)->State(), RoomOne::IN_PROGRESS);
    EXPECT_EQ(Entry(2)->ScrollbarProgress->text, "0%");
    EXPECT_EQ(Entry(3)->State(), RoomOne::LOCKED);
    EXPECT_EQ(Entry(4)->State(), RoomOne::LOCKED);
    EXPECT_EQ(Entry(5), nullptr) << "no fifth room";
    EXPECT_EQ(Entry(1)->nameText[0]->text, "Living Room");
    table().roomOne.roomProgress = 5;
    Entry(2)->ScrollbarShow();
    // Progress 5 of 12 is 41.67 percent: the label drops the fraction and shows 41%, while the bar
    // keeps the exact ratio.
    EXPECT_EQ(Entry(2)->ScrollbarProgress->text, "41%");
    EXPECT_FLOAT_EQ(Entry(2)->scrollbar->fillAmount(), 5.0f / 12);
}

TEST_F(RoomsListTest, AFinishedRoomCanBeViewedAndLeft) {
    OpenInRoom(2);
    Entry(1)->viewBtn->onClick.Invoke();
    host.StepSeconds(1);
    EXPECT_EQ(table().curID(), 1);
    EXPECT_EQ(main->mainUI->curIndex, MainUI::HOME_PAGE);
    EXPECT_TRUE(main->homePanel->backBtn->gameObject->activeSelf());
    TapDecorate();  // the table is not the player's room: refused
    EXPECT_FALSE(main->diningRoomRanel->isShown());
    main->homePanel->backBtn->onClick.Invoke();
    EXPECT_TRUE(main->mainUI->IsDisableView);
    Entry(1)->viewBtn->onClick.Invoke();  // while the view closes: ignored
    host.StepSeconds(1);
    EXPECT_FALSE(main->mainUI->IsDisableView);
    EXPECT_EQ(table().curID(), 2);
    // Closing the view puts both the table and the page back to where they were before the visit.
    EXPECT_EQ(main->mainUI->curIndex, 1);
}

// The treasure is owed from the last placement until it is collected, across a restart, and
// paid once; the next press then hands over to the next room.
TEST_F(RoomsListTest, TheTreasureIsPaidOnceThenTheNextRoomOpens) {
    OpenWithBrushes(0);
    FinishRoom(false);
    const int coins = profile().coin;
    TapDecorate();
    ASSERT_TRUE(treasure().isShown());
    TapTreasure();  // still jumping
    EXPECT_FALSE(treasure().IsCanClick);
    host.StepSeconds(2);
    ASSERT_TRUE(treasure().IsCanOpen);
    TapTreasure();
    host.StepSeconds(0.3f);
    eng::SceneManager::LoadScene(1);  // closed before collecting
    host.StepSeconds(1.5f);
    // The reload builds a new main object, so the fixture's pointer must be fetched again before
    // any panel is used.
    main = Global::Object::main.get();
    EXPECT_EQ(profile().coin, coins);
    TapDecorate();
    ASSERT_TRUE(treasure().isShown()) << "still owed";
    host.StepSeconds(2);
    // After the reload the treasure starts from its closed state, so it must be opened again
    // before it can be collected.
    TapTreasure();
    host.StepSeconds(2);
    ASSERT_TRUE(treasure().IsCanClick);
    TapTreasure();
    // The second tap lands right after the first, with no frame between, and must not add another
    // COINS.
    TapTreasure();
    EXPECT_EQ(profile().coin, coins + RewardPanel::COINS);
    EXPECT_EQ(UserData::LoadData().coin, coins + RewardPanel::COINS);
    EXPECT_TRUE(RoomDataTable::LoadRoomOne(1).IsGetBox);
    host.StepSeconds(8);  // the coins fly, the room replays
    EXPECT_EQ(table().room()->clickItems[5]->ID(), 5) << "the replayed room's buttons know their pieces";
    TapDecorate();
    EXPECT_EQ(profile().curRoom, 2);
    EXPECT_EQ(table().curID(), 2);
    EXPECT_EQ(RoomDataTable::LoadRoomOne(1).roomState, RoomOne::FINISHED);
    EXPECT_EQ(RoomDataTable::LoadRoomOne(2).roomState, RoomOne::IN_PROGRESS);
    EXPECT_EQ(UserData::LoadData().curRoom, 2);
    EXPECT_EQ(main->mainUI->curIndex, 1);
    EXPECT_EQ(Entry(1)->State(), RoomOne::FINISHED);
    EXPECT_EQ(Entry(2)->State(), RoomOne::IN_PROGRESS);
}

TEST_F(RoomsListTest, TheLastRoomStaysCurrentOnceFinished) {
    OpenInRoom(4);
    FinishRoom(true);
    TapDecorate();
    // There is no fifth room to hand over to, so the decorate press leaves curRoom at 4 and shows
    // the list instead.
    EXPECT_EQ(profile().curRoom, 4);
    EXPECT_EQ(RoomDataTable::LoadRoomOne(4).roomState, RoomOne::FINISHED);
    EXPECT_EQ(main->mainUI->curIndex, 1);
    EXPECT_FALSE(main->diningRoomRanel->isShown());
}

}  // namespace
