#include "scenes/main_scene.h"

#include "home/home_scene_builder.h"
#include "startup/loader_root.h"

void MainScene::Build(eng::Scene&) {
    LoaderRoot::Build();  // kept only when the home scene is the first one loaded
    HomeSceneBuilder::Build();
}
