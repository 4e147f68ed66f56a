#pragma once
// A level scene with what the tutorial touches: the HUD, the game flow, the link-mode board and
// the tutorial over it, started for a player level the way the level start does, on the shipped
// level files.
#include <memory>
#include <string>

#include "board/ball_manager.h"
#include "board/static_def.h"
#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "engine/core/random.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/application.h"
#include "engine/platform/prefs.h"
#include "engine/temp_dir.h"
#include "game_test_base.h"
#include "profile/user_data.h"
#include "level/game_flow_builder.h"
#include "level/game_manager.h"
#include "level/level_manager.h"
#include "level/tutorial/tutorial_builder.h"
#include "level/tutorial_manager.h"
#include "level_ui/level_hud_builder.h"
#include "level_ui/static_ui_inside.h"
#include "runtime/global.h"
#include "runtime/pool_mgr.h"
#include "runtime/res_mgr.h"
#include "scenes/game_templates.h"
#include "sdk/haptics/haptics_plugin.h"

namespace tutorialtest {

class TutorialTest : public gametest::GameTest {
protected:
    TutorialTest() {
        eng::Application::SetPersistentDataPath(home.path());
        Global::Config::userdata = std::make_shared<UserData>();
        RegisterGameTemplates();
        eng::Random::InitState(7);
        if (!eng::PrefabRegistry::Find("StarItem"))
            eng::PrefabRegistry::Register("StarItem", [] { return eng::GameObject::Create("StarItem"); });
    }

    UserData& user() { return *Global::Config::userdata; }

    // Builds the scene, lets its start hooks run, then loads level `level` and switches its board on.
    void Play(int level) {
        user().curLevel = level;
        eng::GameObject::Create("Pool")->AddComponent<PoolMgr>();
        eng::GameObject::Create("Res")->AddComponent<ResMgr>();
        hud = BuildLevelHud(eng::SceneManager::GetActiveScene());
        eng::GameObject* root = BoardRoot();
        gm = BuildGameFlow(root, nullptr);
        tutorial = BuildTutorial(eng::SceneManager::GetActiveScene(), root, hud);
        Step(1);
        LevelManager::Instance()->LoadLevel(level);
        gm->StartGame();
        Step(1);
        board = BallManager::Instance();
    }

    // Off the board's centre, so a ball that kept its local position under the wrong parent shows.
    static eng::GameObject* BoardRoot() {
        auto* root = eng::GameObject::Create("Eliminate");
        root->transform()->SetPosition({0.3f, -0.35f, 0});
        auto* b = root->AddComponent<BallManager>();
        for (const std::string& path : LinkBallTemplatePaths()) b->allBallType.push_back(eng::PrefabRegistry::Find(path));
        root->SetActive(false);
        return root;
    }

    Ball* At(int row, int column) const { return board->BallAt(row, column); }
    eng::Vector3 CellWorld(int row, int column) const {
        return board->transform()->TransformPoint(StaticDef::CellPosition(row, column));
    }
    // Offers the balls as a finger drawing over them would, then lifts it.
    void Draw(std::initializer_list<Ball*> chain) {
        board->nowType = (*chain.begin())->type;
        for (Ball* b : chain) board->ChangeChooseBall(b);
    }
    bool OverlayShown() const { return hud->tutorialPart && hud->tutorialPart->activeSelf(); }

    eng::test::TempDir home;
    StaticUI_Inside* hud = nullptr;
    GameManager* gm = nullptr;
    TutorialManager* tutorial = nullptr;
    BallManager* board = nullptr;
};

}  // namespace tutorialtest
