#pragma once
// The link-mode board: the grids of balls, ice and water built from the level record, the search
// for a chain of three, and the reshuffle of a board that offers none.
#include <string>
#include <vector>

#include "board/ball.h"
#include "board/board_background.h"
#include "board/ecolor_type.h"
#include "board/ice.h"
#include "board/water.h"
#include "engine/core/math.h"
#include "engine/core/prefab.h"
#include "engine/core/ref.h"
#include "runtime/single_component.h"

// [row][column]; an empty cell holds a null handle.
struct Level;

template <class T>
using BoardGrid = std::vector<std::vector<eng::Ref<T>>>;

class BallManager : public SingleComponent<BallManager> {
public:
    // A side above this is a broken level file; the board is cut down to it.
    static constexpr int kMaxSide = 12;
    // A board that could not hold a chain would otherwise be reshuffled for ever.
    static constexpr int kMaxReshuffles = 50;

    // The chain being drawn and the cells waiting to become water.
    std::vector<eng::Ref<Ball>> chooseList;
    std::vector<eng::Vector2> waterIndex;
    // Ball templates in code order: Bule, Green, Orange, Purple, Red.
    std::vector<const eng::Prefab*> allBallType;
    EColor_Type nowType = EColor_Type::Bule;
    eng::Ref<Ball> lastChooseBall;

    BoardGrid<Ball> balls;
    BoardGrid<Water> waters;  // only for levels with water
    BoardGrid<Ice> ices;      // only for levels with ice
    bool hasRectangle = false;
    std::vector<std::vector<int>> check;

    int ballType = 0;
    std::string str;
    int tempIndex = 0;
    int index = 0;
    eng::Vector3 starOffset{-0.25f, -0.25f, 0};
    eng::Ref<eng::GameObject> rocket;
    eng::Ref<Ball> tempBall;

    // The board's backdrop, fitted to the level's size at start.
    eng::Ref<BoardBackground> background;

    void Start() override;

    void SpawnerBall();
    void SpawnerRandomBall();
    bool CheckBallDFS();
    bool DFS(int i, int j, EColor_Type kind, int depth);
    // Reshuffles until the board offers a chain, at most kMaxReshuffles times; false (logged) if not.
    bool ReshuffleUntilChain();

    void AddBall(int row, int column);
    // The ball at (row, column), components truncated; null outside the grid or on an empty cell.
    Ball* GetBall(eng::Vector2 cell) const;
    void GenerateChooseFX(Ball* ball);

    int rowCount() const { return static_cast<int>(balls.size()); }
    int columnCount() const { return balls.empty() ? 0 : static_cast<int>(balls[0].size()); }
    bool InGrid(int row, int column) const;
    Ball* BallAt(int row, int column) const;

    static const char* ChooseFXPath(EColor_Type kind);

private:
    static int BoardSide(int value, const char* key);
    void SpawnCell(const Level& level, int row, int column, int k);
    void PlaceRandomBall(int row, int column);
    void PlaceTemplate(const eng::Prefab* prefab, int row, int column);
    void PlaceBall(eng::GameObject* obj, int row, int column);
    void PlaceOnCell(eng::GameObject* obj, int row, int column);
    void ResetCheck();

    // ---- Linking and clearing: ball_manager_link.cpp, ball_manager_clear.cpp ----
public:
    static constexpr int kSquareLevel = 103;  // loops close squares from this level on
    static constexpr float BREAK_INTERVAL = 0.06f;
    static constexpr float SETTLE_TIME = 0.3f;
    static constexpr float SQUARE_PAUSE = 0.1f;
    static constexpr float PEARL_PAUSE = 0.6f;

    void ChangeChooseBall(Ball* ball);
    bool IsCanAddBall(Ball* ball) const;
    void RemoveToChooseBall(Ball* ball);
    void GetAndAddBall(int row, int column, eng::Vector3 hitPoint);
    bool CheckRectangle(Ball* ball);
    void RectangleChoose(Ball* ball);
    void RectangleDisChoose(Ball* ball);
    // Drops the chain in hand without weighing it (input was switched off under it).
    void CancelChain();

    void CheckEliminate();
    eng::Routine EliminateBallOrderly();
    void RectangleEliminate();
    void MoveBall();
    void GenerateNewBall();
    void ClearList();
    void GenerateBrokeFX(Ball* ball);
    // Clears one ball: burst, ice hit, back to the pool, counted by the goals. The caller
    // empties its cell.
    void BrokenBall(Ball* ball);
    eng::Routine GenerateStarItem(int num, eng::Vector3 pos);

    static const char* BrokeFXPath(EColor_Type kind);
    // "Nice!" to "Supreb!" for chains of 5 to 8 entries; null otherwise.
    static const char* PraiseText(int count);
    // Stars a released chain of `count` balls earns.
    static int StarsFor(int count);

private:
    bool InChain(const Ball* ball) const;
    void AppendToChain(Ball* ball);
    void PlayCombo(int number);
    void UpdateJinDu(int count, bool rectangle);
    void BreakChainBall(Ball* ball);
    void EmptyCell(Ball* ball);
    int CollectPearls();
    void DropAndRefill();

    // What the end of a move does differs by what made the move.
    struct MoveEnd {
        bool refill;          // cells were emptied: water spreads, balls fall, new ones drop
        bool putBoosterAway;  // a booster disarms itself; a chain leaves isUseItem alone
    };
    // Chains and boosters alike: the board settles, pearls on the bottom row are collected, the
    // game flow has its say, a board without a chain is reshuffled and input comes back.
    eng::Routine EndMove(MoveEnd end);
    // ---- end of linking and clearing ----

    // ---- Obstacles and boosters: ball_manager_obstacles.cpp, ball_manager_boosters.cpp ----
public:
    void BrokeIce(int rowIndex, int columIndex);
    void WaterCheck();
    bool CheckWaterBordering(const Ball* ball) const;
    void WaterGenerate();
    // The armed booster fires on the pressed ball.
    void UseProp(Ball* ball);
    void BoombEliminate(Ball* ball);
    eng::Routine EliminateChooseBall();
    void RocketEliminate(Ball* ball);
    eng::Routine RocketSpawner(eng::Ref<eng::GameObject> flying);

private:
    bool IsWaterCell(int row, int column) const;
    // ---- end of obstacles and boosters ----
};
