#pragma once
// The boot scene "boot" (build position 0): the loading bar over the boot picture, the splash and
// the consent panel of the preinstalled build, and the objects that live for the whole run: the
// scene loader, the ads manager and its banner, the background music and the session reports.
#include "engine/core/scene.h"

class BootScene {
public:
    static constexpr const char* kName = "boot";

    static void Build(eng::Scene& scene);
};

// Registers "boot" and "Main", in that order, as build positions 0 and 1 when nothing is
// registered yet.
void RegisterBootAndMainScenes();
