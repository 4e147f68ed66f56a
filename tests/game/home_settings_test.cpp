// The home's settings panel and quit question: switches written as they change, what the back
// key presses on each, and the way out of the game.
#include "engine/audio/audio_system.h"
#include "features/settings/quit_game_panel_out.h"
#include "features/settings/setting_panel_out.h"
#include "features/settings/settings_builder.h"
#include "home/main.h"
#include "level_flow_fixture.h"
#include "level_ui/setting_panel_item.h"
#include "runtime/haptics.h"
#include "runtime/music_mgr.h"
#include "ui/ui_kit.h"

namespace {

class HomeSettingsTest : public flowtest::LevelFlowTest {
protected:
    // Music, the canvas, the inactive Main and the panels are created before the first frame step,
    // so the step meets a complete home. The profile is written first as well, so the tests that
    // read it back start from a stored record.
    HomeSettingsTest() {
        eng::GameObject::Create("Music")->AddComponent<MusicMgr>();
        eng::RectTransform* canvas = UiKit::Canvas("Canvas", nullptr, 0);
        eng::GameObject* holder = eng::GameObject::Create("Main");
        holder->SetActive(false);  // the registry only, without the home's start
        home = holder->AddComponent<Main>();
        SettingsBuilder::Build(canvas, *home);
        user().WriteData();
        Step(1);
    }
    // The haptics switch is static and outlives the fixture. Turning it on here keeps a test that
    // stops halfway, with the switch off, from silencing later ones.
    ~HomeSettingsTest() override { Haptics::SetOn(true); }

    SettingPanel_Out& settings() { return *home->settingPanelOut; }
    QuitGamePanel_Out& quit() { return *home->quitGamePanelOut; }
    SettingPanelItem& item(int i) { return *settings().itemList[static_cast<size_t>(i)]; }
    static void Click(eng::Button* b) { b->onClick.Invoke(); }
    // The back key presses the topmost panel's back button.
    static void Back(Panel& p) { Click(p.backButton.get()); }
    // A "Click" and a haptic tap came with the last press.
    void ExpectPressFeedback(int tapsBefore) {
        auto& played = engine.System<eng::AudioSystem>().played();
        ASSERT_FALSE(played.empty());
        EXPECT_EQ(played.back().clip, "Click");
        // The tap count only has meaning as a difference, so callers read it just before the press
        // and exactly one more is expected.
        EXPECT_EQ(hapticsdk::HapticsPlugin::tapCount(), tapsBefore + 1);
    }

    eng::Ref<Main> home;
};

TEST_F(HomeSettingsTest, EachSwitchIsWrittenAsItChangesAndReopeningShowsIt) {
    // The order must match itemList, because the loop uses the same index for the row and for the
    // profile flag. The member pointer lets one loop body check all three flags.
    const struct {
        const char* what;
        bool UserData::*flag;
    } switches[] = {
        {"music", &UserData::isMusicOn}, {"sound", &UserData::isSoundsOn}, {"haptic", &UserData::isHapticOn}};
    ASSERT_EQ(settings().itemList.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(switches[i].what);
        settings().Show();
        // A visible selectBtn means the switch is on, so each pass relies on the fresh profile
        // starting with that flag set.
        ASSERT_TRUE(item(i).selectBtn->gameObject->activeSelf());
        Click(item(i).selectBtn.get());
        // LoadData reads the stored profile, so a change made only in memory would fail here.
        EXPECT_FALSE(UserData::LoadData().*switches[i].flag) << "written before the panel closes";
        Back(settings());
        EXPECT_FALSE(settings().isShown());
        settings().Show();
        EXPECT_TRUE(item(i).unSelectBtn->gameObject->activeSelf());
        EXPECT_FALSE(item(i).selectBtn->gameObject->activeSelf());
        Click(item(i).unSelectBtn.get());
        EXPECT_TRUE(UserData::LoadData().*switches[i].flag);
        Back(settings());
    }
}

TEST_F(HomeSettingsTest, CloseGivesFeedbackAndHides) {
    settings().Show();
    // Both names lead to one button, so the press below covers the back key too.
    EXPECT_EQ(settings().backButton.get(), settings().closeBtn.get());
    int taps = hapticsdk::HapticsPlugin::tapCount();
    Click(settings().closeBtn.get());
    ExpectPressFeedback(taps);
    EXPECT_FALSE(settings().isShown());
}

TEST_F(HomeSettingsTest, NoAndCloseKeepPlayingAndSaveTheProfile) {
    EXPECT_EQ(quit().backButton.get(), quit().noBtn.get());
    int coins = 1000;
    for (eng::Button* b : {quit().noBtn.get(), quit().closeBtn.get()}) {
        SCOPED_TRACE(coins);
        quit().Show();
        // The coins differ on each pass, 1001 and then 1002, so the save made by the first button
        // cannot satisfy the check for the second.
        user().coin = ++coins;
        int taps = hapticsdk::HapticsPlugin::tapCount();
        Click(b);
        ExpectPressFeedback(taps);
        EXPECT_FALSE(quit().isShown());
        EXPECT_EQ(UserData::LoadData().coin, user().coin);
        EXPECT_FALSE(engine.quitRequested);
    }
}

TEST_F(HomeSettingsTest, YesQuitsAtOnce) {
    quit().Show();
    Click(quit().yesBtn.get());
    // No frame is stepped after the press, so the request has to be made inside the click handler
    // itself.
    EXPECT_TRUE(engine.quitRequested);
}

}  // namespace
