/*
 * Checks scene changes made through ScenesMgr together with the overlay that covers them. Scene
 * "A" supplies the first loader, which stays alive across loads, while each scene built later
 * brings a copy that has to give way to it. The tests start a load, step frames or seconds, and
 * compare the overlay, the callback count and the presses that got through.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "startup/loader_root.h"
#include "startup/loading_panel.h"
#include "startup/scenes_mgr.h"
#include "startup_fixture.h"

namespace startuptest {
namespace {

// Counts the presses the board would read straight from the input.
class PressCounter : public eng::Component {
public:
    int downs = 0;
    // Polls the input directly, so it does not depend on which UI element lies on top. The overlay
    // has to block this path as well as button clicks.
    void Update() override { downs += eng::Input::GetMouseButtonDown(0); }
};

class LoaderTest : public StartupTest {
protected:
    // "A" holds the loader; "B" builds a full-screen button, as the next scene's UI would, and
    // a copy of the loader, as every scene may.
    LoaderTest() {
        engine.RegisterScene("A", [](eng::Scene&) { LoaderRoot::Build(); });
        RegisterCountingScene("B", &bBuilds, [this] {
            // Built while the first loader is still busy with this very load, so the copy must
            // vanish without disturbing it.
            LoaderRoot::Build();
            eng::RectTransform* canvas = UiKit::Canvas("Canvas", nullptr, 0);
            eng::RectTransform* rt = UiKit::Stretch("Button", canvas);
            UiKit::Stretched(rt, "", true);
            auto* button = rt->gameObject->AddComponent<eng::Button>();
            button->onClick.AddListener([this] { ++clicks; });
            buttonRt = rt;
            counter = canvas->gameObject->AddComponent<PressCounter>();
        });
        engine.LoadFirstScene(0);
        host.StepFrames(1);
        // Remembers the first loader and panel, so that later tests can tell whether a copy has
        // replaced them.
        loader = ScenesMgr::Instance();
        panel = LoadingPanel::Instance();
    }
    // Notes the active scene inside the callback, because checking it afterwards would not show
    // that the switch came first.
    void LoadB() {
        ScenesMgr::Instance()->LoadSceneAsyn("B", [this] {
            ++callbacks;
            sceneAtCallback = sceneName();
        });
    }

    int bBuilds = 0;
    int clicks = 0;
    int callbacks = 0;
    std::string sceneAtCallback;
    eng::Ref<eng::RectTransform> buttonRt;
    eng::Ref<PressCounter> counter;
    eng::Ref<ScenesMgr> loader;
    eng::Ref<LoadingPanel> panel;
};

TEST_F(LoaderTest, AnInstantLoadKeepsTheOverlayForOneSecondAndCallsBackOnce) {
    ASSERT_TRUE(loader && panel);
    EXPECT_FALSE(LoadingPanel::IsShowing());
    LoadB();
    // The overlay is up as soon as the call returns, before any frame has run.
    EXPECT_TRUE(LoadingPanel::IsShowing());
    host.StepFrames(5);
    EXPECT_EQ(sceneName(), "B");  // the switch itself takes a few frames
    // Together with the five frames this stays just below one second; the 0.2 s further down goes
    // past it.
    host.StepSeconds(0.85);
    EXPECT_TRUE(LoadingPanel::IsShowing());
    EXPECT_EQ(callbacks, 0);
    host.StepSeconds(0.2);
    EXPECT_FALSE(LoadingPanel::IsShowing());
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(sceneAtCallback, "B");
    // Extra time in which a repeated callback would show up.
    host.StepSeconds(2);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(bBuilds, 1);
}

TEST_F(LoaderTest, TheLoaderOfANewSceneRemovesItselfAndTheFirstOneStays) {
    LoadB();
    host.StepSeconds(1.2);
    EXPECT_EQ(ScenesMgr::Instance(), loader.get());
    EXPECT_EQ(LoadingPanel::Instance(), panel.get());
    int loaders = 0;
    // A surviving copy could sit in either scene, so the roots of both are counted.
    for (eng::Scene* scene : {&engine.activeScene(), &engine.persistentScene()})
        for (eng::GameObject* root : engine.RootObjects(scene)) loaders += root->GetComponent<ScenesMgr>() != nullptr;
    EXPECT_EQ(loaders, 1);
    // It still works from the new scene.
    ScenesMgr::Instance()->LoadSceneAsyn("A", [this] { callbacks += 10; });
    host.StepSeconds(1.2);
    EXPECT_EQ(sceneName(), "A");
    // One from LoadB plus ten from the second load: each callback ran exactly once.
    EXPECT_EQ(callbacks, 11);
}

TEST_F(LoaderTest, TheOverlayTakesEveryPressWhileItShows) {
    LoadB();
    // Enough for "B" to be built beneath the overlay, so there is a button that could be clicked.
    host.StepFrames(5);
    ASSERT_EQ(sceneName(), "B");
    ASSERT_TRUE(buttonRt);
    Tap(buttonRt.get());
    host.KeyPress(eng::KeyCode::Escape);
    host.StepFrames(2);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(counter->downs, 0);
    // A finger put down during the overlay and lifted after it does not click either.
    eng::Vector2 middle{540, 960};
    host.PointerDown(middle);
    // Carries the held finger past the end of the overlay, which the assertion confirms before it
    // is lifted.
    host.StepSeconds(1);
    ASSERT_FALSE(LoadingPanel::IsShowing());
    host.PointerUp(middle);
    host.StepFrames(2);
    EXPECT_EQ(clicks, 0);
    // A fresh tap counts once in both ways, which proves that the zeros above were the overlay's
    // doing and not a dead button or counter.
    Tap(buttonRt.get());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(counter->downs, 1);
}

TEST_F(LoaderTest, ASecondRequestDuringALoadIsDropped) {
    LoadB();
    host.StepFrames(1);
    // Adding 100 sets this callback apart: had it run as well, the total would be 101.
    ScenesMgr::Instance()->LoadSceneAsyn("A", [this] { callbacks += 100; });
    EXPECT_TRUE(Logged("scene.busy"));
    // Long enough for a queued load to have finished too, so staying in "B" shows that the request
    // was dropped and not postponed.
    host.StepSeconds(3);
    EXPECT_EQ(sceneName(), "B");
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(bBuilds, 1);
}

TEST_F(LoaderTest, LoadSceneCallsBackOnceTheNewSceneIsIn) {
    ScenesMgr::Instance()->LoadScene("B", [this] {
        ++callbacks;
        sceneAtCallback = sceneName();
    });
    // The callback does not run inside the call; it needs the next frame, when the scene changes.
    EXPECT_EQ(callbacks, 0);
    host.StepFrames(1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(sceneAtCallback, "B");
    // An empty callback is accepted. If the earlier one were still attached, the count would now
    // rise to 2.
    ScenesMgr::Instance()->LoadScene("A", {});
    host.StepFrames(1);
    EXPECT_EQ(callbacks, 1);  // the listener went with its load
}

}  // namespace
}  // namespace startuptest
