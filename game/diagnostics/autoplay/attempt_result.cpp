/*
 * Turns an attempt's outcome into JSON and back, and tells soft locks from other losses. ToJson
 * and FromJson must use the same keys, since a key that differs is read as its default without an
 * error.
 */
#include "diagnostics/autoplay/attempt_result.h"

#include <algorithm>

bool AttemptResult::softLock() const {
    // rfind from position 0 can match only at the start, so this is a prefix test:
    // "softlock_input" counts, "timeout" does not.
    return std::any_of(causes.begin(), causes.end(), [](const std::string& c) { return c.rfind("softlock", 0) == 0; });
}

nlohmann::json AttemptResult::ToJson() const {
    return {{"level", level},   {"seed", seed},     {"player", player}, {"leftAtFail", leftAtFail},
            {"nearMiss", nearMiss}, {"continued", continued},     {"mode", mode},   {"levelDiff", levelDiff}, {"moveBudget", moveBudget},
            {"extraMoves", extraMoves},
            {"won", won},       {"movesLeft", movesLeft}, {"stars", stars},
            {"moves", moves},   {"causes", causes}, {"gameSeconds", gameSeconds}, {"wallSeconds", wallSeconds},
            {"detail", detail}};
}

AttemptResult AttemptResult::FromJson(const nlohmann::json& j) {
    // A missing key takes its default, but a value of the wrong type throws.
    AttemptResult r;
    r.level = j.value("level", 0);
    // The default also sets the type read: a plain 0 would cut a large seed down to an int.
    r.seed = j.value("seed", 0ull);
    r.player = j.value("player", std::string("strong"));
    r.leftAtFail = j.value("leftAtFail", 0);
    r.nearMiss = j.value("nearMiss", false);
    r.continued = j.value("continued", false);
    r.mode = j.value("mode", std::string("Eliminate"));
    r.levelDiff = j.value("levelDiff", 0);
    r.moveBudget = j.value("moveBudget", 0);
    r.extraMoves = j.value("extraMoves", 0);
    r.won = j.value("won", false);
    r.movesLeft = j.value("movesLeft", 0);
    r.stars = j.value("stars", 0);
    r.moves = j.value("moves", 0);
    r.causes = j.value("causes", std::vector<std::string>{});
    r.gameSeconds = j.value("gameSeconds", 0.0);
    r.wallSeconds = j.value("wallSeconds", 0.0);
    r.detail = j.value("detail", std::string());
    return r;
}
