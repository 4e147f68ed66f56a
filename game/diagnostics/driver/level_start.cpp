/*
 * Starts a level in two phases: the level number is saved and a scene load begun, then a returned
 * test tells the caller when the level is ready. The load goes through the scene loader if it
 * exists and accepts the start, otherwise through a plain scene load with a one-time listener.
 * Progress lives in shared flags held by the returned tests, because the frames run after Begin
 * has returned.
 */
#include "diagnostics/driver/level_start.h"

#include <memory>

#include "engine/core/engine.h"
#include "engine/core/scene_manager.h"
#include "level/level_launcher.h"
#include "profile/user_data.h"
#include "runtime/global.h"
#include "scenes/level_scene.h"
#include "startup/loader.h"
#include "startup/scenes_mgr.h"

namespace {

bool InLevelScene() { return eng::SceneManager::GetActiveScene().name == LevelScene::kName; }

}  // namespace

bool LevelStart::HomeReady() {
    const ScenesMgr* loader = ScenesMgr::Instance();
    if (!loader) return true;  // nothing to wait for
    return !loader->isLoading() && eng::SceneManager::GetActiveScene().buildIndex != 0;
}

// Has to run before the launch: StartLevel takes no level number, so the profile is what carries
// it.
void LevelStart::WriteCurLevel(int level) {
    if (!Global::Config::userdata) Loader::LoadConfig();
    UserData* user = Global::Config::userdata.get();
    user->curLevel = level;
    user->WriteData();
}

std::function<bool()> LevelStart::Begin(int level) {
    WriteCurLevel(level);
    if (!ScenesMgr::Instance() || !LevelLauncher::StartLevel()) return BeginWithoutLoader(level);
    // The level is set up in the load's callback, which runs as the load ends.
    auto loading = std::make_shared<bool>(false);
    // The load must be seen running once before its end counts. Otherwise a poll made before
    // loading begins, with a level scene already active, would pass at once.
    return [loading] {
        const ScenesMgr* loader = ScenesMgr::Instance();
        if (loader && loader->isLoading()) *loading = true;
        return *loading && loader && !loader->isLoading() && InLevelScene();
    };
}

// The listener's id is known only after it has been added, so it sits in a shared integer that the
// callback reads later to remove itself. That keeps later scene loads from setting up this level
// again.
std::function<bool()> LevelStart::BeginWithoutLoader(int level) {
    auto started = std::make_shared<bool>(false);
    auto listener = std::make_shared<int>(0);
    *listener = eng::SceneManager::AddSceneLoadedListener([=](eng::Scene&) {
        eng::SceneManager::RemoveSceneLoadedListener(*listener);
        LevelLauncher::SetUpLevel(level);
        *started = true;
    });
    eng::SceneManager::LoadScene(LevelScene::kName);
    return [started] { return *started; };
}
