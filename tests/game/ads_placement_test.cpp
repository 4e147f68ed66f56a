// Where the ads meet the screens: reward buttons live only while an ad is loaded, the level's ad
// overlay shows the forced countdown and the banner's close button, a full-screen ad takes the
// input over the loading overlay, and what the ad itself says.
#include <functional>

#include "ads_fixture.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform_utility.h"
#include "home/add_lives_panel.h"
#include "home/lack_lives_panel.h"
#include "home/lives_builder.h"
#include "home/main.h"
#include "level_ui/level_hud_builder.h"
#include "level_ui/static_ui_inside.h"
#include "panels_fixture.h"
#include "profile/user_data.h"
#include "runtime/global.h"
#include "runtime/pool_mgr.h"
#include "runtime/res_mgr.h"
#include "startup/loader_root.h"
#include "startup/loading_panel.h"
#include "startup/scenes_mgr.h"
#include "ui/ui_kit.h"

namespace {

using adsdk::AdFormat;
using adstest::AdsTest;
using panelstest::PanelsTest;
using panelstest::ScriptedAds;

eng::Rect Box(eng::GameObject* go) { return eng::RectTransformUtility::GetScreenRect(go->rectTransform()); }
// Centre takes a rectangle here and an object below, so a test can tap a box it has already
// measured.
eng::Vector2 Centre(eng::Rect r) { return {r.x + r.width / 2, r.y + r.height / 2}; }
eng::Vector2 Centre(eng::GameObject* go) { return Centre(Box(go)); }


// A finger's tap: down one frame, up the next.
void Tap(eng::Engine& engine, eng::Vector2 at) {
    // Press and release need a frame each, so that the interface handles them as two separate
    // events with the button held in between.
    engine.input.Push({eng::InputEvent::Type::PointerDown, at, eng::KeyCode::None});
    engine.Frame(1.0 / 60);
    engine.input.Push({eng::InputEvent::Type::PointerUp, at, eng::KeyCode::None});
    engine.Frame(1.0 / 60);
}

class RewardButtonTest : public PanelsTest {
protected:
    // The home's lives cards, built as the home builds them (its own start hooks not run).
    eng::Button* OpenLives(bool lack) {
        // Builds the lives cards on a canvas of their own, without the rest of the home screen,
        // and returns the ad button of the one asked for.
        eng::RectTransform* canvas = UiKit::Canvas("HomeCanvas", nullptr, 20);
        auto* holder = eng::GameObject::Create("Main");
        // Has to come before Main is added: on an active object its start hooks would run and
        // expect the whole home.
        holder->SetActive(false);
        Main* main = holder->AddComponent<Main>();
        LivesBuilder::Build(canvas, *main);
        Panel* panel = lack ? static_cast<Panel*>(main->lackLivesPanel.get()) : main->addLivesPanel.get();
        eng::Button* button = lack ? main->lackLivesPanel->adsBtn.get() : main->addLivesPanel->adsBtn.get();
        // The frame after switching the panel on runs the start code of its components, including
        // the button's first check for an ad.
        panel->gameObject->SetActive(true);
        Step(1);
        return button;
    }
};

TEST_F(RewardButtonTest, EveryRewardButtonWaitsForALoadedAd) {
    struct Case {
        const char* what;
        std::function<eng::Button*()> open;
    };
    const Case cases[] = {
        {"win card x2",
         [this] {
             // Three seconds give the win card time to come up before its button is taken.
             gm->DelaySuccess();
             StepSeconds(3);
             return bm->winPanel->adsBtn.get();
         }},
        {"continue offer Free",
         [this] {
             gm->GameFail();
             // Waits for the panel's own `dua` and a little more, so the test follows if that
             // value changes.
             StepSeconds(bm->continuePanel->dua + 0.1);
             return bm->continuePanel->adsBtn.get();
         }},
        {"add-lives Free", [this] { return OpenLives(false); }},
        {"lack-of-lives Free", [this] { return OpenLives(true); }},
    };
    // Set before the level is entered so that no button finds an ad at its first check. The cases
    // then run one after another in this same level.
    Ads()->ready = false;
    Enter(12, LinkLevel(5));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedAds* ads = Ads();
        // The round before left an ad ready, so it is withdrawn before the next panel opens.
        ads->ready = false;
        eng::Button* button = c.open();
        // A button that isn't on screen would also ignore the tap, so it must be visible for the
        // checks below to mean something.
        ASSERT_TRUE(button && button->gameObject->activeInHierarchy());
        StepSeconds(0.5);
        EXPECT_FALSE(button->interactable);
        // The tap goes through the engine's input and not through onClick, so it tests that the
        // disabled button really blocks it.
        Tap(engine, Centre(button->gameObject));
        EXPECT_EQ(ads->rewardRequests, 0) << "a tap with no ad does nothing";
        ads->ready = true;
        StepSeconds(2.1);  // seen at the next two-second check
        EXPECT_TRUE(button->interactable);
    }
}

