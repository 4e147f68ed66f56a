#pragma once
// Plays the lines of a connect level through the headless driver: plans every open pair with
// the router, then draws one stroke at a time with the real pointer (press on a ball, moves in
// world points, release) and lets the board settle. Keeps its plan while the board goes as
// planned and plans afresh, keeping a wider berth, after a line fails. As the casual player it
// draws the planned lines in the order it happens to notice them, and sometimes first tries a
// blocked pair straight or slips onto another ball (casual_strokes.h).
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "diagnostics/autoplay/connect_router.h"
#include "diagnostics/autoplay/connect_scene.h"
#include "diagnostics/autoplay/player_model.h"
#include "diagnostics/autoplay/sim_rng.h"

class Driver;

class ConnectPlayer {
public:
    enum class Outcome { Joined, Failed, Ignored, NoRoute };
    struct Options {
        int pointFrames = 2;       // frames between two pointer points
        int settleFrames = 30;     // after a stroke: the joined balls' punch and the error mark
        float widerBerth = 0.03f;  // more clearance between lines per failed line
        PlayerModel model;
        unsigned long long seed = 0;  // the casual player's habits
    };

    explicit ConnectPlayer(Driver& driver);
    ConnectPlayer(Driver& driver, Options options);

    // Draws the next planned line and says what the board made of it.
    Outcome PlayLine();
    // A press on an open ball, the way a player meets the out-of-moves check.
    void PressOpenBall();
    // Why the last plan failed, for the attempt's detail.
    const std::string& problem() const { return problem_; }
    int failures() const { return failures_ + missteps_; }
    // From now on only planned lines: the moves left were paid for.
    void SetCareful() { careful_ = true; }

private:
    struct Planned {
        std::pair<int, int> pair;
        ConnectRouter::Stroke stroke;
    };

    static ConnectScene::Board ReadBoard();
    bool PlanFits(const ConnectScene::Board& board) const;
    bool Plan(const ConnectScene::Board& board);
    // The casual player's own stroke for the next pair, when it draws one instead of the plan.
    std::optional<ConnectRouter::Stroke> Misstep(const ConnectScene::Board& board, std::pair<int, int> pair);
    void Draw(const ConnectRouter::Stroke& stroke, const ConnectLayout::Ball& goal);
    void Command(const nlohmann::json& command);

    Driver& driver_;
    Options options_;
    std::vector<Planned> plan_;
    int failures_ = 0;   // planned lines that failed
    int missteps_ = 0;   // casual strokes that failed, as they were bound to
    bool careful_ = false;
    std::set<std::pair<int, int>> triedStraight_;
    std::set<std::pair<int, int>> justFailed_;  // pairs whose last line failed
    SimRng rng_;
    std::string problem_;
};
