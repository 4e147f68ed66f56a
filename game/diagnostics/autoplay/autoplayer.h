#pragma once
// Plays one attempt at a level through the headless driver: the real pointer path at the screen
// positions of the board's cells (or, on a connect level, along the lines it plans), every
// animation on virtual time. Watches for soft-locks while it plays: input locked with nothing
// running, or a board left without a chain.
#include <memory>
#include <optional>
#include <string>

#include "diagnostics/autoplay/attempt_result.h"
#include "diagnostics/autoplay/board_snapshot.h"
#include "diagnostics/autoplay/casual_chooser.h"
#include "diagnostics/autoplay/connect_player.h"

class Driver;

class Autoplayer {
public:
    struct Options {
        double lockSeconds = 15;       // input locked this long with nothing running is a soft-lock
        double panelSeconds = 30;      // a panel left waiting this long ends the attempt
        double maxGameSeconds = 1200;  // an attempt running longer than this has hung
        int dragFrames = 3;            // frames between the pointer's cells
        int ignoredMovesAllowed = 3;   // chains that did nothing in a row before giving up
        PlayerModel player;
        // Out of moves with at most this much of the goals left (balls, cells, pearls, ice on a
        // link level; lines on a connect level), the +3 moves are bought for coins. 0: never.
        int continueBalls = 8;
        int continueLines = 2;
        // Added to the budget at the start, so a run can tell how many moves an attempt needs.
        int extraMoves = 0;
        ConnectPlayer::Options connect;
    };

    explicit Autoplayer(std::string dataDir);
    Autoplayer(std::string dataDir, Options options);
    ~Autoplayer();

    AttemptResult Play(int level, unsigned long long seed);
    void SetPlayer(const PlayerModel& player) { options_.player = player; }
    Driver& driver() { return *driver_; }

private:
    enum class Wait { Ready, Won, OutOfMoves, SoftLock, StuckPanel, Timeout };
    Wait WaitForTurn(AttemptResult& result);
    void Finish(Wait how, AttemptResult& result);
    void FinishWin(AttemptResult& result);
    void PlayEliminate(AttemptResult& result);
    bool MoveOnce(AttemptResult& result);
    void TapGuide();
    // The continuation (autoplayer_continue.cpp): true when +3 moves were bought and play goes on.
    bool TryContinue(AttemptResult& result);
    bool BuyMoves();
    static int GoalUnitsLeft(bool link);
    // Connect levels (autoplayer_connect.cpp).
    void PlayConnect(AttemptResult& result);
    bool LineOnce(ConnectPlayer& lines, AttemptResult& result);
    void Command(const nlohmann::json& command);
    void StepFrames(int frames);
    double Now();
    bool PanelShowing(std::string* name);
    static std::vector<std::string> OpenGoals();

    std::string dataDir_;
    Options options_;
    std::unique_ptr<Driver> driver_;
    double startTime_ = 0;
    int ignored_ = 0;
    std::optional<CasualChooser> casual_;
};