// The level scene as built, under the real ads manager on the simulated network.
class LevelAdsOverlayTest : public AdsTest {
protected:
    // The level needs user data and the pool and resource managers to exist before it is built, so
    // they are made here, ahead of any BuildLevel call.
    LevelAdsOverlayTest() {
        eng::Application::SetPersistentDataPath(dataDir.string());
        Global::Config::userdata = std::make_shared<UserData>();
        eng::GameObject::Create("Pool")->AddComponent<PoolMgr>();
        eng::GameObject::Create("Res")->AddComponent<ResMgr>();
    }
    // The overlay is reached through the manager, which holds it once the level's first frame has
    // run. StartManager therefore has to come first; without a manager the result is null.
    UIAds* BuildLevel() {
        BuildLevelHud(eng::SceneManager::GetActiveScene());
        Step(1);
        return manager ? manager->uiAds.get() : nullptr;
    }
};

TEST_F(LevelAdsOverlayTest, TheForcedCountdownShowsOverTheLevel) {
    StartManager();
    UIAds* ui = BuildLevel();
    ASSERT_TRUE(ui);
    BaseAdsManager::FORCE_ADS = 10;
    manager->ShowForceInterstitial();
    // The display is the first child of the countdown container; the container itself doesn't tell
    // whether the countdown is visible.
    eng::GameObject* display = ui->countDown->transform()->GetChild(0)->gameObject;
    // Of the 10 s, the countdown shows for the last five: hidden at 4.9 s, visible at 5.5 s.
    StepSeconds(4.9);
    EXPECT_FALSE(display->activeInHierarchy());
    StepSeconds(0.6);
    ASSERT_TRUE(display->activeInHierarchy());
    // Follows the overlay's fixed order of children: the display's second child holds the number,
    // whose second child is the label. Reordering them in the builder breaks this lookup.
    auto* seconds = display->transform()->GetChild(1)->GetChild(1)->gameObject->GetComponent<eng::Text>();
    ASSERT_TRUE(seconds);
    // At 5.5 s there are 4.5 s left, shown as 5.
    EXPECT_EQ(seconds->text, "5");
    eng::Rect box = Box(display);
    eng::Rect screen{0, 0, engine.screenSize.x, engine.screenSize.y};
    // Two opposite corners inside the screen mean the whole box is.
    EXPECT_TRUE(screen.Contains({box.xMin(), box.yMin()}) && screen.Contains({box.xMax(), box.yMax()}));
}

// The parameter tells whether the banner sits at the top edge (true) or at the bottom (false).
class LevelBannerTest : public LevelAdsOverlayTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LevelBannerTest, TheBannerCloseButtonShowsBesideTheBanner) {
    const bool top = GetParam();
    setting().preinstalledSp = true;
    setting().topBanner = top;
    StartManager();
    manager->ShowBanner();  // the level's scene-loaded hook shows it before the overlay starts
    UIAds* ui = BuildLevel();
    ASSERT_TRUE(ui);
    eng::GameObject* close = ui->bannerHideBtn->gameObject;
    ASSERT_TRUE(close->activeInHierarchy());
    auto* overlay = adsdk::AdOverlay::Find();
    ASSERT_TRUE(overlay && overlay->bannerStrip->activeInHierarchy());
    eng::Rect button = Box(close), strip = Box(overlay->bannerStrip.get());
    // With y running upwards, a top banner needs the button wholly below the strip and a bottom
    // banner wholly above it. The comparison is strict, so the two may not even touch.
    EXPECT_TRUE(top ? button.yMax() < strip.yMin() : button.yMin() > strip.yMax());
    EXPECT_LE(button.yMax(), engine.screenSize.y);
    // A tap at the button's place on screen, so something lying over it would make the test fail.
    Tap(engine, Centre(button));
    EXPECT_FALSE(BannerVisible());
    EXPECT_FALSE(close->activeInHierarchy());
}

INSTANTIATE_TEST_SUITE_P(BothEdges, LevelBannerTest, ::testing::Bool());

class AdOverLoadingTest : public AdsTest {};

