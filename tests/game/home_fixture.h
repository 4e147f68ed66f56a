#pragma once
// The real home scene on a fresh engine: the boot and home scenes registered, a profile saved
// before the home opens, and taps and drags at screen points.
#include "ads/pelk_ads_base.h"
#include "engine/core/game_object.h"
#include "home/main.h"
#include "profile/user_data.h"
#include "runtime/global.h"
#include "scenes/boot_scene.h"
#include "scenes/game_templates.h"
#include "scenes/level_scene.h"
#include "sdk/ads/mediation_sdk.h"
#include "startup_fixture.h"

namespace startuptest {

class HomeFixture : public StartupTest {
protected:
    HomeFixture() {
        RegisterGameTemplates();
        RegisterBootAndMainScenes();
        engine.RegisterScene(LevelScene::kName, LevelScene::Build);
    }
    ~HomeFixture() override { adsdk::MediationSdk::Get().options = {}; }

    void SaveProfile(int curLevel, int live) {
        UserData user;
        user.curLevel = curLevel;
        user.live = live;
        ASSERT_TRUE(user.WriteData());
    }
    // A returning player's home (not the very first start, which goes straight into level 1).
    Main* OpenHomeAt(int curLevel, int live = 5) {
        eng::Prefs::SetInt("isFirstEnter", 1);
        SaveProfile(curLevel, live);
        OpenHome();
        return Global::Object::main.get();
    }
    void OpenHome() {
        engine.LoadFirstScene(1);
        host.StepFrames(2);
    }
    // A finger drag from `from` by `by` in screen pixels over `steps` frames.
    void Drag(eng::Vector2 from, eng::Vector2 by, int steps = 10) {
        host.PointerDown(from);
        host.StepFrames(1);
        for (int i = 1; i <= steps; ++i) {
            float f = static_cast<float>(i) / static_cast<float>(steps);
            host.PointerMove({from.x + by.x * f, from.y + by.y * f});
            host.StepFrames(1);
        }
        host.PointerUp({from.x + by.x, from.y + by.y});
        host.StepFrames(1);
    }
};

}  // namespace startuptest
