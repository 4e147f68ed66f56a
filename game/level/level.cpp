#include "level/level.h"

#include <cstddef>

int Level::CellCode(const std::vector<int>& list, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return -1;
    return list[static_cast<std::size_t>(index)];
}

Level Level::Fallback(int slot) {
    Level level;
    level.levelID = slot;
    level.rowNum = 6;
    level.columNum = 6;
    level.moveNum = 20;
    level.anyBallCount = 30;
    level.brush = 1;
    // No colour is in play for the connect goals, so none of them reads as already met.
    level.redLine = level.greenLine = level.blueLine = -1;
    level.orangeLine = level.purpleLine = level.pinkLine = -1;
    return level;
}
