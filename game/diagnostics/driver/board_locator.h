#pragma once
// Where the driver's cells and world points land on screen: cells are (row, col) of the link-mode
// board, row 0 at the bottom; world points go through the main camera.
#include <array>

#include "engine/core/math.h"

class BallManager;

class BoardLocator {
public:
    // The running board, or a DriverError when the level scene has no link-mode board showing.
    static BallManager& Board();
    // A DriverError for a cell off the board.
    static eng::Vector3 CellWorld(std::array<int, 2> cell);
    static eng::Vector2 WorldToScreen(eng::Vector3 world);
};
