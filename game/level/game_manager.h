#pragma once
// Runs one attempt at a level: picks the mode, loads the goal counters, decides win and failure,
// turns the moves left into stars and does the bookkeeping of a win. Also holds the input flags
// both boards read every frame.
#include <array>
#include <vector>

#include "board/prop_type.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "level/game_type.h"
#include "level/player.h"
#include "level_ui/win_reward.h"
#include "runtime/single_component.h"

class Ball;

class GameManager : public SingleComponent<GameManager> {
public:
    static constexpr float WIN_DELAY = 1.7f;      // from the winning move to the star pass
    static constexpr float STAR_INTERVAL = 0.1f;  // between two move stars
    static constexpr float STAR_TAIL = 1.5f;      // after the last star, before the win panel
    static constexpr int TASK_COUNT = 12;

    Game_Type type = Game_Type::Eliminate;
    eng::Ref<eng::GameObject> eliminate;
    eng::Ref<eng::GameObject> connect;
    bool isGameOver = false;
    bool isUseItem = false;
    bool canChooseBall = true;
    bool isFirstOut = true;
    eng::Ref<Player> player;
    Prop_Type propType = Prop_Type::Bomb;
    eng::Ref<eng::GameObject> SuccessFX;
    int starNum = 0;
    int useMoveIndex = 0;
    int collectblueBalls = 0;
    int Make12Link = 0;  // chains of 12 or more this attempt (a task counter)
    int triggerRocketsNum = 0;
    WinReward winReward;  // what the win of this attempt has paid so far

    // Connect on level 1 of every 150 and on every fifth level.
    static Game_Type ModeOf(int level);

    void StartGame();
    void CheckWin();
    void CheckMove();
    void WinSkip();
    void GameFail();
    void DelayFX();
    void DelaySuccess();

    // Forwards to the counters.
    void CheckTarget(Ball* ball);
    void UpdateLine(Ball* ball, int value);
    void UpdateMove();
    void AddMove(int value);
    void CheckIceTarget();
    void CheckWaterTarget();

    // Progress each task gets from a won level (level numbers up to 4 give none).
    std::array<int, TASK_COUNT> TaskProgress(int level, bool firstEnter, int levelDiff) const;

    // Panels that take the board's input while they show (the entry card, the guide, the settings
    // and the quit card). The first to hold keeps what it found and the last to let go gives it
    // back; a move or booster that ends while they show turns input on once they are gone.
    void HoldInput(eng::Component* holder);
    void ReleaseInput(eng::Component* holder);
    bool InputHeld() const { return !inputHolders.empty(); }
    // Won, or out of moves until a continuation is bought: the level's back key rests.
    bool IsEnding() const;

    void Update() override;
    void LateUpdate() override;

private:
    void Win();
    eng::Routine StarRoutine(int k, eng::Vector3 p);
    void ShowMoves();
    // Saves the win with what is known of it now; later calls bank the stars landed since.
    void SaveWin();

    std::vector<eng::Ref<eng::Component>> inputHolders;
    bool inputFound = true;
};
