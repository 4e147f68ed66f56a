#pragma once
// Builds the scene loader's object: ScenesMgr with its loading overlay on a canvas above every
// other. Each scene may build one; the first survives and the copies remove themselves.
#include "engine/core/game_object.h"

class LoaderRoot {
public:
    static constexpr int OVERLAY_SORTING_ORDER = 1000;

    static eng::GameObject* Build();
};
