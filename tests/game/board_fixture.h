#pragma once
// A level scene's managers and a link-mode board built from a record given by the test.
#include <string>
#include <vector>

#include "board/ball_manager.h"
#include "board/static_def.h"
#include "engine/core/prefab.h"
#include "engine/core/random.h"
#include "game_test_base.h"
#include "level/level_manager.h"
#include "runtime/pool_mgr.h"
#include "runtime/res_mgr.h"
#include "scenes/game_templates.h"

namespace board_test {

constexpr int kEmpty = 9;  // a code that places nothing

class BoardTest : public gametest::GameTest {
protected:
    BoardTest() {
        RegisterGameTemplates();
        auto* managers = eng::GameObject::Create("GameRoot");
        pool = managers->AddComponent<PoolMgr>();
        managers->AddComponent<ResMgr>();
        eng::Random::InitState(42);
    }

    static Level Special(int rows, int columns, std::vector<int> balls) {
        Level l;
        l.rowNum = rows;
        l.columNum = columns;
        l.moveNum = 10;
        l.isSpecialLevel = true;
        l.ballsList = std::move(balls);
        return l;
    }

    // Started: runs the board's start hook. Otherwise only the grids are built, with no reshuffle.
    BallManager* MakeBoard(const Level& level, bool started) {
        LevelManager::Instance()->currentlevelData = level;
        auto* root = eng::GameObject::Create("Eliminate");
        root->SetActive(false);
        board = root->AddComponent<BallManager>();
        for (const std::string& path : LinkBallTemplatePaths())
            board->allBallType.push_back(eng::PrefabRegistry::Find(path));
        if (started) {
            root->SetActive(true);
            Step(1);
        } else {
            StaticDef::ROW_COUNT = level.rowNum;
            StaticDef::COLUM_COUNT = level.columNum;
            board->SpawnerBall();
        }
        return board;
    }

    Ball* At(int row, int column) const { return board->BallAt(row, column); }
    static bool Linkable(const Ball* b) {
        return b && b->type != EColor_Type::Pearl && b->type != EColor_Type::Pink;
    }

    PoolMgr* pool = nullptr;
    BallManager* board = nullptr;
};

}  // namespace board_test
