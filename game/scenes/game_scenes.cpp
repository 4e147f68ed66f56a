/*
 * Registers the templates and then the scenes; the order of the scene calls sets their build
 * positions, so a new scene belongs after the existing ones.
 */
#include "scenes/game_scenes.h"

#include "board/booster_templates.h"
#include "board/link_templates.h"
#include "engine/core/scene_manager.h"
#include "scenes/boot_scene.h"
#include "scenes/game_templates.h"
#include "scenes/level_scene.h"

void RegisterGameScenes() {
    RegisterGameTemplates();
    RegisterLinkTemplates();
    RegisterBoosterTemplates();
    RegisterBootAndMainScenes();  // "boot" 0, "Main" 1
    eng::SceneManager::Register(LevelScene::kName, LevelScene::Build);  // "SampleScene" 2
}
