/*
 * Turns a board cell into a world point and a world point into a screen point, throwing
 * DriverError when the board, cell or camera is unusable. Board and camera are looked up on each
 * call, so nothing is kept between calls.
 */
#include "diagnostics/driver/board_locator.h"

#include <fmt/format.h>

#include "board/ball_manager.h"
#include "board/static_def.h"
#include "diagnostics/driver/driver_error.h"
#include "engine/render/camera.h"

BallManager& BoardLocator::Board() {
    BallManager* board = BallManager::Instance();
    // A board that exists but is hidden or has no rows counts as not showing.
    if (!board || !board->gameObject->activeInHierarchy() || board->rowCount() == 0)
        throw DriverError("no link-mode board is showing");
    return *board;
}

eng::Vector3 BoardLocator::CellWorld(std::array<int, 2> cell) {
    BallManager& board = Board();
    if (!board.InGrid(cell[0], cell[1]))
        throw DriverError(fmt::format("cell [{}, {}] is outside the {}x{} board", cell[0], cell[1], board.rowCount(),
                                      board.columnCount()));
    return board.transform()->TransformPoint(StaticDef::CellPosition(cell[0], cell[1]));
}

eng::Vector2 BoardLocator::WorldToScreen(eng::Vector3 world) {
    eng::Camera* cam = eng::Camera::main();
    if (!cam || !cam->CanProject()) throw DriverError("no main camera to aim with");
    eng::Vector3 s = cam->WorldToScreenPoint(world);
    return {s.x, s.y};
}
