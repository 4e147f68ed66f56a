/*
 * Checks how a room piece changes its look: the reveal animation, the wall's wipe, the preview in
 * the furniture panel and the look that needs an ad. Tests act on a piece directly through its
 * RoomOption, or through the furniture panel, where a toggle only previews and the select button
 * stores. A piece refuses another change while its reveal runs, so the tests step the clock
 * between choices. Look 0 is the one first shown, and the panel's toggles stand for looks 1 to 3.
 */
#include <gtest/gtest.h>

#include "ads/base_ads_manager.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "rooms_fixture.h"

namespace {

using roomstest::RoomsFixture;

// Counts ad requests and leaves them unanswered, so a test can change the panel's state first and
// then run rewardCallback itself.
class HeldAds : public BaseAdsManager {
public:
    int requests = 0;
    void PlayerRewardAds() override { ++requests; }
};

class RoomsLooksTest : public RoomsFixture {
protected:
    // Sets up a piece as already bought and placed by writing the table directly, without saving.
    // The list, the progress count and the piece's own record must agree, and InitRoom comes last
    // because it builds the room from them.
    void Place(int k, int look) {
        table().roomOne.goodsList.push_back(k);
        table().roomOne.roomProgress += 1;
        table().Goods(k)->isUnLock = true;
        table().Goods(k)->nowOption = look;
        table().room()->InitRoom();
    }
    // Reads which look object is active, independent of the nowOption value that the piece
    // reports.
    bool Shown(int k, int look) { return Option(k)->optionList[static_cast<size_t>(look)]->activeSelf(); }
};

TEST_F(RoomsLooksTest, EveryCategoryRevealsAndEndsReady) {
    OpenWithBrushes(0);
    for (int k = 0; k < 12; ++k) {
        SCOPED_TRACE(k);
        RoomOption* option = Option(k);
        option->UpdateOption(0);  // the look shown: nothing happens
        EXPECT_FALSE(option->isChange);
        option->UpdateOption(2);
        EXPECT_TRUE(option->isChange);
        option->UpdateOption(3);  // still revealing: refused
        EXPECT_EQ(option->nowOption, 2);
        // Long enough for every category's reveal to end; the next pass of the loop works on a
        // different piece.
        host.StepSeconds(0.6f);
        EXPECT_FALSE(option->isChange) << "the sofa too";
        EXPECT_TRUE(Shown(k, 2));
        EXPECT_FALSE(Shown(k, 0));
        // The reveal may scale the look while it runs, so it has to finish at exactly full size.
        EXPECT_EQ(option->transform()->GetChild(2)->localScale().x, 1);
    }
}

TEST_F(RoomsLooksTest, ARevealCutShortLeavesThePieceReady) {
    OpenWithBrushes(0);
    RoomOption* sofa = Option(3);
    sofa->UpdateOption(1);
    // Killing the tween stops the reveal before its normal end. The piece must still clear
    // isChange within two frames, or it would refuse every later change.
    eng::Tweens::Kill(sofa->optionList[1]->transform());
    host.StepFrames(2);
    EXPECT_FALSE(sofa->isChange);
}

TEST_F(RoomsLooksTest, WallsWipeTheOldLookAway) {
    OpenWithBrushes(0);
    RoomOption* wall = Option(0);
    auto fill = [&](int look) {
        return wall->optionList[static_cast<size_t>(look)]->GetComponent<eng::SpriteRenderer>()->material()->GetFloat(
            RoomOption::FILL);
    };
    wall->UpdateOption(1);
    // This is partway through the wipe: the old wall's fill is strictly between the ends while the
    // new wall behind it is already at 1.
    host.StepSeconds(0.15f);
    EXPECT_TRUE(Shown(0, 0)) << "the old wall stays in front while it wipes";
    EXPECT_GT(fill(0), 0.1f);
    EXPECT_LT(fill(0), 0.9f);
    EXPECT_FLOAT_EQ(fill(1), 1);
    host.StepSeconds(0.3f);
    EXPECT_FALSE(Shown(0, 0));
    // The old wall's depth must be back at 0 after the wipe, ready for the next time it is shown.
    EXPECT_FLOAT_EQ(wall->optionList[0]->transform()->localPosition().z, 0);
}

TEST_F(RoomsLooksTest, TheFurnitureViewChangesAPlacedPiece) {
    OpenWithBrushes(0);
    Place(2, 1);
    HomePanel& home = *main->homePanel;
    eng::PointerEventData tap;
    home.OnPointerClick(tap);
    EXPECT_TRUE(home.isInDecorate);
    Room& room = *table().room();
    EXPECT_TRUE(room.clickItems[2]->gameObject->activeSelf());
    EXPECT_FALSE(room.clickItems[3]->gameObject->activeSelf()) << "not placed";
    host.StepSeconds(1);
    Tap(room.clickItems[2]->gameObject->rectTransform());
    host.StepSeconds(1);
    ASSERT_TRUE(furniture().isShown());
    EXPECT_EQ(furniture().ShowType(), E_ShowType::ReDecorate);
    // Toggle 0 stands for look 1, which Place stored, so toggle 1 below previews look 2.
    EXPECT_TRUE(furniture().toggles[0]->isOn()) << "the current look is preselected";
    EXPECT_FALSE(room.clickItems[2]->gameObject->activeSelf());
    furniture().toggles[1]->SetIsOn(true);
    EXPECT_EQ(Option(2)->nowOption, 2);
    EXPECT_EQ(table().Goods(2)->nowOption, 1) << "a preview is not stored";
    host.StepSeconds(1);
    furniture().selectBtn->onClick.Invoke();
    // Reading the file shows that select saved the look, where the preview had changed only the
    // piece on screen.
    EXPECT_EQ(RoomDataTable::LoadRoomOne(1).roomPageslist[0].roomGoodsList[2].nowOption, 2);
    EXPECT_TRUE(table().Goods(2)->isUnLock);
    EXPECT_TRUE(room.clickItems[2]->gameObject->activeSelf()) << "back in the furniture view";
    host.KeyPress(eng::KeyCode::Escape);
    host.StepFrames(2);
    EXPECT_FALSE(home.isInDecorate) << "the back key leaves the furniture view";
    EXPECT_FALSE(main->quitGamePanelOut->isShown());
}

TEST_F(RoomsLooksTest, TheThirdChoiceNeedsItsAdAndTheAdOpensThePieceItWasFor) {
    OpenWithBrushes(0);
    auto* ads = eng::GameObject::Create("Ads")->AddComponent<HeldAds>();
    BaseAdsManager::INSTANCE = ads;
    Place(5, 1);
    furniture().Show(5, E_ShowType::ReDecorate);
    host.StepSeconds(1);
    furniture().toggles[2]->SetIsOn(true);
    EXPECT_EQ(Option(5)->nowOption, 3) << "tried on";
    EXPECT_FALSE(furniture().selectBtn->gameObject->activeSelf());
    furniture().AdsBtn->onClick.Invoke();
    EXPECT_EQ(ads->requests, 1);
    host.StepSeconds(1);
    furniture().toggles[0]->SetIsOn(true);
    furniture().selectBtn->onClick.Invoke();  // placed with look 1 while the ad plays
    // Moves the panel on to piece 6 before the reward arrives, so a callback that used the panel's
    // current piece would unlock the wrong one.
    Place(6, 1);
    furniture().Show(6, E_ShowType::ReDecorate);
    ads->rewardCallback();
    EXPECT_TRUE(Option(5)->isUnLock);
    // Place marked the table's record for piece 6 as unlocked; this flag belongs to the RoomOption
    // and is a separate one.
    EXPECT_FALSE(Option(6)->isUnLock) << "the piece on show now is not the one the ad was for";
    eng::Destroy(ads->gameObject);
}

}  // namespace
