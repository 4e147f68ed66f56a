// eng-demo: a small scene that shows the engine and the window backend working.
//   eng-demo [--screenshot FILE [--frames N | --seconds S] [--size WxH]] [--drag]
// --drag moves the pointer by itself, so a screenshot shows the trail too.
#include <algorithm>

#include "demo_scene.h"
#include "engine/backend/sdl/app_main.h"
#include "engine/core/game_object.h"
#include "scripted_drag.h"

int main(int argc, char** argv) {
    return eng::AppMain(argc, argv, "Link Home engine demo", [](eng::Engine& engine, eng::SdlHost& host) {
        const auto& rest = host.options().rest;
        bool drag = std::find(rest.begin(), rest.end(), "--drag") != rest.end();
        engine.LoadFirstScene(engine.RegisterScene("Demo", [drag](eng::Scene& scene) {
            demo::BuildDemoScene(scene);
            if (drag) eng::GameObject::Create("ScriptedDrag")->AddComponent<demo::ScriptedDrag>();
        }));
        return true;
    });
}