TEST_F(AdOverLoadingTest, AnInterstitialDuringALoadIsClosedByItsButton) {
    // An empty scene under the name to be loaded is enough, as the test looks at the loading and
    // not at the content.
    engine.RegisterScene("Main", [](eng::Scene&) {});
    StartManager();
    LoaderRoot::Build();
    Step(1);
    bool loaded = false;
    ScenesMgr::Instance()->LoadSceneAsyn("Main", [&] { loaded = true; });
    // One frame gets the load going before the ad opens, so that the two overlap.
    Step(1);
    manager->ShowInterstitialDirectly();
    Step(2);
    // Both have to be up at once, or the tap below would not test which of them gets the input.
    ASSERT_TRUE(LoadingPanel::IsShowing());
    ASSERT_TRUE(sdk().IsShowing());
    Tap(engine, Centre(adsdk::AdOverlay::Find()->closeButton->gameObject));
    EXPECT_FALSE(sdk().IsShowing());
    // Waits out the minimum loading time with 0.2 s to spare; the callback must have run although
    // an ad interrupted the load.
    StepSeconds(ScenesMgr::MIN_LOADING_TIME + 0.2);
    EXPECT_TRUE(loaded);
}

TEST_F(AdOverLoadingTest, NothingUnderAFullScreenAdSeesTheInput) {
    StartManager();
    int clicks = 0;
    eng::RectTransform* canvas = UiKit::Canvas("Game", nullptr, 10);
    // The button is as large as a 1080 by 1920 screen, so a tap that got past the ad would hit it
    // wherever it landed.
    eng::Button* under = UiKit::CaptionButton("Under", canvas, {0, 0}, {1080, 1920}, "btn_green", "");
    under->onClick.AddListener([&] { ++clicks; });
    Step(1);
    manager->ShowInterstitialDirectly();
    Step(1);
    Tap(engine, {540, 700});
    // The key is pushed and read back after one frame, since GetKeyDown reports a press for the
    // frame in which it arrives.
    engine.input.Push({eng::InputEvent::Type::KeyDown, {}, eng::KeyCode::Escape});
    Step(1);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(eng::Input::GetKeyDown(eng::KeyCode::Escape));
    // The tap and the key must not have closed the ad either, which would make the two checks
    // above pass for the wrong reason.
    EXPECT_TRUE(sdk().IsShowing());
}

TEST_F(AdsTest, TheAdSaysWhatItIsOnOneLine) {
    struct Case {
        const char* what;
        AdFormat format;
        bool returned;
        const char* title;
    };
    const Case cases[] = {
        {"app-open at launch", AdFormat::AppOpen, false, "Advertisement"},
        {"app-open on a return", AdFormat::AppOpen, true, "Welcome back ad"},
        {"interstitial", AdFormat::Interstitial, false, "Advertisement"},
        {"rewarded", AdFormat::Rewarded, false, "Rewarded video"},
    };
    StartManager();
    adsdk::AdOverlay& overlay = adsdk::AdOverlay::Ensure();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set by hand in place of a real pause and resume. Of the four cases, the app-open ad on a
        // return is the one whose title it changes.
        overlay.returnedFromBackground = c.returned;
        std::string id = c.format == AdFormat::AppOpen ? manager->openScreenAppId
                         : c.format == AdFormat::Rewarded ? manager->rewardedAppId
                                                          : manager->interstitialAdsAppId;
        // The ads are shown through the network directly, so the manager's own rules on when to
        // show one don't come into play.
        if (c.format == AdFormat::AppOpen) sdk().ShowAppOpenAd(id);
        if (c.format == AdFormat::Rewarded) sdk().ShowRewardedAd(id);
        if (c.format == AdFormat::Interstitial) sdk().ShowInterstitial(id);
        Step(1);
        ASSERT_TRUE(sdk().IsShowing());
        EXPECT_EQ(overlay.title->text, c.title);
        for (eng::Text* label : {overlay.title.get(), overlay.countdown.get()}) {
            // Measures the text at the label's own size and weight. A width within the label's box
            // means it fits on one line without wrapping.
            eng::Vector2 size = eng::Text::Measure(label->text, static_cast<float>(label->fontSize), label->bold);
            EXPECT_LE(size.x, label->rectTransform()->sizeDelta.x) << label->text;
        }
        sdk().CloseAd();
        // The ad is closed already, so this serves as a wait: 5 + 0.5 + 0.1 s, long enough for the
        // next one to load before another round.
        WatchAd();
    }
}

TEST_F(AdsTest, AResumeMarksTheNextAppOpenAsAWelcomeBack) {
    StartManager();
    adsdk::AdOverlay& overlay = adsdk::AdOverlay::Ensure();
    EXPECT_FALSE(overlay.returnedFromBackground);
    // Going to the background alone must not set the mark; coming back does.
    engine.SendApplicationPause(true);
    EXPECT_FALSE(overlay.returnedFromBackground);
    engine.SendApplicationPause(false);
    EXPECT_TRUE(overlay.returnedFromBackground);
}

}  // namespace
