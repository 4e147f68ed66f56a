/*
 * Drives the whole home scene through simulated touches and keys and checks the page strip, the
 * top and bottom bars, the panels and the way into a level and back. A test opens the home with
 * OpenHomeAt, which gives the Main registry that the helper accessors read, so it has to come
 * before any of them. Input is then followed by stepped time, because slides and panels need
 * frames to settle before positions and visibility are compared. The swipe cases run as a
 * parameterised test on the same fixture. The last test goes through a scene change and has to
 * pick up the registry again.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "board/static_def.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/scroll_rect.h"
#include "features/settings/quit_game_panel_out.h"
#include "features/settings/setting_panel_out.h"
#include "home/add_lives_panel.h"
#include "home/home_panel.h"
#include "home/lack_lives_panel.h"
#include "home/main_ui.h"
#include "home/page_swipe.h"
#include "home/static_ui.h"
#include "home_fixture.h"
#include "level/game_manager.h"
#include "level/level_launcher.h"
#include "level_ui/battle_main.h"
#include "level_ui/win_panel.h"

namespace {

using startuptest::HomeFixture;

class HomeShellTest : public HomeFixture {
protected:
    MainUI& strip() { return *main->mainUI; }
    StaticUI& bars() { return *main->staticUI; }
    float stripX() { return strip().contant->anchoredPosition.x; }
    void TapTab(int i) {
        Tap(bars().toggles[static_cast<size_t>(i)]->gameObject->rectTransform());
        // A second is enough for the slide to end, so stripX can be compared with the resting
        // place of the page.
        host.StepSeconds(1);
    }
    // Not owned: it belongs to the loaded scene, so it must be set again after a scene change.
    Main* main = nullptr;
};

TEST_F(HomeShellTest, TheStripStartsOnTheHomePageWithItsCounters) {
    // The first argument is the level and the second the lives, which the counter and the level
    // label below show as 3 and 7.
    main = OpenHomeAt(7, 3);
    ASSERT_TRUE(main && main->mainUI && main->staticUI && main->homePanel);
    EXPECT_EQ(strip().curIndex, MainUI::HOME_PAGE);
    EXPECT_FLOAT_EQ(stripX(), strip().RestX(MainUI::HOME_PAGE));
    EXPECT_EQ(bars().liveCountText->text, "3");
    EXPECT_EQ(bars().coinCountText->text, "1000");
    EXPECT_EQ(main->homePanel->curLevelTextl->text, "Level 7");
    EXPECT_EQ(StaticUI::TimeText(1, 5), "01:05");
}

TEST_F(HomeShellTest, TheEventsTabIsLockedBelowLevelFive) {
    main = OpenHomeAt(4);
    TapTab(StaticUI::EVENTS_TAB);
    EXPECT_EQ(strip().curIndex, MainUI::HOME_PAGE);
    EXPECT_TRUE(bars().isTipOn);
    EXPECT_TRUE(bars().questTip->gameObject->activeSelf());
    TapTab(StaticUI::EVENTS_TAB);  // a second tap takes the tip back
    EXPECT_FALSE(bars().isTipOn);
    TapTab(MainUI::RANK_PAGE);
    EXPECT_EQ(strip().curIndex, MainUI::RANK_PAGE);
    EXPECT_FLOAT_EQ(stripX(), strip().RestX(MainUI::RANK_PAGE));
}

TEST_F(HomeShellTest, AtLevelFiveEveryTabOpensItsPage) {
    main = OpenHomeAt(5);
    // The strip starts on page 2, so that page comes last and every tap has to change the page.
    for (int i : {0, 1, 3, 4, 2}) {
        SCOPED_TRACE(i);
        TapTab(i);
        EXPECT_EQ(strip().curIndex, i);
        EXPECT_FLOAT_EQ(stripX(), strip().RestX(i));
        EXPECT_TRUE(bars().isOn[static_cast<size_t>(i)]);
    }
}

struct SwipeCase {
    int curLevel;
    int fromPage;
    float dx;  // finger movement in screen pixels (one unit each on this screen)
    // A finger moving left has a negative dx and leads to the next higher page, so -101 from page
    // 2 gives 3 and 101 gives 1.
    int toPage;
};

class HomeSwipeTest : public HomeShellTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(HomeSwipeTest, AFingerSwipeTurnsThePageOnlyPastOneHundredUnits) {
    const SwipeCase& c = GetParam();
    main = OpenHomeAt(c.curLevel);
    // The home page is already open at the start, so only the other starting pages need a tap.
    if (c.fromPage != MainUI::HOME_PAGE) TapTab(c.fromPage);
    Drag({540, 1000}, {c.dx, 0}, 12);
    host.StepSeconds(1);
    EXPECT_EQ(strip().curIndex, c.toPage);
    EXPECT_FLOAT_EQ(stripX(), strip().RestX(c.toPage));
}

// The pairs 99 and 101 sit on either side of the limit in both directions. The last two cases make
// the same long swipe from page 3: at level 4 the events page is locked and the strip stays, at
// level 5 it opens.
INSTANTIATE_TEST_SUITE_P(Cases, HomeSwipeTest,
                         ::testing::Values(SwipeCase{5, 2, -99, 2}, SwipeCase{5, 2, -101, 3}, SwipeCase{5, 2, 101, 1},
                                           SwipeCase{5, 2, 99, 2}, SwipeCase{4, 3, -400, 3},
                                           SwipeCase{5, 3, -400, 4}));

TEST_F(HomeShellTest, AMostlyVerticalDragNeverMovesTheStripAndTheListScrollsAgainAfterASwipe) {
    main = OpenHomeAt(5);
    eng::GameObject* home = strip().homePanel->gameObject;
    auto* swipe = home->GetComponent<PageSwipe>();
    ASSERT_TRUE(swipe);
    // A list of the page's own that the swipe switches off and on.
    auto* list = eng::GameObject::Create("List", home->transform(), true)->AddComponent<eng::ScrollRect>();
    swipe->scrollView = list;
    host.PointerDown({540, 900});
    host.StepFrames(1);
    // The first 300 units go straight up, which settles the gesture as vertical before any
    // sideways movement.
    for (int i = 1; i <= 10; ++i) {
        host.PointerMove({540, 900 + 30.f * static_cast<float>(i)});
        host.StepFrames(1);
    }
    // These 400 units would be well past the hundred that turn a page, so the strip stays only if
    // the first direction is kept until the finger lifts.
    for (int i = 1; i <= 10; ++i) {  // and then sideways: still the list's gesture
        host.PointerMove({540 - 40.f * static_cast<float>(i), 1200});
        host.StepFrames(1);
    }
    host.PointerUp({140, 1200});
    host.StepSeconds(1);
    EXPECT_FLOAT_EQ(stripX(), strip().RestX(MainUI::HOME_PAGE));
    EXPECT_EQ(strip().curIndex, MainUI::HOME_PAGE);
    EXPECT_TRUE(list->enabled());

    Drag({540, 900}, {-300, 0});
    host.StepSeconds(1);
    EXPECT_EQ(strip().curIndex, MainUI::RANK_PAGE);
    EXPECT_TRUE(list->enabled()) << "a swipe must not leave the page's list frozen";
}

TEST_F(HomeShellTest, TheCountersLeadToTheShopAndTheLifeCounterOnlyBelowFive) {
    main = OpenHomeAt(5, 5);
    Tap(bars().coinBtn->gameObject->rectTransform());
    host.StepSeconds(1);
    EXPECT_EQ(strip().curIndex, 0);
    // Going home first matters: the strip is already on page 0, so the brush counter check would
    // pass without any movement.
    TapTab(MainUI::HOME_PAGE);
    Tap(bars().brushBtn->gameObject->rectTransform());
    host.StepSeconds(1);
    EXPECT_EQ(strip().curIndex, 0);

    ASSERT_TRUE(main->addLivesPanel);
    Tap(bars().addLivesBtn->gameObject->rectTransform());
    host.StepSeconds(1);
    EXPECT_FALSE(main->addLivesPanel->isShown()) << "five lives: nothing to add";
    // The profile changes while the home is open, so the button has to read the lives at the press
    // and not when the page was built.
    Global::Config::userdata->live = 4;
    Tap(bars().addLivesBtn->gameObject->rectTransform());
    host.StepSeconds(1);
    EXPECT_TRUE(main->addLivesPanel->isShown());
}

TEST_F(HomeShellTest, TheBackKeyClosesTheTopPanelOrTogglesTheQuitQuestion) {
    main = OpenHomeAt(5);
    ASSERT_TRUE(main->quitGamePanelOut && main->settingPanelOut);
    host.KeyPress(eng::KeyCode::Escape);
    host.StepSeconds(0.5);
    EXPECT_TRUE(main->quitGamePanelOut->isShown());
    host.KeyPress(eng::KeyCode::Escape);
    host.StepSeconds(0.5);
    EXPECT_FALSE(main->quitGamePanelOut->isShown());

    // The settings panel is opened by its button, so the next key press has a panel to close and
    // must not bring up the quit question as well.
    Tap(bars().settingBtn->gameObject->rectTransform());
    host.StepSeconds(0.5);
    ASSERT_TRUE(main->settingPanelOut->isShown());
    host.KeyPress(eng::KeyCode::Escape);
    host.StepSeconds(0.5);
    EXPECT_FALSE(main->settingPanelOut->isShown());
    EXPECT_FALSE(main->quitGamePanelOut->isShown()) << "the key answered the open panel only";
}

TEST_F(HomeShellTest, PlayWaitsForTheAfterWinShowsAndNeedsALife) {
    // With no lives, an accepted press opens the lack of lives panel instead of a level, which
    // shows whether the press got through while the scene stays the same.
    main = OpenHomeAt(7, 0);
    HomePanel& home = *main->homePanel;
    // This flag is static and outlives the test, so it has to be true again before the end, as it
    // is below.
    StaticDef::CAN_LOAD_BTN = false;
    Tap(home.enterLevelBtn->gameObject->rectTransform());
    host.StepSeconds(0.5);
    ASSERT_TRUE(main->lackLivesPanel);
    EXPECT_FALSE(main->lackLivesPanel->isShown()) << "locked: only the click feedback";
    StaticDef::CAN_LOAD_BTN = true;
    Tap(home.enterLevelBtn->gameObject->rectTransform());
    host.StepSeconds(0.5);
    EXPECT_TRUE(main->lackLivesPanel->isShown());
    EXPECT_EQ(sceneName(), "Main");
}

TEST_F(HomeShellTest, AWinReturnsHomeWithTheBrushesCountingUp) {
    main = OpenHomeAt(3);
    Global::Config::userdata->brush = 40;
    ASSERT_TRUE(LevelLauncher::StartLevel());
    host.StepSeconds(3);
    ASSERT_EQ(sceneName(), "SampleScene");
    // Calls the win directly, so the board need not be played.
    GameManager::Instance()->DelaySuccess();
    host.StepSeconds(3);
    BattleMain* battle = Global::Object::battleMain.get();
    ASSERT_TRUE(battle && battle->winPanel && battle->winPanel->isShown());
    battle->winPanel->nextBtn->onClick.Invoke();
    host.StepSeconds(1.3);  // the loading overlay's second, then the home's first frames
    ASSERT_EQ(sceneName(), "Main");
    // The home was loaded anew, so the pointer from the start of the test is stale and the
    // accessors need the new registry.
    main = Global::Object::main.get();
    ASSERT_TRUE(main && main->staticUI);
    int brush = Global::Config::userdata->brush;
    ASSERT_GT(brush, 40);
    int shown = std::stoi(main->staticUI->brushCountText->text);
    // Caught in the middle of the count, the label lies from 40 up to but not including the new
    // total. Stepping longer than 1.3 seconds above could let the count finish and miss this.
    EXPECT_GE(shown, 40);
    EXPECT_LT(shown, brush) << "counting up from the brushes before the win";
    host.StepSeconds(2.5);  // the brush flies into the bar 2.4 s after the home shows
    EXPECT_EQ(main->staticUI->brushCountText->text, std::to_string(brush));
    EXPECT_EQ(main->homePanel->curLevelTextl->text, "Level 4");
    EXPECT_FALSE(StaticDef::LOAD_FROM_GAME);
    EXPECT_TRUE(StaticDef::CAN_LOAD_BTN);
}

}  // namespace
