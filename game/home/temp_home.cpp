#include "home/temp_home.h"

#include <string>

#include "analytics/level_progress_ga.h"
#include "board/static_def.h"
#include "engine/core/debug.h"
#include "engine/platform/application.h"
#include "engine/platform/prefs.h"
#include "profile/user_data.h"
#include "level/game_manager.h"
#include "level/level_manager.h"
#include "level_ui/battle_main.h"
#include "runtime/global.h"
#include "runtime/music_mgr.h"
#include "scenes/level_scene.h"
#include "startup/loader.h"
#include "startup/scenes_mgr.h"

namespace {
UserData* Profile() { return Global::Config::userdata.get(); }
}  // namespace

void TempHome::Start() {
    Loader::LoadConfig();
    UserData* user = Profile();
    if (user && user->curLevel == 1 && eng::Prefs::GetInt(FIRST_ENTER_KEY, 0) == 0) {
        eng::Prefs::SetInt(FIRST_ENTER_KEY, 1);
        eng::Prefs::Save();
        StartLevel();  // no lives test for the very first level
    }
    eng::Application::SetRunInBackground(true);
    eng::Application::SetTargetFrameRate(60);
    if (playBtn) {
        playBtn->onClick.RemoveAllListeners();
        playBtn->onClick.AddListener([this] { OnPlay(); });
    }
    Show();
}

void TempHome::Show() {
    StaticDef::LOAD_FROM_GAME = false;
    UserData* user = Profile();
    if (!user) return;
    if (levelText) levelText->text = "Level " + std::to_string(user->curLevel);
    if (liveText) liveText->text = std::to_string(user->live);
    if (coinText) coinText->text = std::to_string(user->coin);
    if (noLivesTip) noLivesTip->SetActive(user->live <= 0);
}

void TempHome::OnPlay() {
    if (MusicMgr* music = MusicMgr::Instance()) music->PlaySoundOneShot("Click");
    UserData* user = Profile();
    if (!user) return;
    if (user->live <= 0) {
        if (noLivesTip) noLivesTip->SetActive(true);
        return;
    }
    StartLevel();
}

bool TempHome::StartLevel() {
    ScenesMgr* loader = ScenesMgr::Instance();
    if (!loader) {
        eng::Debug::LogError("home.noloader", "no ScenesMgr to start the level with");
        return false;
    }
    UserData* user = Profile();
    int level = user ? user->curLevel : 1;
    LevelProgressGA::Start(level);
    loader->LoadSceneAsyn(LEVEL_SCENE, [level] { SetUpLevel(level); });
    return true;
}

void TempHome::SetUpLevel(int level) {
    LevelManager* levels = LevelManager::Instance();
    if (GameManager* game = GameManager::Instance()) {
        levels->LoadLevel(level);
        game->StartGame();
    } else {
        LevelScene::StartLevel(level);  // a level scene without its game flow yet
    }
    BattleMain* battle = Global::Object::battleMain.get();
    if (battle && battle->enterPanel) battle->enterPanel->Show(levels->currentlevelData.levelDiff);
}
