#pragma once
// The home scene "Main" (build position 1), for now the temporary home: level, lives and coins
// over the home picture and a play button.
#include "engine/core/scene.h"

class MainScene {
public:
    static constexpr const char* kName = "Main";

    static void Build(eng::Scene& scene);
};
