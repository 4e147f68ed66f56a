/*
 * Lays out the board from the level record and answers cell lookups for the chain, clearing and
 * booster code. Start stores the checked side lengths before anything is placed, and the camera,
 * the backdrop and the grids are sized from them. SpawnerBall then allocates the grids and walks
 * the cells row by row, with PlaceBall writing each pooled ball into its cell. Lookups go through
 * BallAt, which answers null for a cell off the board as well as for an empty one.
 */
#include "board/ball_manager.h"

#include <algorithm>
#include <fmt/format.h>

#include "board/static_def.h"
#include "engine/core/debug.h"
#include "engine/core/random.h"
#include "level/camera_manager.h"
#include "level/level_manager.h"
#include "level/tutorial_manager.h"
#include "runtime/pool_mgr.h"

namespace {

// One past the five template codes 0 to 4. Templates are matched first, so a sixth entry in
// allBallType would take this code away from the pearl.
constexpr int kPearlCode = 5;

template <class T>
void MakeGrid(BoardGrid<T>& grid, int rows, int columns) {
    // assign drops the handles of an earlier board as well as resizing, so each cell starts out
    // null.
    grid.assign(static_cast<size_t>(rows), std::vector<eng::Ref<T>>(static_cast<size_t>(columns)));
}

}  // namespace

void BallManager::Start() {
    const Level& level = LevelManager::Instance()->currentlevelData;
    StaticDef::ROW_COUNT = BoardSide(level.rowNum, "rowNum");
    StaticDef::COLUM_COUNT = BoardSide(level.columNum, "columNum");
    if (CameraManager* cameras = CameraManager::Instance())
        cameras->UpdateCameraSize(std::max(StaticDef::ROW_COUNT, StaticDef::COLUM_COUNT));
    if (BoardBackground* back = background.get()) back->Fit(StaticDef::ROW_COUNT, StaticDef::COLUM_COUNT);
    SpawnerBall();
    ReshuffleUntilChain();
    // After the reshuffle, so the tutorial takes the balls that stay.
    if (TutorialManager::IsOn()) TutorialManager::Instance()->InitTutorial();
}

// Zero or less falls back to 6 and anything above kMaxSide is cut to it: 0 gives 6, 9 stays 9 and
// 15 gives 12.
int BallManager::BoardSide(int value, const char* key) {
    if (value >= 1 && value <= kMaxSide) return value;
    const int side = value < 1 ? 6 : kMaxSide;
    eng::Debug::LogError("board.size", fmt::format("{} {} is not a board side; using {}", key, value, side));
    return side;
}

void BallManager::SpawnerBall() {
    const Level& level = LevelManager::Instance()->currentlevelData;
    const int rows = StaticDef::ROW_COUNT;
    const int columns = StaticDef::COLUM_COUNT;
    MakeGrid(balls, rows, columns);
    if (level.hasIce) MakeGrid(ices, rows, columns);
    else ices.clear();
    if (level.hasWater) MakeGrid(waters, rows, columns);
    else waters.clear();
    // Row-major index into the level's code lists: with 6 columns, row 2, column 3 reads entry 15.
    tempIndex = 0;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column, ++tempIndex) SpawnCell(level, row, column, tempIndex);
}

// The callbacks capture row and column by reference, so they must run before GetObj returns. With
// five templates, codes 0 to 4 pick a template, 5 a pearl and -1 a random ball.
void BallManager::SpawnCell(const Level& level, int row, int column, int k) {
    PoolMgr* pool = PoolMgr::Instance();
    if (!level.isSpecialLevel) {
        PlaceRandomBall(row, column);
    } else {
        const int code = Level::CellCode(level.ballsList, k);
        if (code >= 0 && code < static_cast<int>(allBallType.size())) PlaceTemplate(allBallType[code], row, column);
        else if (code == kPearlCode && pool) pool->GetObj("Ball/Pearl", [&](eng::GameObject* o) { PlaceBall(o, row, column); });
        else if (code == -1) PlaceRandomBall(row, column);
        // any other code leaves the cell empty until the first refill
    }
    if (level.hasIce && Level::CellCode(level.iceList, k) != -1 && pool)
        pool->GetObj("Ball/Ice", [&](eng::GameObject* o) {
            PlaceOnCell(o, row, column);
            ices[row][column] = o->GetComponent<Ice>();
        });
    if (level.hasWater && Level::CellCode(level.waterList, k) != -1 && pool)
        pool->GetObj("Ball/Water", [&](eng::GameObject* o) {
            PlaceOnCell(o, row, column);
            waters[row][column] = o->GetComponent<Water>();
        });
}

