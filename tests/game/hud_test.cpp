// The level HUD: goal icons, booster buttons, the buzz of long chains and the back key.
#include "engine/core/time.h"
#include "level_flow_fixture.h"

namespace {

using flowtest::LevelFlowTest;

// A null entry counts as not shown, since the null test guards the access to its object.
int ActiveIcons(const std::vector<eng::Ref<BallShowItem>>& list) {
    int n = 0;
    for (auto& item : list) n += item && item->gameObject->activeSelf() ? 1 : 0;
    return n;
}

TEST_F(LevelFlowTest, LinkLevelShowsOnlyItsGoals) {
    Level l = LinkLevel(20);
    // Goals left alone keep -1, which means no such goal, so only red at index 0 and ice at index
    // 8 get an icon.
    l.redBallCount = 10;
    l.iceCount = 4;
    StartLevel(2, l);
    ASSERT_EQ(hud->uiBalls.size(), 9u);
    EXPECT_EQ(ActiveIcons(hud->uiBalls), 2);
    EXPECT_TRUE(hud->uiBalls[0]->gameObject->activeSelf());
    EXPECT_EQ(GoalNumber(0), "10");
    EXPECT_TRUE(hud->uiBalls[8]->gameObject->activeSelf());
    EXPECT_EQ(GoalNumber(8), "4");
    EXPECT_FALSE(hud->uiBallsroot2->activeSelf());
}

TEST_F(LevelFlowTest, ConnectLevelHidesUnusedLinesAndShowsTheSkip) {
    Level l = LinkLevel(20);
    l.redLine = l.greenLine = l.blueLine = l.orangeLine = l.purpleLine = 1;
    // A count of -1 removes the line, which leaves five of the six icons, with pink last at index
    // 5.
    l.pinkLine = -1;
    StartLevel(10, l);
    ASSERT_EQ(hud->uiBalls2.size(), 6u);
    EXPECT_EQ(ActiveIcons(hud->uiBalls2), 5);
    EXPECT_FALSE(hud->uiBalls2[5]->gameObject->activeSelf());
    EXPECT_FALSE(hud->uiBalls2[0]->uiBallNum);  // line icons carry no number
    EXPECT_TRUE(hud->btnSikp->transform()->parent()->gameObject->activeSelf());
    EXPECT_TRUE(hud->propItems().empty());
}

TEST_F(LevelFlowTest, GoalNumberStopsOnceTicked) {
    Level l = LinkLevel(20);
    l.greenBallCount = 3;
    StartLevel(2, l);
    BallShowItem* item = hud->uiBalls[1].get();
    // The argument is a change, not a new value: 3 with -1 gives 2.
    item->UpdateText(-1);
    EXPECT_EQ(item->uiBallNum->text, "2");
    // After this the number is hidden and frozen, so the next update must leave the text at 2
    // although another ball was taken.
    item->Competle();
    item->UpdateText(-1);
    EXPECT_EQ(item->uiBallNum->text, "2");
    EXPECT_FALSE(item->uiBallNum->gameObject->activeSelf());
    EXPECT_TRUE(item->getImage->activeSelf());
    // Gives the icon time to finish fading to half opacity.
    StepSeconds(0.6);
    EXPECT_NEAR(item->ball->color.a, 0.5f, 1e-3);
}

struct UnlockCase {
    int level;
    bool unlocked[3];
};

TEST_F(LevelFlowTest, BoostersUnlockAtLevelsTenTwentyAndThirty) {
    for (UnlockCase c : {UnlockCase{9, {false, false, false}}, {10, {true, false, false}}, {30, {true, true, true}}}) {
        StartLevel(2, LinkLevel(20));  // a fresh HUD each time: a look once shown stays
        user().curLevel = c.level;
        // One of each is owned, so a press on an unlocked booster arms it. With none owned the
        // press would try to buy instead.
        user().propBomb = user().propRocket = user().propChange = 1;
        hud->ButtonEvent();
        auto& props = hud->propItems();
        ASSERT_EQ(props.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            PropItem* p = props[static_cast<size_t>(i)].get();
            EXPECT_EQ(p->UnLock->activeSelf(), c.unlocked[i]) << c.level << " " << i;
            if (!c.unlocked[i]) {
                EXPECT_TRUE(p->Lock->activeSelf()) << c.level << " " << i;
            }
            // An armed booster blocks the others, so the flag is cleared before each press to keep
            // the boosters independent of one another.
            gm->isUseItem = false;
            p->GetComponent<eng::Button>()->onClick.Invoke();
            EXPECT_EQ(gm->isUseItem, c.unlocked[i]) << c.level << " " << i;
            if (c.unlocked[i]) {
                // The buttons must stand in the order of the Prop_Type values, as the index is
                // cast straight to the type.
                EXPECT_EQ(gm->propType, static_cast<Prop_Type>(i));
            }
        }
    }
}

// The cards say what the boosters really do: the rocket takes a row and a column, the colour
// change recolours the whole board at random.
TEST_F(LevelFlowTest, BoosterDescriptionsSayWhatTheBoostersDo) {
    StartLevel(2, LinkLevel(20));
    auto& props = hud->propItems();
    ASSERT_EQ(props.size(), 3u);
    EXPECT_NE(props[1]->propData.content.find("row and its whole column"), std::string::npos);
    EXPECT_NE(props[2]->propData.content.find("every ball on the board a new random colour"), std::string::npos);
}

TEST_F(LevelFlowTest, NoBombsBuysOneForHundredCoinsThenArms) {
    StartLevel(12, LinkLevel(20));
    user().propBomb = 0;
    user().coin = 150;
    hud->ButtonEvent();
    PropItem* bomb = hud->propItems()[0].get();
    eng::Button* button = bomb->GetComponent<eng::Button>();
    EXPECT_TRUE(bomb->buyBtn->activeSelf());
    EXPECT_FALSE(bomb->textImage->activeSelf());
    // The first press only buys: 150 coins less the price of 100 leaves 50, and the booster stays
    // unarmed. Arming takes a second press.
    button->onClick.Invoke();
    EXPECT_EQ(user().coin, 50);
    EXPECT_EQ(user().propBomb, 1);
    EXPECT_FALSE(gm->isUseItem);
    EXPECT_FALSE(bomb->buyBtn->activeSelf());
    EXPECT_TRUE(bomb->textImage->activeSelf());
    EXPECT_EQ(bomb->txtNum->text, "1");
    EXPECT_EQ(hud->count2->GetComponentInChildren<eng::Text>(true)->text, "50");
    EXPECT_EQ(UserData::LoadData().coin, 50);  // the purchase is written at once
    button->onClick.Invoke();
    EXPECT_TRUE(gm->isUseItem);
    EXPECT_TRUE(bm->propDescriptionPanel->isShown());
    EXPECT_EQ(bm->propDescriptionPanel->propImage->sprite, "booster_bomb");
    // Closing the card cancels the booster, so the player is not left with one armed and no card
    // to explain it.
    bm->propDescriptionPanel->closeBtn->onClick.Invoke();
    EXPECT_FALSE(gm->isUseItem);
    EXPECT_FALSE(bm->propDescriptionPanel->isShown());
}

TEST_F(LevelFlowTest, BoosterTapsThatDoNothing) {
    StartLevel(32, LinkLevel(20));
    user().propBomb = 0;
    // One coin short of the price, so the press must change neither the coins nor the stock.
    user().coin = 99;
    user().propRocket = 2;
    user().propChange = 2;
    hud->ButtonEvent();
    // Invokes the handler directly, without a touch, so what stops a press here is the state
    // checks behind the button.
    auto tap = [&](int i) { hud->propItems()[static_cast<size_t>(i)]->GetComponent<eng::Button>()->onClick.Invoke(); };
    tap(0);
    EXPECT_EQ(user().coin, 99);
    EXPECT_EQ(user().propBomb, 0);
    tap(1);
    ASSERT_TRUE(gm->isUseItem);
    tap(2);  // another booster is armed
    EXPECT_EQ(gm->propType, Prop_Type::Rocket);
    // The rocket is disarmed first, so the finished game is the only reason left for the last
    // press to do nothing.
    gm->isUseItem = false;
    gm->isGameOver = true;
    tap(2);
    EXPECT_FALSE(gm->isUseItem);
}

TEST_F(LevelFlowTest, SpentBoosterShowsTheBuyBadgeAgain) {
    StartLevel(12, LinkLevel(20));
    user().propBomb = 1;
    hud->ButtonEvent();
    // The arguments are the booster's index and its new count. The label is set from the count
    // passed in, while the profile still holds one bomb.
    hud->UpdatePropsText(0, 0);
    EXPECT_TRUE(hud->propItems()[0]->buyBtn->activeSelf());
    EXPECT_FALSE(hud->propItems()[0]->textImage->activeSelf());
    // There are three boosters, so index 7 is out of range. The call has no expectation after it:
    // it only has to return without touching an item.
    hud->UpdatePropsText(7, 0);  // no such booster
}

TEST_F(LevelFlowTest, LongChainsAndSquaresBuzzEveryThirdOfASecond) {
    StartLevel(2, LinkLevel(20));
    auto taps = [] { return hapticsdk::HapticsPlugin::tapCount(); };
    // Eight balls are too few to start the buzz and ten are enough. Once on, it holds when the
    // chain shrinks to five and stops only at zero, so the start and stop limits differ.
    hud->UpdateJinDu(8, EColor_Type::Red, false);
    StepSeconds(1);
    EXPECT_EQ(taps(), 0);
    hud->UpdateJinDu(10, EColor_Type::Red, false);
    hud->UpdateJinDu(5, EColor_Type::Red, false);  // shortened but not emptied: still on
    StepSeconds(1);
    // At one tap every third of a second, a second holds three taps, or four when one falls on the
    // edge of the interval.
    EXPECT_GE(taps(), 3);
    EXPECT_LE(taps(), 4);
    hud->UpdateJinDu(0, EColor_Type::Red, false);
    // The count is taken after the chain is emptied, so any later tap would show that the buzz
    // went on.
    int before = taps();
    StepSeconds(1);
    EXPECT_EQ(taps(), before);
    hud->UpdateJinDu(3, EColor_Type::Red, true);  // a square buzzes whatever its length
    // Three balls are far below the limit for a chain, so only the square flag can have switched
    // it on.
    EXPECT_TRUE(hud->isBuzzOn);
}

TEST_F(LevelFlowTest, PraisePopsOnTheLabel) {
    StartLevel(2, LinkLevel(20));
    hud->ShowText("Supreb!");
    // Checked soon after the call, while the label is still opaque. By the time 1.2 more seconds
    // have passed it has faded out.
    Step(2);
    EXPECT_EQ(hud->text->text, "Supreb!");
    EXPECT_GT(hud->text->color.a, 0.9f);
    StepSeconds(1.2);
    EXPECT_LT(hud->text->color.a, 0.05f);
}

}  // namespace
