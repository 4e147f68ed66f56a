/*
 * Starts or restarts the profile's level by loading the level scene and finishing the setup in the
 * load callback. StartLevel and RestartLevel share Load and differ in the start event. SetUpLevel
 * then reads the record, starts the GameManager and shows the entry panel, in that order.
 */
#include "level/level_launcher.h"

#include "analytics/level_progress_ga.h"
#include "engine/core/debug.h"
#include "level/game_manager.h"
#include "level/level_manager.h"
#include "level_ui/battle_main.h"
#include "level_ui/enter_panel.h"
#include "profile/user_data.h"
#include "runtime/global.h"
#include "scenes/level_scene.h"
#include "startup/scenes_mgr.h"

namespace {

int CurLevel() {
    const UserData* user = Global::Config::userdata.get();
    return user ? user->curLevel : 1;
}

}  // namespace

bool LevelLauncher::StartLevel() {
    if (!ScenesMgr::Instance()) return Load();  // logs; no attempt begins, so no start event
    LevelProgressGA::Start(CurLevel());
    return Load();
}

bool LevelLauncher::RestartLevel() { return Load(); }

bool LevelLauncher::Load() {
    ScenesMgr* loader = ScenesMgr::Instance();
    if (!loader) {
        eng::Debug::LogError("level.noloader", "no ScenesMgr to start the level with");
        return false;
    }
    // Read once and captured by value, since the callback can run after this function has
    // returned.
    int level = CurLevel();
    loader->LoadSceneAsyn(LEVEL_SCENE, [level] { SetUpLevel(level); });
    return true;
}

void LevelLauncher::SetUpLevel(int level) {
    LevelManager* levels = LevelManager::Instance();
    if (GameManager* game = GameManager::Instance()) {
        // Has to come before StartGame, which copies its counters from currentlevelData.
        levels->LoadLevel(level);
        game->StartGame();
    } else {
        LevelScene::StartLevel(level);  // a level scene without its game flow
    }
    BattleMain* battle = Global::Object::battleMain.get();
    if (battle && battle->enterPanel) battle->enterPanel->Show(levels->currentlevelData.levelDiff);
}