void BallManager::PlaceRandomBall(int row, int column) {
    if (allBallType.empty()) {
        eng::Debug::LogError("board.templates", "the board has no ball templates");
        return;
    }
    ballType = eng::Random::Range(0, static_cast<int>(allBallType.size()));
    PlaceTemplate(allBallType[static_cast<size_t>(ballType)], row, column);
}

void BallManager::PlaceTemplate(const eng::Prefab* prefab, int row, int column) {
    if (PoolMgr* pool = PoolMgr::Instance())
        pool->GetObjInObj(prefab, [&](eng::GameObject* o) { PlaceBall(o, row, column); });
}

void BallManager::PlaceBall(eng::GameObject* obj, int row, int column) {
    Ball* ball = obj->GetComponent<Ball>();
    if (!ball) {
        eng::Debug::LogError("board.template", "\"" + obj->name + "\" has no Ball component");
        return;
    }
    PlaceOnCell(obj, row, column);
    // A pooled object may come back at another scale: CollectBall shrinks a pearl to zero before
    // returning it.
    obj->transform()->SetLocalScale({Ball::kRestScale, Ball::kRestScale, Ball::kRestScale});
    ball->UpdateGridValue(row, column);
    // The ball's own indices and this entry must agree; EmptyCell and the top-edge fade both
    // compare them.
    balls[row][column] = ball;
}

void BallManager::PlaceOnCell(eng::GameObject* obj, int row, int column) {
    obj->transform()->SetParent(transform(), false);
    obj->transform()->SetLocalPosition(StaticDef::CellPosition(row, column));
}

bool BallManager::InGrid(int row, int column) const {
    return row >= 0 && row < rowCount() && column >= 0 && column < columnCount();
}

Ball* BallManager::BallAt(int row, int column) const {
    return InGrid(row, column) ? balls[row][column].get() : nullptr;
}

// x is the row and y the column. The negated tests also turn NaN away; on six rows, 5.9 names row
// 5 and 6.0 gives null.
Ball* BallManager::GetBall(eng::Vector2 cell) const {
    // Compared as floats first: a cast of an out-of-range float is undefined. Truncation runs
    // towards zero, so -0.5 still names row 0.
    if (!(cell.x > -1 && cell.x < static_cast<float>(rowCount()))) return nullptr;
    if (!(cell.y > -1 && cell.y < static_cast<float>(columnCount()))) return nullptr;
    return BallAt(static_cast<int>(cell.x), static_cast<int>(cell.y));
}

// Cells off the board are ignored, so a bomb in a corner needs no bounds check of its own, and
// pearls around its centre are spared.
void BallManager::AddBall(int row, int column) {
    Ball* ball = BallAt(row, column);
    if (ball && ball->type != EColor_Type::Pearl) chooseList.emplace_back(ball);
}

const char* BallManager::ChooseFXPath(EColor_Type kind) {
    static constexpr const char* paths[] = {"FX/Sp_Blue",   "FX/Sp_Green",  "FX/Sp_Orange",
                                            "FX/Sp_Pink",   "FX/Sp_Purple", "FX/Sp_Red"};
    auto k = static_cast<size_t>(kind);
    return k < std::size(paths) ? paths[k] : nullptr;
}

void BallManager::GenerateChooseFX(Ball* ball) {
    PoolMgr* pool = PoolMgr::Instance();
    if (!ball || !pool) return;
    if (const char* path = ChooseFXPath(ball->type)) str = path;  // a pearl reuses the last path
    if (str.empty()) return;
    // The ball can be gone by the time the effect arrives; the position taken at the call then
    // stands in for it.
    eng::Ref<Ball> target = ball;
    eng::Vector3 at = ball->transform()->position();
    pool->GetObjAsync(str, [target, at](eng::GameObject* fx) {
        Ball* b = target.get();
        fx->transform()->SetPosition(b ? b->transform()->position() : at);
    });
}
