#pragma once
// Builds the piggy bank's two panels, the bank and the broken bank's reward with its show, into
// the home registry.
#include "engine/core/transform.h"

class Main;

class PiggyBuilder {
public:
    static void Build(eng::Transform* canvas, Main& main);
};
