/*
 * Follows a purchase from the decoration panel to the placed piece, with the brush count and the
 * room file checked at each stage. A tap on a card charges the brushes and records the piece at
 * once; after the flight the furniture panel opens, and its select button marks the piece as
 * placed. A piece listed in goodsList whose isUnLock is still false is therefore bought but
 * waiting for a look. The tests use this gap to check a restart, a page change and a refused
 * second tap. They also cover the two panels shown when brushes or lives run out.
 */
#include <gtest/gtest.h>

#include "engine/core/scene_manager.h"
#include "home/lack_brush_panel.h"
#include "home/main_ui.h"
#include "home/lack_lives_panel.h"
#include "profile/user_data.h"
#include "rooms_fixture.h"

namespace {

using roomstest::RoomsFixture;

class RoomsPurchaseTest : public RoomsFixture {};

TEST_F(RoomsPurchaseTest, TooFewBrushesOpenTheLackOfBrushesPanelAndBuyNothing) {
    OpenWithBrushes(1);  // the walls cost 2
    OpenDecoration();
    Buy(0);
    host.StepSeconds(1);
    EXPECT_FALSE(main->diningRoomRanel->isShown());
    EXPECT_TRUE(main->lackBrushPanel->isShown());
    EXPECT_EQ(main->lackBrushPanel->LevelIdText->text, "Level 12");
    EXPECT_EQ(profile().brush, 1);
    EXPECT_TRUE(table().roomOne.goodsList.empty());
    // A refused purchase must not write anything, so the room file does not even exist yet.
    EXPECT_FALSE(RoomFileExists());
    profile().live = 0;
    main->lackBrushPanel->buyBtn->onClick.Invoke();  // no life: the lives panel instead of the level
    host.StepSeconds(1);
    EXPECT_TRUE(main->lackLivesPanel->isShown());
}

// The purchase is on file at the tap, room and brushes together; the flight only shows it.
TEST_F(RoomsPurchaseTest, APurchaseIsRecordedAtTheTapAndThenPlaced) {
    OpenWithBrushes(10);
    DiningRoomPanel& panel = OpenDecoration();
    EXPECT_EQ(panel.progress->text, "0/12");
    Buy(0);
    EXPECT_EQ(profile().brush, 8);
    // The walls cost 2, so 10 brushes become 8 in memory and on file before any animation has run.
    EXPECT_EQ(UserData::LoadData().brush, 8);
    EXPECT_EQ(RoomDataTable::LoadRoomOne(1).goodsList, std::vector<int>{0});
    EXPECT_TRUE(panel.isAni);
    Buy(1);  // a second card while the brushes fly: refused
    EXPECT_EQ(profile().brush, 8);
    // The flight is still under way here, so the furniture panel must wait although the purchase
    // is already saved.
    host.StepSeconds(0.1f);
    EXPECT_FALSE(furniture().isShown());
    host.StepSeconds(1.5f);
    EXPECT_FALSE(panel.isShown());
    ASSERT_TRUE(furniture().isShown());
    EXPECT_EQ(furniture().NowIndex(), 0);
    EXPECT_EQ(furniture().ShowType(), E_ShowType::Decorate);
    EXPECT_EQ(Option(0)->nowOption, 1) << "a new piece previews its first choice";
    host.StepSeconds(1);
    furniture().selectBtn->onClick.Invoke();
    host.StepSeconds(0.5f);
    EXPECT_FALSE(furniture().isShown());
    RoomOne saved = RoomDataTable::LoadRoomOne(1);
    EXPECT_EQ(saved.roomPageslist[0].roomGoodsList[0].nowOption, 1);
    // Choosing the look sets isUnLock on file, which completes the purchase recorded earlier.
    EXPECT_TRUE(saved.roomPageslist[0].roomGoodsList[0].isUnLock);
    EXPECT_EQ(saved.roomProgress, 1);
}

TEST_F(RoomsPurchaseTest, TheLastPieceOfAPageOpensTheNextPage) {
    OpenWithBrushes(100);
    // Three of the four pieces on the first page are marked as bought and placed, so buying piece
    // 3 completes the page.
    table().roomOne.goodsList = {0, 1, 2};
    table().roomOne.roomProgress = 3;
    for (int k = 0; k < 3; ++k) table().Goods(k)->isUnLock = true;
    OpenDecoration();
    Buy(3);
    EXPECT_EQ(table().roomOne.pageId, 1);
    // goodsList covers only the current page and empties when the page turns, while roomProgress
    // counts the whole room and goes from 3 to 4.
    EXPECT_TRUE(table().roomOne.goodsList.empty());
    EXPECT_EQ(table().roomOne.roomProgress, 4);
    EXPECT_EQ(RoomDataTable::LoadRoomOne(1).pageId, 1);
    host.StepSeconds(2);
    EXPECT_EQ(furniture().NowIndex(), 3) << "the piece bought, not one of the next page";
    furniture().selectBtn->onClick.Invoke();
    host.StepSeconds(1);
    OpenDecoration();
    EXPECT_EQ(main->diningRoomRanel->PageId(), 1);
    ASSERT_NE(Card(0), nullptr);
    // Cards are numbered within the page, so card 0 now shows the first piece of the second page.
    EXPECT_EQ(Card(0)->goodsName->text, "Rug");
    EXPECT_EQ(main->diningRoomRanel->progress->text, "4/12");
}

// Closed between the tap and the choice of a look: the brushes and the purchase agree, and the
// next decorate press offers the placement before anything else.
TEST_F(RoomsPurchaseTest, AGameClosedBeforePlacingOffersThePlacementAgain) {
    OpenWithBrushes(5);
    OpenDecoration();
    Buy(1);  // the floor, 3 brushes
    // Stops in mid flight, when the brushes are spent but no look has been chosen.
    host.StepSeconds(0.1f);
    eng::SceneManager::LoadScene(1);  // a new start on the same files
    host.StepSeconds(1.5f);
    main = Global::Object::main.get();
    EXPECT_EQ(profile().brush, 2);
    EXPECT_EQ(table().roomOne.goodsList, std::vector<int>{1});
    // The purchase survived without a placement, and this combination is what makes the next press
    // open the furniture panel.
    EXPECT_FALSE(table().Goods(1)->isUnLock);
    Tap(main->homePanel->diningBtn->gameObject->rectTransform());
    host.StepSeconds(1);
    EXPECT_FALSE(main->diningRoomRanel->isShown());
    ASSERT_TRUE(furniture().isShown());
    EXPECT_EQ(furniture().NowIndex(), 1);
    furniture().selectBtn->onClick.Invoke();
    host.StepSeconds(1);
    EXPECT_TRUE(RoomDataTable::LoadRoomOne(1).roomPageslist[0].roomGoodsList[1].isUnLock);
}

TEST_F(RoomsPurchaseTest, BoughtCardsShowTheMarkAndTheNoticeFollowsTheBrushes) {
    OpenWithBrushes(1);
    EXPECT_FALSE(main->homePanel->noticeObj->activeSelf());
    // Two brushes are exactly the price of the walls, so the notice must count an equal amount as
    // enough.
    profile().brush = 2;
    main->homePanel->UpdateBrushNotice();
    EXPECT_TRUE(main->homePanel->noticeObj->activeSelf());
    table().roomOne.goodsList = {0};
    table().roomOne.roomProgress = 1;
    table().Goods(0)->isUnLock = true;
    main->homePanel->UpdateBrushNotice();
    // With the walls bought, 2 brushes no longer cover any piece that is left, so the notice goes
    // away although the count is unchanged.
    EXPECT_FALSE(main->homePanel->noticeObj->activeSelf()) << "the only piece it buys is bought";
    OpenDecoration();
    EXPECT_TRUE(Card(0)->getImage->activeSelf());
    EXPECT_FALSE(Card(0)->btn->gameObject->activeSelf());
    EXPECT_TRUE(Card(1)->btn->gameObject->activeSelf());
    main->diningRoomRanel->cloaseBtn->onClick.Invoke();
    EXPECT_FALSE(main->diningRoomRanel->isShown());
}


}  // namespace
