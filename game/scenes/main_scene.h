#pragma once
// The home scene "Main" (build position 1): the page strip, its bars and the home panels.
#include "engine/core/scene.h"

class MainScene {
public:
    static constexpr const char* kName = "Main";

    static void Build(eng::Scene& scene);
};
