// The game in a window (or offscreen with --screenshot). --level N starts level N from home.
#include <cstdlib>
#include <string>

#include "engine/backend/sdl/app_main.h"
#include "scenes/game_scenes.h"
#include "startup/dev_level_start.h"

namespace {
int LevelOption(const std::vector<std::string>& rest) {
    for (size_t i = 0; i + 1 < rest.size(); ++i)
        if (rest[i] == "--level") return std::max(1, std::atoi(rest[i + 1].c_str()));
    return 0;
}
}  // namespace

int main(int argc, char** argv) {
    return eng::AppMain(argc, argv, "Link Home", [](eng::Engine& engine, eng::SdlHost& host) {
        RegisterGameScenes();
        if (int level = LevelOption(host.options().rest)) DevLevelStart::Install(level);
        engine.LoadFirstScene(0);
        return true;
    });
}
