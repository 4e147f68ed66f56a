#pragma once
// Who the autoplayer plays as. "strong" is the planner that sees the whole board and takes the
// best move it can find. "casual" plays the way a typical person does; its habits are the
// numbers below, each chosen per move or per line from the attempt's seed. Moves bought at the
// continue offer are played with the strong player's attention by both.
#include <optional>
#include <string>

struct PlayerModel {
    enum class Kind { Strong, Casual };

    Kind kind = Kind::Strong;

    // Link boards.
    int shortChain = 5;           // chains up to this long are always seen
    int mediumChain = 7;          // longer ones up to this, only on some moves
    double mediumChance = 0.5;    // share of moves on which the medium chains are seen too
    double goodEnough = 0.7;      // takes the first chain worth this share of the best one seen
    double squareChance = 0.4;    // share of moves on which an open square is noticed

    // Connect boards.
    double straightTry = 0.9;     // a pair whose straight join is blocked is first tried straight
    double slipChance = 0.12;     // any line: the finger slips onto another ball
    double retrySlip = 0.4;       // the next try at a pair whose line just failed slips too

    static PlayerModel Strong();
    static PlayerModel Casual();
    // "strong" or "casual"; nullopt for anything else.
    static std::optional<PlayerModel> Named(const std::string& name);
    const char* Name() const;
    bool casual() const { return kind == Kind::Casual; }
};
