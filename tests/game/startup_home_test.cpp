/*
 * Starts the game with its real scenes and checks what the home shows and where it leads. A test
 * first writes a profile or preferences, then loads "Main" directly or goes through the boot
 * scene, and steps time until scene changes have finished. The profile is read from disk at start
 * but changed in memory afterwards, so the order of saving and opening matters.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/file_util.h"
#include "home/home_panel.h"
#include "home/lack_lives_panel.h"
#include "home/main.h"
#include "home/static_ui.h"
#include "profile/user_data.h"
#include "level/level_manager.h"
#include "scenes/boot_scene.h"
#include "scenes/game_templates.h"
#include "scenes/level_scene.h"
#include "sdk/ads/mediation_sdk.h"
#include "startup/loading_panel.h"
#include "startup_fixture.h"

namespace startuptest {
namespace {

class HomeTest : public StartupTest {
protected:
    HomeTest() {
        RegisterGameTemplates();
        // Boot and home take positions 0 and 1, which the tests load by number, so the level scene
        // is registered after them.
        RegisterBootAndMainScenes();
        engine.RegisterScene(LevelScene::kName, LevelScene::Build);
    }
    // The ad SDK object is shared by the whole process, so options set by one test would carry
    // over into the next.
    ~HomeTest() override { adsdk::MediationSdk::Get().options = {}; }
    void SaveProfile(int curLevel, int live) {
        UserData user;
        user.curLevel = curLevel;
        user.live = live;
        // A failed assertion here leaves only this helper; the calling test goes on, with the
        // failure recorded.
        ASSERT_TRUE(user.WriteData());
    }
    // Enters at the home without the loading bar. Call it after SaveProfile, or the saved values
    // come too late.
    void OpenHome() {
        engine.LoadFirstScene(1);
        host.StepFrames(2);
    }
};

struct FirstStartCase {
    int curLevel;
    int isFirstEnter;
    const char* sceneAfter;
};

class FirstStartTest : public HomeTest, public ::testing::WithParamInterface<FirstStartCase> {};

TEST_P(FirstStartTest, OnlyANewPlayerGoesStraightIntoLevelOne) {
    // For level 1 no file is written, so that case starts without any profile, as a new player
    // does.
    if (GetParam().curLevel != 1) SaveProfile(GetParam().curLevel, 5);
    if (GetParam().isFirstEnter) eng::Prefs::SetInt("isFirstEnter", 1);
    OpenHome();
    host.StepSeconds(1.5);
    EXPECT_EQ(sceneName(), GetParam().sceneAfter);
    // The key reads 1 once the first entry is over. Level 1 with no key ends at 1, a key already
    // set stays 1, and level 2 with no key leaves it at 0.
    EXPECT_EQ(eng::Prefs::GetInt("isFirstEnter"), GetParam().isFirstEnter || GetParam().curLevel == 1);
    ASSERT_TRUE(Global::Config::userdata);
    EXPECT_EQ(Global::Config::userdata->curLevel, GetParam().curLevel);
}

INSTANTIATE_TEST_SUITE_P(Rule, FirstStartTest,
                         ::testing::Values(FirstStartCase{1, 0, "SampleScene"}, FirstStartCase{1, 1, "Main"},
                                           FirstStartCase{2, 0, "Main"}));

TEST_F(HomeTest, TheFirstStartWritesTheProfileAndLoadsLevelOne) {
    OpenHome();
    host.StepSeconds(1.5);
    // No profile was saved beforehand, so this file can only come from the start itself.
    EXPECT_TRUE(eng::FileUtil::ReadAll(UserData::SavePath()).has_value());
    EXPECT_EQ(LevelManager::Instance()->currentlevelData.levelDiff,
              LevelManager::ReadLevel(1).levelDiff);
}

TEST_F(HomeTest, TheHomeShowsTheProfileAndPlayNeedsALife) {
    eng::Prefs::SetInt("isFirstEnter", 1);
    SaveProfile(7, 0);
    OpenHome();
    Main* main = Global::Object::main.get();
    ASSERT_TRUE(main && main->homePanel && main->staticUI);
    HomePanel* home = main->homePanel.get();
    EXPECT_EQ(home->curLevelTextl->text, "Level 7");
    EXPECT_EQ(main->staticUI->liveCountText->text, "0");
    // SaveProfile sets only level and lives, so the 1000 coins are the default of a new UserData.
    EXPECT_EQ(main->staticUI->coinCountText->text, "1000");
    Tap(home->enterLevelBtn->gameObject->rectTransform());
    // The same wait is enough for the level to open further down, so still being in "Main" means
    // that play was refused, not that a load is pending.
    host.StepSeconds(1.5);
    EXPECT_EQ(sceneName(), "Main");
    ASSERT_TRUE(main->lackLivesPanel);
    EXPECT_TRUE(main->lackLivesPanel->isShown());
    main->lackLivesPanel->Hide();

    // Changed in memory after the home was built: play checks the lives at the moment of the tap.
    Global::Config::userdata->live = 1;
    Tap(home->enterLevelBtn->gameObject->rectTransform());
    host.StepSeconds(1.5);
    EXPECT_EQ(sceneName(), "SampleScene");
    EXPECT_EQ(LevelManager::Instance()->currentlevelData.levelDiff, LevelManager::ReadLevel(7).levelDiff);
    ASSERT_TRUE(LevelScene::Instance());
    EXPECT_TRUE(LevelScene::Instance()->eliminate->activeSelf());  // level 7 is a link-mode level
}

TEST_F(HomeTest, TheRealBootReachesTheHomeAfterTheBarAndKeepsItsRunObjects) {
    adsdk::MediationSdk::Get().options.SetFailRate(1);  // no start-up ad over the bar
    // Without this key and with no saved profile, the home would jump straight into level one.
    eng::Prefs::SetInt("isFirstEnter", 1);
    engine.LoadFirstScene(0);
    // 4.8 s and then 5.2 s in total lie on either side of the moment the bar is full.
    host.StepSeconds(4.8);
    EXPECT_EQ(sceneName(), "boot");
    host.StepSeconds(0.4);
    EXPECT_EQ(sceneName(), "Main");
    ASSERT_TRUE(Global::Object::main && Global::Object::main->homePanel);
    EXPECT_EQ(Global::Object::main->homePanel->curLevelTextl->text, "Level 1");
    EXPECT_FALSE(LoadingPanel::IsShowing());
    std::vector<std::string> kept;
    for (eng::GameObject* root : engine.RootObjects(&engine.persistentScene())) kept.push_back(root->name);
    // Only these names are required; other objects may be kept too.
    for (const char* name : {"ScenesMgr", "AdsManager", "Banner", "Music", "TamrGAManager"})
        EXPECT_NE(std::find(kept.begin(), kept.end(), name), kept.end()) << name;
}

}  // namespace
}  // namespace startuptest
