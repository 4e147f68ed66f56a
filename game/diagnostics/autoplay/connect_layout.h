#pragma once
// What the connect router needs to know of a board, in world units: where the drawing point may
// go, the balls, the lines already finished and the pairs still to join. Filled from the live
// scene by ConnectScene, or by hand in tests.
#include <utility>
#include <vector>

#include "engine/core/math.h"

struct ConnectLayout {
    struct Ball {
        int kind = 0;
        eng::Vector2 centre{};
        float radius = 0;  // of its collider, as the game's ray tests see it
    };

    eng::Vector2 areaMin{}, areaMax{};
    std::vector<Ball> balls;
    // Finished lines as point lists; each blocks everything within lineHalfWidth of it.
    std::vector<std::vector<eng::Vector2>> lines;
    float lineHalfWidth = 0.1f;
    // Indexes into balls: the pairs a stroke has still to join, from the first ball to the second.
    std::vector<std::pair<int, int>> pairs;
};
