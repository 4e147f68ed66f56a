#pragma once
// Builds the debug objects of a run where DebugManager::Enabled(): one root kept across scene
// loads with its own overlay canvas, holding the FPS counter, the debug panel with its timers,
// ad test buttons, on-screen log and the second counter, the profile test panel and the small
// button that opens the panel.
#include "engine/core/game_object.h"

class DebugBuilder {
public:
    // Over the loading overlay, under a full-screen ad (which takes every tap while it shows).
    static constexpr int SORTING_ORDER = 20000;

    // Null, and nothing built, where the debug objects are off.
    static eng::GameObject* Build();
};
