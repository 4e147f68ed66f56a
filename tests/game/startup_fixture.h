#pragma once
// A fresh engine, data folder and preference store per test, with the scenes the boot and the
// loader move between. Scene builders count their builds; the boot scene is the lean form of the
// real one: the loading bar, the splash and the consent panel.
#include <memory>
#include <string>

#include "ads/pelk_ads_base.h"
#include "engine/backend/headless/headless_host.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/application.h"
#include "engine/platform/prefs.h"
#include "engine/temp_dir.h"
#include "game_test_base.h"
#include "engine/ui/rect_transform_utility.h"
#include "runtime/global.h"
#include "sdk/social/social_sdk.h"
#include "startup/loading_progress.h"
#include "ui/ui_kit.h"

namespace startuptest {

class StartupTest : public gametest::GameTest {
protected:
    StartupTest() {
        eng::Application::SetPersistentDataPath(data.path());
        PelkAdsBase::_setting = std::make_unique<Pelk::AdsInfoSetting>();
    }

    Pelk::AdsInfoSetting& setting() { return *PelkAdsBase::_setting; }
    const std::string& sceneName() { return engine.activeScene().name; }

    // Taps the middle of a UI rectangle: down one frame, up the next.
    void Tap(eng::RectTransform* rt) {
        eng::Rect r = eng::RectTransformUtility::GetScreenRect(rt);
        eng::Vector2 at{r.x + r.width / 2, r.y + r.height / 2};
        host.PointerDown(at);
        host.StepFrames(1);
        host.PointerUp(at);
        host.StepFrames(1);
    }

    // A plain scene at the next build position that counts how often it was built.
    int RegisterCountingScene(const std::string& name, int* builds,
                              std::function<void()> extra = {}) {
        return engine.RegisterScene(name, [builds, extra](eng::Scene&) {
            ++*builds;
            if (extra) extra();
        });
    }

    // Builds the bar, the splash and the consent panel with a LoadingProgress over them.
    LoadingProgress* BuildLoadingScreen() {
        eng::RectTransform* canvas = UiKit::Canvas("Canvas", nullptr, 0);
        auto* p = canvas->gameObject->AddComponent<LoadingProgress>();
        p->fill = UiKit::Stretched(UiKit::Box("Fill", canvas, {0.5f, 0.5f}, {0, 0}, {800, 60}), "loading_fill", true);
        p->num = UiKit::Label(UiKit::Stretch("Num", canvas), "", 40, eng::Color::white(), eng::Color::clear());
        eng::RectTransform* splash = UiKit::Stretch("Splash", canvas);
        splash->gameObject->SetActive(false);
        p->splashScreen = splash->gameObject;
        eng::RectTransform* privacy = UiKit::Stretch("Privacy", canvas);
        p->accept = UiKit::CaptionButton("Accept", privacy, {0, 100}, {400, 120}, "btn_green", "Accept", {.fontSize = 62});
        p->noThanks = UiKit::CaptionButton("NoThanks", privacy, {0, -100}, {400, 120}, "btn_yellow", "No", {.fontSize = 62});
        privacy->gameObject->SetActive(false);
        p->privacy = privacy->gameObject;
        auto* started = eng::GameObject::Create("StartedByConsent");
        started->SetActive(false);
        p->gameStart.push_back(started);
        progress = p;
        return p;
    }

    eng::test::TempDir data;
    eng::HeadlessHost host{engine};
    eng::Ref<LoadingProgress> progress;
};

}  // namespace startuptest
