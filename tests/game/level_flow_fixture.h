#pragma once
// A level scene without a board: the HUD and its panels, the game flow, the pool and the loader,
// a fresh profile in a fresh data folder, and a level record chosen by the test.
#include <memory>

#include "board/ball.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/application.h"
#include "engine/platform/prefs.h"
#include "engine/temp_dir.h"
#include "game_test_base.h"
#include "profile/user_data.h"
#include "level/game_flow_builder.h"
#include "level/game_manager.h"
#include "level/level_manager.h"
#include "level_ui/battle_main.h"
#include "level_ui/level_hud_builder.h"
#include "runtime/global.h"
#include "runtime/pool_mgr.h"
#include "runtime/res_mgr.h"
#include "sdk/haptics/haptics_plugin.h"

namespace flowtest {

class LevelFlowTest : public gametest::GameTest {
protected:
    LevelFlowTest() {
        eng::Application::SetPersistentDataPath(home.path());
        Global::Config::userdata = std::make_shared<UserData>();
        // The win pass asks for a star per move left; any object stands in for the star here.
        if (!eng::PrefabRegistry::Find("StarItem"))
            eng::PrefabRegistry::Register("StarItem", [] { return eng::GameObject::Create("StarItem"); });
    }

    UserData& user() { return *Global::Config::userdata; }

    // Builds the scene for level `number` with record `level` and opens the HUD, as the level
    // start does.
    // waitForHud: step until the entry card has handed over to the HUD, as most checks need.
    void StartLevel(int number, const Level& level, bool waitForHud = true) {
        user().curLevel = number;
        eng::GameObject::Create("Pool")->AddComponent<PoolMgr>();
        eng::GameObject::Create("Res")->AddComponent<ResMgr>();
        hud = BuildLevelHud(eng::SceneManager::GetActiveScene());
        bm = Global::Object::battleMain.get();
        gm = BuildGameFlow(nullptr, nullptr);
        LevelManager::Instance()->currentlevelData = level;
        gm->StartGame();
        bm->enterPanel->Show(level.levelDiff);
        Step(1);
        if (waitForHud) StepSeconds(bm->enterPanel->TotalDuration() + 0.1);
    }

    Ball* MakeBall(EColor_Type type, eng::Vector3 at = {0, -2, 0}) {
        auto* go = eng::GameObject::Create("Ball");
        go->transform()->SetPosition(at);
        auto* ball = go->AddComponent<Ball>();
        ball->type = type;
        return ball;
    }

    std::string GoalNumber(int index) const { return hud->uiBalls[static_cast<size_t>(index)]->uiBallNum->text; }

    static Level LinkLevel(int moves) {
        Level l;
        l.moveNum = moves;
        return l;
    }

    eng::test::TempDir home;
    StaticUI_Inside* hud = nullptr;
    BattleMain* bm = nullptr;
    GameManager* gm = nullptr;
};

}  // namespace flowtest
