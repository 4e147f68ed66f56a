// Ice under the cleared cells takes its hits, and water spreads over the cells of a clearing
// that touched it.
#include "board/ball_manager.h"
#include "engine/core/game_object.h"
#include "level/game_manager.h"
#include "level/level_manager.h"
#include "runtime/music_mgr.h"
#include "runtime/pool_mgr.h"

namespace {

// Below, left, right, above, above right, above left, below left, below right.
constexpr int kWaterSteps[8][2] = {{-1, 0}, {0, -1}, {0, 1}, {1, 0}, {1, 1}, {1, -1}, {-1, -1}, {-1, 1}};

const Level& CurrentLevel() { return LevelManager::Instance()->currentlevelData; }

// Gives null both for a cell outside the grid and for an empty one. Each row is checked against
// its own length, so a grid that is not filled yet can be asked too.
template <class T>
T* CellOf(const BoardGrid<T>& grid, int row, int column) {
    if (row < 0 || column < 0 || row >= static_cast<int>(grid.size())) return nullptr;
    const auto& line = grid[static_cast<size_t>(row)];
    return column < static_cast<int>(line.size()) ? line[static_cast<size_t>(column)].get() : nullptr;
}

}  // namespace

void BallManager::BrokeIce(int rowIndex, int columIndex) {
    if (!CurrentLevel().hasIce) return;
    Ice* ice = CellOf(ices, rowIndex, columIndex);
    // Ice that reports false stays in its cell for another hit.
    if (!ice || !ice->UpdateIceState()) return;
    // From here on the cell counts as free of ice, so WaterGenerate can flood it.
    ices[static_cast<size_t>(rowIndex)][static_cast<size_t>(columIndex)] = nullptr;
    if (GameManager* gm = GameManager::Instance()) gm->CheckIceTarget();
}

// A cell queued in waterIndex already counts as water before its tile exists. Queued cells hold
// the row in x and the column in y, and small whole numbers compare exactly as floats.
bool BallManager::IsWaterCell(int row, int column) const {
    if (!InGrid(row, column)) return false;
    if (CellOf(waters, row, column)) return true;
    const eng::Vector2 cell{static_cast<float>(row), static_cast<float>(column)};
    for (const eng::Vector2& queued : waterIndex)
        if (queued == cell) return true;
    return false;
}

bool BallManager::CheckWaterBordering(const Ball* ball) const {
    if (!ball) return false;
    for (const auto& step : kWaterSteps)
        if (IsWaterCell(ball->rowIndex + step[0], ball->columIndex + step[1])) return true;
    return false;
}

// One ball touching water is enough to queue the cells of the whole chain. With water at (1, 1),
// the chain (2, 2), (2, 3), (2, 4) queues all three cells, though only the first borders it.
void BallManager::WaterCheck() {
    if (!CurrentLevel().hasWater) return;
    for (const eng::Ref<Ball>& entry : chooseList) {
        if (!CheckWaterBordering(entry.get())) continue;
        for (const eng::Ref<Ball>& b : chooseList)
            if (const Ball* ball = b.get())
                waterIndex.push_back({static_cast<float>(ball->rowIndex), static_cast<float>(ball->columIndex)});
        // Stopping at the first contact keeps the chain from being queued again for each further
        // ball that touches water.
        return;
    }
}

void BallManager::WaterGenerate() {
    const Level& level = CurrentLevel();
    if (!level.hasWater) return;
    PoolMgr* pool = PoolMgr::Instance();
    for (const eng::Vector2& cell : waterIndex) {
        const int row = static_cast<int>(cell.x), column = static_cast<int>(cell.y);
        if (!InGrid(row, column)) continue;
        // The queue is emptied at the end, so a cell skipped here is not retried.
        if (level.hasIce && CellOf(ices, row, column)) continue;  // ice keeps the water out, for good
        if (MusicMgr* music = MusicMgr::Instance()) music->PlaySoundOneShot("water");
        const bool fits = row < static_cast<int>(waters.size()) && column < static_cast<int>(waters[static_cast<size_t>(row)].size());
        // A closed square queues its closing cell twice; the second entry stops here once the
        // first has its tile.
        if (!fits || !pool || CellOf(waters, row, column)) continue;
        // The callback borrows row and column by reference, so it has to run before GetObj
        // returns.
        pool->GetObj("Ball/Water", [&](eng::GameObject* obj) {
            PlaceOnCell(obj, row, column);
            waters[static_cast<size_t>(row)][static_cast<size_t>(column)] = obj->GetComponent<Water>();
            if (GameManager* gm = GameManager::Instance()) gm->CheckWaterTarget();
        });
    }
    waterIndex.clear();
}
