// The counters of the attempt and the game flow's fields, by their own names. Object handles are
// left out: they mean nothing outside the process.
#include "diagnostics/driver/state_sections.h"
#include "level/game_manager.h"
#include "level/player.h"

using json = nlohmann::ordered_json;

namespace {

// Rocket and Change are matched by name and every other value reads "Bomb", so a new prop type
// needs its own case to be told apart.
const char* PropName(Prop_Type type) {
    switch (type) {
        case Prop_Type::Rocket: return "Rocket";
        case Prop_Type::Change: return "Change";
        default: return "Bomb";
    }
}

}  // namespace

namespace driver_state {

// Null both when there is no game manager and when the manager has no player yet. Otherwise the
// values are copied as they stand, so a script gets the change between two answers by subtracting.
json Player() {
    const GameManager* game = GameManager::Instance();
    // The colons pick the global class, because inside this namespace Player is this function.
    const ::Player* p = game ? game->player.get() : nullptr;
    if (!p) return nullptr;
    return {
        {"currentMove", p->currentMove},
        {"currentRedBall", p->currentRedBall},
        {"currentOrangeBall", p->currentOrangeBall},
        {"currentGreenBall", p->currentGreenBall},
        {"currentPurpleBall", p->currentPurpleBall},
        {"currentBlueBall", p->currentBlueBall},
        {"currentAnyBall", p->currentAnyBall},
        {"pearl", p->pearl},
        {"water", p->water},
        {"ice", p->ice},
        {"currentRedLine", p->currentRedLine},
        {"currentOrangeLine", p->currentOrangeLine},
        {"currentGreenLine", p->currentGreenLine},
        {"currentPurpleLine", p->currentPurpleLine},
        {"currentBlueLine", p->currentBlueLine},
        {"currentPinkLine", p->currentPinkLine},
    };
}

// Needs only the manager, so it can answer while the player part is still null. The "type" text is
// worked out the same way as in driver_state::Mode, and the two have to stay in step for scripts
// that compare them.
json Game() {
    const GameManager* g = GameManager::Instance();
    if (!g) return nullptr;
    return {
        {"type", g->type == Game_Type::Connect ? "Connect" : "Eliminate"},
        {"isGameOver", g->isGameOver},
        {"isUseItem", g->isUseItem},
        {"canChooseBall", g->canChooseBall},
        {"isFirstOut", g->isFirstOut},
        {"propType", PropName(g->propType)},
        {"starNum", g->starNum},
        {"useMoveIndex", g->useMoveIndex},
        {"collectblueBalls", g->collectblueBalls},
        {"Make12Link", g->Make12Link},
        {"triggerRocketsNum", g->triggerRocketsNum},
    };
}

}  // namespace driver_state
