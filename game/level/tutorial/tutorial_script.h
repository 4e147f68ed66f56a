#pragma once
// The guided first move of a level: its hint, the balls the player may link (the first is where
// the hand starts) and how the hand walks over them.
#include <string_view>
#include <vector>

#include "engine/core/math.h"

struct TutorialScript {
    // Square: the hand walks ball 0 → 1 → 2 → 3 → 0. Stroke: one slide from ball 0 to ball 2.
    enum class HandPath { Square, Stroke };

    int level = 0;
    std::string_view text;
    std::vector<eng::Vector2> cells;  // (row, column)
    HandPath hand = HandPath::Stroke;

    // The script of a player level number; null for levels without one. Later passes through the
    // level cycle replay the board without the guidance, so slots do not count here.
    static const TutorialScript* Find(int level);
};
