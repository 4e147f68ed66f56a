// The game in a window (or offscreen with --screenshot). --level N starts level N from home;
// --tour 2,3,4 plays those levels in turn (level_tour.h); --stay-home keeps a first run on the
// home instead of starting level 1; --debug builds the debug panel in any build.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/backend/sdl/app_main.h"
#include "debug/debug_manager.h"
#include "engine/platform/prefs.h"
#include "home/main.h"
#include "level_tour.h"
#include "scenes/game_scenes.h"
#include "startup/dev_level_start.h"

namespace {
int LevelOption(const std::vector<std::string>& rest) {
    for (size_t i = 0; i + 1 < rest.size(); ++i)
        if (rest[i] == "--level") return std::max(1, std::atoi(rest[i + 1].c_str()));
    return 0;
}

bool HasFlag(const std::vector<std::string>& rest, const char* flag) {
    return std::find(rest.begin(), rest.end(), flag) != rest.end();
}
}  // namespace

int main(int argc, char** argv) {
    return eng::AppMain(argc, argv, "Link Home", [](eng::Engine& engine, eng::SdlHost& host) {
        RegisterGameScenes();
        if (int level = LevelOption(host.options().rest)) DevLevelStart::Install(level);
        LevelTour::Install(host.options().rest);
        if (HasFlag(host.options().rest, "--stay-home")) eng::Prefs::SetInt(Main::FIRST_ENTER_KEY, 1);
        if (HasFlag(host.options().rest, "--debug")) DebugManager::SetForced(true);
        engine.LoadFirstScene(0);
        return true;
    });
}
