// The connect-mode balls: kind, world position and whether each is joined to its partner.
#include "board/ball.h"
#include "diagnostics/driver/state_sections.h"
#include "level/connect/ball_connect.h"
#include "scenes/level_scene.h"

using json = nlohmann::ordered_json;

namespace driver_state {

// Null means that no connect board is in view, while an empty list means that the board is active
// but has no balls.
json Connect() {
    const LevelScene* scene = LevelScene::Instance();
    const eng::GameObject* root = scene ? scene->connect.get() : nullptr;
    if (!root || !root->activeInHierarchy()) return nullptr;
    json out = json::array();
    for (const BallConnect* link : root->GetComponentsInChildren<BallConnect>()) {
        const Ball* ball = link->GetComponent<Ball>();
        // Kind comes from the Ball component on the same object, so a link without one is left out
        // of the list.
        if (!ball) continue;
        eng::Vector3 p = link->transform()->position();
        out.push_back({{"kind", std::string(ToString(ball->type))},
                       {"position", json::array({p.x, p.y})},
                       {"joined", static_cast<bool>(link->connectTarget)}});
    }
    return out;
}

}  // namespace driver_state
