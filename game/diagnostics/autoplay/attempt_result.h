#pragma once
// The outcome of one autoplayed attempt, as the sim's workers report it (one JSON object a line).
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct AttemptResult {
    int level = 0;
    unsigned long long seed = 0;
    std::string player = "strong";  // the player model (player_model.h)
    std::string mode = "Eliminate";
    int levelDiff = 0;
    int moveBudget = 0;    // the level's moveNum
    int extraMoves = 0;    // given on top of it, to measure the moves an attempt needs
    bool won = false;
    int movesLeft = 0;     // at the winning move, before the star pass spends them
    int stars = 0;
    int moves = 0;         // moves made
    // The continue offer: out of moves with leftAtFail goal units still to do; a near miss
    // (within the run's threshold) bought the +3 moves.
    int leftAtFail = 0;
    bool nearMiss = false;
    bool continued = false;
    // Why an attempt was lost: the goals left open ("red", "any", "pearl", "ice", "water", ...)
    // or what went wrong ("softlock_input", "softlock_no_chain", "move_ignored", "timeout", "error").
    std::vector<std::string> causes;
    double gameSeconds = 0;
    double wallSeconds = 0;
    std::string detail;

    bool softLock() const;
    // Won on the level's own budget: without the bought moves, and within moveBudget on a run
    // that gave extra moves.
    bool wonOnBudget() const { return won && !continued && moves <= moveBudget; }
    nlohmann::json ToJson() const;
    static AttemptResult FromJson(const nlohmann::json& j);
};
