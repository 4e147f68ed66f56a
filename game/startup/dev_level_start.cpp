/*
 * Polls every frame until the home scene has started and the profile is loaded, then sets the
 * chosen level and launches it once.
 */
#include "startup/dev_level_start.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/platform/prefs.h"
#include "home/main.h"
#include "level/level_launcher.h"
#include "profile/user_data.h"
#include "runtime/global.h"

void DevLevelStart::Update() {
    if (done_ || eng::SceneManager::GetActiveScene().name != "Main") return;
    Main* home = Global::Object::main.get();
    UserData* user = Global::Config::userdata.get();
    if (!home || !home->started() || !user) return;
    // Set before the launch, so later frames leave at the first test.
    done_ = true;
    user->curLevel = level;
    if (user->live <= 0) user->live = 1;
    LevelLauncher::StartLevel();
}

void DevLevelStart::Install(int level) {
    eng::Prefs::SetInt(Main::FIRST_ENTER_KEY, 1);
    auto* go = eng::GameObject::Create("DevLevelStart");
    // The object must outlive the scene it is created in, because Update waits for "Main" to
    // become active.
    eng::DontDestroyOnLoad(go);
    go->AddComponent<DevLevelStart>()->level = level;
}
