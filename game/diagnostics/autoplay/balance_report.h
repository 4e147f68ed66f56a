#pragma once
// Per-level figures of a sim run and the findings drawn from them; written as balance.json.
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "diagnostics/autoplay/attempt_result.h"

struct LevelFigures {
    int level = 0;
    int levelDiff = 0;
    int moveBudget = 0;
    std::string mode;
    int attempts = 0;
    int wins = 0;
    double winRate = 0;
    double meanMovesLeft = 0;  // over won attempts
    double meanStars = 0;      // over won attempts
    double meanMoves = 0;
    std::map<std::string, double> causeRates;  // share of all attempts lost with that cause
};

class BalanceReport {
public:
    void Add(const AttemptResult& r);
    std::vector<LevelFigures> Levels() const;
    // What a level file should change, one line per level that needs it.
    std::vector<std::string> Findings() const;
    nlohmann::ordered_json ToJson() const;
    // A cause that means the game or the autoplayer went wrong, not that the level is hard.
    static bool IsFault(const std::string& cause);

    int attempts() const { return attempts_; }
    int softLocks() const { return softLocks_; }
    int errors() const { return errors_; }
    double gameSeconds() const { return gameSeconds_; }
    double wallSeconds() const { return wallSeconds_; }

private:
    std::map<int, std::vector<AttemptResult>> byLevel_;
    int attempts_ = 0, softLocks_ = 0, errors_ = 0;
    double gameSeconds_ = 0, wallSeconds_ = 0;
};
