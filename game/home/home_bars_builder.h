#pragma once
// Builds the home scene's top bar (lives with their timer, coins, brushes, settings) and bottom
// bar (the five tabs with their highlight, the locked tip and the events notice) into StaticUI.
#include "engine/core/transform.h"

class StaticUI;

class HomeBarsBuilder {
public:
    static void Build(eng::Transform* canvas, StaticUI& bars);
};
