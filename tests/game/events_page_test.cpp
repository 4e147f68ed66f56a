// The events page in the real home scene: rows, bar and clock; the chests that open at 4, 8 and 12
// finished tasks and pay once; the previews of closed chests; the tab's notice after a win that
// finishes a task, and what entering the page reveals.
#include <gtest/gtest.h>

#include <string>

#include "ads/base_ads_manager.h"
#include "features/events/events_panel.h"
#include "features/tasks/task_collect_panel.h"
#include "features/tasks/task_item.h"
#include "features/tasks/task_manager.h"
#include "home/main_ui.h"
#include "home/static_ui.h"
#include "home_fixture.h"
#include "level/game_manager.h"
#include "level/level_launcher.h"
#include "level_ui/battle_main.h"
#include "level_ui/win_panel.h"

namespace {

using startuptest::HomeFixture;

// Rewarded ads that hold the reward until the test hands it over.
class HeldAds : public BaseAdsManager {
public:
    int requests = 0;
    // Only counts the request and leaves rewardCallback alone, so a test can look at the state
    // between the click and the reward and then call it itself.
    void PlayerRewardAds() override { ++requests; }
};

class EventsPageTest : public HomeFixture {
protected:
    // A fixed moment, so the time left in the week is the same on each run. It is static, which
    // lets the provider below read it without a capture.
    static inline const eng::DateTime kNow{2025, 3, 3, 9, 0, 0, 0, eng::DateTimeKind::Local};
    EventsPageTest() {
        eng::DateTime::SetNowProvider([] { return kNow; });
    }

    // A saved week: the first `finished` tasks done (already seen), task 6 ("Win 10") at `wins`.
    void SeedWeek(int finished, int wins = 0) {
        TaskManager* tasks = TaskManager::Instance();
        for (int i = 0; i < finished; ++i) {
            GameTask& t = tasks->events[static_cast<size_t>(i)];
            t.nowNum = t.needNum;
            t.isComplete = true;
            t.isFirstEnter = false;
        }
        // Tasks are indexed from 0, so 5 is task 6. With `finished` above 5 this would add to a
        // task that is already done.
        if (wins > 0) tasks->AddProgress(5, wins);
        ASSERT_TRUE(tasks->WriteData());
        // Drops the instance so that the next Instance() call starts from what was just written,
        // as after a restart. Pointers and references to the old tasks are invalid from here on.
        TaskManager::Reset();
    }
    // Both accessors go through main, which is null until a test has stored the result of
    // OpenHomeAt.
    EventsPanel& page() { return *main->eventsPanel; }
    TaskCollectPanel& collect() { return *main->taskCollectPanel; }
    void TapTab(int i) {
        Tap(main->staticUI->toggles[static_cast<size_t>(i)]->gameObject->rectTransform());
        host.StepSeconds(1);
    }
    void TapChest(int k) {
        // Chests are numbered from 1 as in the rewards, while the page's arrays start at 0; hence
        // the k - 1.
        Tap(page().btnRewards[static_cast<size_t>(k - 1)]->gameObject->rectTransform());
        host.StepSeconds(0.6);
    }
    // Looks the manager up on each call, so it stays valid after TaskManager::Reset(), unlike a
    // stored reference.
    GameTask& Task(int i) { return TaskManager::Instance()->events[static_cast<size_t>(i)]; }
    bool NoticeShowing() { return main->staticUI->questNotice->gameObject->activeSelf(); }

