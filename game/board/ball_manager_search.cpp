// The chain search and the reshuffle of the board.
#include <fmt/format.h>

#include "board/ball_manager.h"
#include "engine/core/debug.h"
#include "level/game_manager.h"
#include "runtime/pool_mgr.h"

namespace {

// Below, above, right, left, then the four diagonals.
constexpr int kSteps[8][2] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}, {-1, -1}, {-1, 1}, {1, 1}, {1, -1}};

}  // namespace

void BallManager::ResetCheck() {
    check.assign(static_cast<size_t>(rowCount()), std::vector<int>(static_cast<size_t>(columnCount()), 0));
}

bool BallManager::CheckBallDFS() {
    ResetCheck();
    for (int row = 0; row < rowCount(); ++row)
        for (int column = 0; column < columnCount(); ++column) {
            Ball* ball = BallAt(row, column);
            if (ball && DFS(row, column, ball->type, 0)) return true;
        }
    return false;
}

bool BallManager::DFS(int i, int j, EColor_Type kind, int depth) {
    if (kind == EColor_Type::Pearl || !InGrid(i, j)) return false;  // pearls are never linked
    Ball* ball = BallAt(i, j);
    if (!ball || ball->type != kind) return false;
    if (check.size() != balls.size() || check[i].size() != balls[i].size()) ResetCheck();
    if (check[i][j] == 1) return false;
    if (depth == 2) return true;
    // The mark only keeps the current path simple; it is lifted on the way back so that a cell
    // missed by one branch can still close a chain through another.
    check[i][j] = 1;
    bool found = false;
    for (const auto& step : kSteps)
        if (DFS(i + step[0], j + step[1], kind, depth + 1)) {
            found = true;
            break;
        }
    check[i][j] = 0;
    return found;
}

void BallManager::SpawnerRandomBall() {
    PoolMgr* pool = PoolMgr::Instance();
    if (!pool) return;
    for (int row = 0; row < rowCount(); ++row)
        for (int column = 0; column < columnCount(); ++column) {
            Ball* old = BallAt(row, column);
            if (!old || old->type == EColor_Type::Pearl) continue;  // pearls stay; empty cells wait for the refill
            balls[row][column] = nullptr;
            pool->PushObj(old->gameObject->name, old->gameObject);
            PlaceRandomBall(row, column);
            if (Ball* fresh = BallAt(row, column)) {
                fresh->DoShow();
                GenerateChooseFX(fresh);
            }
        }
    if (GameManager* game = GameManager::Instance()) game->isUseItem = false;
}

bool BallManager::ReshuffleUntilChain() {
    for (int shuffles = 0; !CheckBallDFS(); ++shuffles) {
        if (shuffles == kMaxReshuffles) {
            eng::Debug::LogError("board.reshuffle", fmt::format("no chain of three after {} reshuffles of the {}x{} board",
                                                                shuffles, rowCount(), columnCount()));
            return false;
        }
        SpawnerRandomBall();
    }
    return true;
}
