#pragma once
// Per-level figures of a sim run, per player model, and the findings drawn from them; written as
// balance.json.
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "diagnostics/autoplay/attempt_result.h"
#include "diagnostics/autoplay/difficulty_bands.h"

struct ModelFigures {
    int attempts = 0;
    int wins = 0;              // on the level's own budget
    double winRate = 0;
    double meanMovesLeft = 0;  // over those wins
    double meanStars = 0;      // over those wins
    double meanMoves = 0;
    int nearMisses = 0;        // out of moves within the run's threshold of the goals
    int saves = 0;             // near misses the bought +3 moves turned into wins
    double continueRate = 0;   // share of attempts that bought the +3 moves
    double saveRate = 0;       // saves / nearMisses
    std::map<std::string, double> causeRates;  // share of all attempts lost with that cause
};

struct LevelFigures {
    int level = 0;
    int levelDiff = 0;
    int moveBudget = 0;
    std::string mode;
    DifficultyBands::Band band;              // for the casual player's win rate
    int suggestedMoveNum = 0;                // on a run with extra moves: the budget the band aims at
    std::map<std::string, ModelFigures> models;  // by player model name

    const ModelFigures* Of(const std::string& player) const;
};

class BalanceReport {
public:
    void Add(const AttemptResult& r);
    std::vector<LevelFigures> Levels() const;
    // What a level file should change, or what went wrong, one line each.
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
    static ModelFigures Figures(const std::vector<AttemptResult>& runs);
    static void LevelFindings(const LevelFigures& f, std::vector<std::string>& lines);
    // Per label: the casual win rates reached, and the near misses saved.
    nlohmann::ordered_json Summary(const std::vector<LevelFigures>& levels) const;

    std::map<int, std::map<std::string, std::vector<AttemptResult>>> byLevel_;
    int attempts_ = 0, softLocks_ = 0, errors_ = 0;
    double gameSeconds_ = 0, wallSeconds_ = 0;
};