    Main* main = nullptr;
};

TEST_F(EventsPageTest, ThePageShowsEachTasksCountTheBarOfFinishedTasksAndTheTimeLeft) {
    SeedWeek(3);
    main = OpenHomeAt(6);
    TaskManager* tasks = TaskManager::Instance();
    tasks->AddProgress(11, 2);  // two of the most rockets
    // Progress was added behind the open page, so the rows have to be built again before their
    // texts and bars are read.
    page().InitTask();
    ASSERT_EQ(page().taskList.size(), 12u);
    TaskItem& rockets = *page().taskList[11];
    // Were 2 enough to finish the task, its row would count as done and the ad button check below
    // would fail for the wrong reason.
    ASSERT_GT(Task(11).needNum, 2);
    EXPECT_EQ(rockets.txtProcess->text, "2/" + std::to_string(Task(11).needNum));
    EXPECT_FLOAT_EQ(rockets.imageProcess->fillAmount(), 2.f / static_cast<float>(Task(11).needNum));
    EXPECT_TRUE(rockets.btnAds->gameObject->activeSelf());
    TaskItem& done = *page().taskList[0];
    EXPECT_EQ(done.txtProcess->text, std::to_string(Task(0).needNum) + "/" + std::to_string(Task(0).needNum));
    EXPECT_FALSE(done.btnAds->gameObject->activeSelf());
    EXPECT_TRUE(done.imagedui->gameObject->activeSelf());
    EXPECT_FLOAT_EQ(page().taskProcess->fillAmount(), 3.f / 12.f) << "not integer division";
    // The time text is read after two frames, so the page has had a chance to update it.
    host.StepFrames(2);
    EXPECT_EQ(page().txtTime->text, "7d 00h") << "a week begun now";
    EXPECT_EQ(EventsPanel::TimeText(3, 4), "3d 04h");
    EXPECT_NEAR(EventsPanel::ListHeight({1080, 1920}), 945.67f, 0.01f);
    EXPECT_NEAR(page().taskScroll->sizeDelta.y, 945.67f, 0.01f);
}

// The amounts matter only where the chest opens, since the test returns before using them
// otherwise. The cases come in pairs on both sides of each threshold: 3 and 4, 7 and 8, 11 and 12
// finished tasks.
struct ChestCase {
    int finished;
    int chest;
    bool opens;
    int coins, bombs, rockets;
};

class EventsChestTest : public EventsPageTest, public ::testing::WithParamInterface<ChestCase> {};

TEST_P(EventsChestTest, AnOpenChestPaysItsRewardOnceAndAClosedOneOnlyShowsIt) {
    const ChestCase& c = GetParam();
    SeedWeek(c.finished);
    main = OpenHomeAt(6);
    TapTab(StaticUI::EVENTS_TAB);
    UserData& user = *Global::Config::userdata;
    // Kept from before the tap, so the checks below measure the gain and don't depend on what the
    // profile started with.
    const int coin = user.coin, bomb = user.propBomb, rocket = user.propRocket;
    eng::RectTransform* shine = page().shineCircles[static_cast<size_t>(c.chest - 1)].get();
    EXPECT_EQ(shine->gameObject->activeSelf(), c.opens) << "an open chest shines";
    TapChest(c.chest);
    EXPECT_EQ(collect().isShown(), c.opens);
    EXPECT_EQ(page().isRewardOpen, !c.opens) << "a closed chest shows its preview instead";
    if (!c.opens) return;
    EXPECT_EQ(collect().txtCoin->text, std::to_string(c.coins));
    EXPECT_EQ(collect().bombTrans->gameObject->activeSelf(), c.bombs > 0);
    Tap(collect().btnCollect->gameObject->rectTransform());
    host.StepSeconds(2.5);  // the coins fly to the counter
    EXPECT_FALSE(collect().isShown());
    EXPECT_EQ(user.coin, coin + c.coins);
    EXPECT_EQ(user.propBomb, bomb + c.bombs);
    EXPECT_EQ(user.propRocket, rocket + c.rockets);
    EXPECT_EQ(main->staticUI->coinCountText->text, std::to_string(user.coin));
    // Loaded afresh from the saved file: the flag in memory alone would not stop a second payout
    // after a restart.
    UserData saved = UserData::LoadData();
    EXPECT_TRUE(TaskCollectPanel::TakenFlag(saved, c.chest)) << "written";
    EXPECT_FALSE(shine->gameObject->activeSelf());
    EXPECT_EQ(page().btnImages[static_cast<size_t>(c.chest - 1)]->sprite, "chest_open");
    // The second tap must neither open the panel nor fall back to the preview that a closed chest
    // shows.
    TapChest(c.chest);  // taken: nothing
    EXPECT_FALSE(collect().isShown());
    EXPECT_FALSE(page().isRewardOpen);
    EXPECT_EQ(user.coin, coin + c.coins);
}

INSTANTIATE_TEST_SUITE_P(Cases, EventsChestTest,
                         ::testing::Values(ChestCase{3, 1, false, 0, 0, 0}, ChestCase{4, 1, true, 100, 0, 0},
                                           ChestCase{7, 2, false, 0, 0, 0}, ChestCase{8, 2, true, 100, 1, 1},
                                           ChestCase{11, 3, false, 0, 0, 0},
                                           ChestCase{12, 3, true, 300, 3, 3}));

TEST_F(EventsPageTest, APreviewBlocksTheChestsUntilTheNextTapOnThePageAndTheBackKeyCollects) {
    SeedWeek(5);
    main = OpenHomeAt(6);
    TapTab(StaticUI::EVENTS_TAB);
    // Five finished tasks open chest 1, which needs 4, but not chest 2, which needs 8, so this tap
    // gives the preview.
    TapChest(2);
    ASSERT_TRUE(page().isRewardOpen);
    EXPECT_TRUE(page().rewardTrans[1]->gameObject->activeSelf());
    TapChest(1);  // open, but the tap lands on the page and only closes the preview
    EXPECT_FALSE(collect().isShown());
    EXPECT_FALSE(page().isRewardOpen);
    EXPECT_FALSE(page().rewardTrans[1]->gameObject->activeSelf());
    // The same tap as before, now with no preview in the way, so this time it reaches the chest.
    TapChest(1);
    ASSERT_TRUE(collect().isShown());
    host.KeyPress(eng::KeyCode::Escape);
    host.StepSeconds(0.5);
    EXPECT_FALSE(collect().isShown());
    EXPECT_TRUE(Global::Config::userdata->isGetTask1Reward);
}

TEST_F(EventsPageTest, AChestPanelLeftOpenAcrossTheWeeksEndPaysNothing) {
    SeedWeek(4);
    main = OpenHomeAt(6);
    TapTab(StaticUI::EVENTS_TAB);
    TapChest(1);
    ASSERT_TRUE(collect().isShown());
    const int coin = Global::Config::userdata->coin;
    // Starts the tasks over while the panel is still up, so the four finished tasks that opened
    // the chest no longer count when the button is tapped.
    TaskManager::Instance()->InitTask();
    Tap(collect().btnCollect->gameObject->rectTransform());
    host.StepSeconds(1);
    EXPECT_FALSE(collect().isShown());
    EXPECT_EQ(Global::Config::userdata->coin, coin);
    // The flag must stay unset as well, or the new week's chest would count as already taken.
    EXPECT_FALSE(Global::Config::userdata->isGetTask1Reward);
}

TEST_F(EventsPageTest, AWinThatFinishesATaskLightsTheNoticeAndThePageRevealsOnlyFinishedTasks) {
    SeedWeek(0, 2);  // "Win 3 levels" at 2
    main = OpenHomeAt(6);
    EXPECT_FALSE(NoticeShowing());
    ASSERT_TRUE(LevelLauncher::StartLevel());
    host.StepSeconds(3);
    GameManager::Instance()->DelaySuccess();
    host.StepSeconds(3);
    Global::Object::battleMain->winPanel->nextBtn->onClick.Invoke();
    host.StepSeconds(1.5);
    // The way through the level and back builds a new home scene, so the pointer from before the
    // level must be replaced before the helpers use it.
    main = Global::Object::main.get();
    ASSERT_TRUE(main && main->staticUI);
    EXPECT_TRUE(NoticeShowing());
    EXPECT_TRUE(Task(5).isComplete);

    TapTab(StaticUI::EVENTS_TAB);
    EXPECT_FALSE(NoticeShowing());
    EXPECT_TRUE(page().taskList[5]->imagedui->gameObject->activeSelf());
    // Forces the next lookup to read the file, so the two checks below are about what was saved,
    // not what the page holds in memory.
    TaskManager::Reset();
    EXPECT_FALSE(Task(5).isFirstEnter) << "revealed and written";
    EXPECT_TRUE(Task(6).isFirstEnter) << "an unfinished task keeps its news for later";
}

TEST_F(EventsPageTest, ATaskFinishedByAnAdShowsAtOnceAndSurvivesARestart) {
    SeedWeek(3);
    main = OpenHomeAt(6);
    auto* ads = eng::GameObject::Create("Ads")->AddComponent<HeldAds>();
    // Must be in place before the button is clicked, so that the request reaches this object.
    BaseAdsManager::INSTANCE = ads;
    TapTab(StaticUI::EVENTS_TAB);
    TaskItem& row = *page().taskList[11];
    row.btnAds->onClick.Invoke();
    ASSERT_EQ(ads->requests, 1);
    EXPECT_EQ(BaseAdsManager::rewardType, BaseAdsManager::RewardType::GetTask);
    // Plays the part of a finished ad. Three seeded tasks plus this one make 4 of 12, which fills
    // a third of the bar and reaches chest 1's threshold.
    ads->rewardCallback();
    host.StepFrames(2);
    EXPECT_FALSE(row.btnAds->gameObject->activeSelf());
    EXPECT_TRUE(row.imagedui->gameObject->activeSelf());
    EXPECT_FLOAT_EQ(page().taskProcess->fillAmount(), 4.f / 12.f);
    EXPECT_TRUE(page().shineCircles[0]->gameObject->activeSelf()) << "the fourth task opens chest 1 at once";
    // The player is looking at the page as the task finishes, so it counts as seen and the tab has
    // no news to announce.
    EXPECT_FALSE(NoticeShowing());
    TaskManager::Reset();
    EXPECT_TRUE(Task(11).isComplete);
    EXPECT_EQ(TaskManager::Instance()->process, 4);
}

TEST_F(EventsPageTest, BelowLevelFiveTheTabStaysShutAndRevealsNothing) {
    SeedWeek(0);
    GameTask& t = Task(0);
    t.nowNum = t.needNum;
    // Unlike SeedWeek, which marks its tasks as seen, this completes the task by the manager's own
    // check and leaves its news flag set. It is then written and reset, so the home scene loads it
    // from disk.
    TaskManager::Instance()->UpdateTaskComplete();
    TaskManager::Instance()->WriteData();
    TaskManager::Reset();
    main = OpenHomeAt(4);
    EXPECT_TRUE(NoticeShowing());
    TapTab(StaticUI::EVENTS_TAB);
    // The tap is ignored below the required level, so the page stays at home, and both the notice
    // and the unseen flag have to survive it.
    EXPECT_EQ(main->mainUI->curIndex, MainUI::HOME_PAGE);
    EXPECT_TRUE(NoticeShowing());
    EXPECT_TRUE(Task(0).isFirstEnter);
}

}  // namespace
