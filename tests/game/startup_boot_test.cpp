/*
 * Runs the start-up scene in simulated time and checks when the game moves on to "Main". One group
 * uses the loading bar, with its optional splash and consent panel; the other uses the simpler
 * GameInit with an accept button. Settings and stored answers are put in place before the boot
 * scene is loaded, then the host steps time to just before and just after each expected change.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "startup/game_init.h"
#include "startup/privacy_panel.h"
#include "startup_fixture.h"

namespace startuptest {
namespace {

class BootTest : public StartupTest {
protected:
    // "boot" at 0 with the loading screen, "Main" at 1.
    void RegisterScenes() {
        // The builder runs at load time, not here, so progress stays null until Boot has loaded
        // the scene.
        engine.RegisterScene("boot", [this](eng::Scene&) { BuildLoadingScreen(); });
        RegisterCountingScene("Main", &homeBuilds);
    }
    void Boot() {
        RegisterScenes();
        engine.LoadFirstScene(0);
    }
    int homeBuilds = 0;
};

TEST_F(BootTest, BarIsHalfFullAfterHalfTheTimeAndHomeOpensOnlyWhenItIsFull) {
    // Sets the length of the bar in seconds, which the times below depend on: 2.5 of 5 is 50 %,
    // 4.9 is still short of full, and 5.1 is past it.
    setting().appOpenAdsProtectionCd = 5;
    Boot();
    host.StepSeconds(2.5);
    EXPECT_EQ(progress->num->text, "Loading 50%");
    EXPECT_NEAR(progress->fill->fillAmount(), 0.5f, 0.01f);
    // The home load finished long ago; it waits at 90 % for the bar.
    host.StepSeconds(2.4);
    EXPECT_EQ(sceneName(), "boot");
    // The count shows that the waiting scene has not even been built, not merely that it is
    // hidden.
    EXPECT_EQ(homeBuilds, 0);
    host.StepSeconds(0.2);
    EXPECT_EQ(sceneName(), "Main");
    EXPECT_EQ(homeBuilds, 1);
}

TEST_F(BootTest, WithoutThePreinstalledSettingThereIsNoSplashAndNoConsent) {
    Boot();
    host.StepSeconds(1);
    EXPECT_FALSE(progress->splashScreen->activeSelf());
    EXPECT_FALSE(progress->privacy->activeSelf());
    EXPECT_GT(progress->fill->fillAmount(), 0.15f);
}

struct ConsentCase {
    const char* button;
    int stored;
};

// BootTest already derives from the gtest base class, so only the parameter interface is added;
// TestWithParam would bring in that base a second time.
class ConsentTest : public BootTest, public ::testing::WithParamInterface<ConsentCase> {};

TEST_P(ConsentTest, PanelFreezesTheBarUntilAnsweredThenTheGameGoesOn) {
    setting().preinstalled = true;
    Boot();
    host.StepSeconds(1);
    EXPECT_TRUE(progress->splashScreen->activeSelf());
    host.StepSeconds(1.2);
    EXPECT_FALSE(progress->splashScreen->activeSelf());
    ASSERT_TRUE(progress->privacy->activeSelf());
    // Time is stopped while the question is open, which is what holds the bar.
    EXPECT_EQ(eng::Time::timeScale(), 0);

    host.StepSeconds(20);
    // Exactly zero: the bar did not advance during the splash either, so its whole run still lies
    // ahead after the answer.
    EXPECT_EQ(progress->fill->fillAmount(), 0);
    EXPECT_EQ(sceneName(), "boot");
    EXPECT_FALSE(progress->gameStart[0]->activeSelf());

    // Converted to std::string because comparing two char pointers would compare addresses.
    eng::Button* answer = std::string(GetParam().button) == "Accept" ? progress->accept.get() : progress->noThanks.get();
    Tap(answer->gameObject->rectTransform());
    EXPECT_EQ(eng::Prefs::GetInt("Consent"), GetParam().stored);
    eng::Prefs::Reset();  // the answer was saved, not just kept in memory
    EXPECT_EQ(eng::Prefs::GetInt("Consent"), GetParam().stored);
    EXPECT_FALSE(progress->privacy->activeSelf());
    EXPECT_TRUE(progress->gameStart[0]->activeSelf());
    host.StepSeconds(5.1);
    EXPECT_EQ(sceneName(), "Main");
}

// The button's name also becomes the suffix of the test name, so it may hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Answers, ConsentTest,
                         ::testing::Values(ConsentCase{"Accept", 1}, ConsentCase{"NoThanks", 2}),
                         [](const auto& info) { return std::string(info.param.button); });

TEST_F(BootTest, AnAnsweredConsentIsNotAskedAgain) {
    setting().preinstalled = true;
    // 2 is the refusal, so this shows that a "no" is remembered as an answer just like a "yes".
    eng::Prefs::SetInt("Consent", 2);
    Boot();
    host.StepSeconds(2.2);
    EXPECT_FALSE(progress->privacy->activeSelf());
    EXPECT_TRUE(progress->gameStart[0]->activeSelf());
    EXPECT_EQ(eng::Time::timeScale(), 1);
    host.StepSeconds(5.1);
    EXPECT_EQ(sceneName(), "Main");
}

class GameInitTest : public BootTest {
protected:
    // The simpler boot: a GameInit and its privacy panel with an accept button.
    void BootWithGameInit() {
        // Takes the place of RegisterScenes, which must not be called as well, since both register
        // "boot" and "Main".
        engine.RegisterScene("boot", [this](eng::Scene&) {
            eng::RectTransform* canvas = UiKit::Canvas("Canvas", nullptr, 0);
            init = canvas->gameObject->AddComponent<GameInit>();
            eng::RectTransform* panelRt = UiKit::Stretch("Privacy", canvas);
            panel = panelRt->gameObject->AddComponent<PrivacyPanel>();
            panel->btnAccept = UiKit::CaptionButton("Accept", panelRt, {0, 0}, {400, 120}, "btn_green", "Accept", {.fontSize = 62});
            panel->gameInit = init.get();
        });
        RegisterCountingScene("Main", &homeBuilds);
        engine.LoadFirstScene(0);
    }
    eng::Ref<GameInit> init;
    eng::Ref<PrivacyPanel> panel;
};

TEST_F(GameInitTest, AcceptingLoadsHomeAfterTheHoldAndIsRemembered) {
    BootWithGameInit();
    // Twice as long as the hold, to show that the panel waits for the tap without a timeout.
    host.StepSeconds(20);
    EXPECT_EQ(sceneName(), "boot");
    Tap(panel->btnAccept->gameObject->rectTransform());
    EXPECT_EQ(eng::Prefs::GetInt("Accept"), 1);
    EXPECT_FALSE(panel->gameObject->activeSelf());
    // The hold counts from the tap: 9.8 s later the boot scene is still there, and at 10.1 s it
    // has gone.
    host.StepSeconds(9.8);
    EXPECT_EQ(sceneName(), "boot");
    host.StepSeconds(0.3);
    EXPECT_EQ(sceneName(), "Main");
}

TEST_F(GameInitTest, AfterAcceptingThePanelStaysHiddenAndLoadNextCutsTheHoldShort) {
    eng::Prefs::SetInt("Accept", 1);
    BootWithGameInit();
    host.StepFrames(1);
    EXPECT_FALSE(panel->gameObject->activeSelf());
    host.StepSeconds(1);
    EXPECT_EQ(sceneName(), "boot");
    init->LoadNext();
    // Three frames are far less than what remains of the hold, so the change must come from
    // LoadNext.
    host.StepFrames(3);
    EXPECT_EQ(sceneName(), "Main");
    EXPECT_EQ(homeBuilds, 1);
}

}  // namespace
}  // namespace startuptest
