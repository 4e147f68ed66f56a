#pragma once
// The shared start of every windowed program: parse the common options, apply the seed and the
// data folder, open the SDL host (window or offscreen), let the program build its first scene,
// then run the loop or write the screenshot.
#include <functional>
#include <string>

#include "engine/backend/sdl/sdl_host.h"

namespace eng {

// Returns false when the program cannot start (it has printed why).
using AppBuilder = std::function<bool(Engine& engine, SdlHost& host)>;

// The process exit code: 0, 1 when starting or the screenshot failed, 2 for bad options.
int AppMain(int argc, char** argv, const std::string& title, const AppBuilder& build);

}  // namespace eng
