#pragma once
// The casual player's link move: it looks over the board from a different corner each move,
// sees short chains always and medium ones only sometimes, notices a square only sometimes,
// and draws the first chain that is good enough instead of searching for the best.
#include <optional>

#include "diagnostics/autoplay/move_chooser.h"
#include "diagnostics/autoplay/player_model.h"
#include "diagnostics/autoplay/sim_rng.h"

class CasualChooser {
public:
    CasualChooser(const PlayerModel& model, unsigned long long seed);

    std::optional<ChosenMove> Choose(const BoardSnapshot& board);

private:
    PlayerModel model_;
    SimRng rng_;
};
