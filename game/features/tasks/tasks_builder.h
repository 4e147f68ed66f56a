#pragma once
// The home's chest panel (TaskCollectPanel) and the templates its payout shows: the boosters
// that pop up ("rocketProp", "bombProp") and the coins that fly to the counter.
#include "engine/core/transform.h"

class Main;

class TasksBuilder {
public:
    static void Build(eng::Transform* canvas, Main& main);
    // Safe to call again: a path already registered keeps its template.
    static void RegisterTemplates();
};
