#include "level/connect/ball_connect.h"

#include "board/ball.h"
#include "engine/core/engine.h"
#include "level/game_manager.h"

void BallConnect::SetConnect(eng::GameObject* target, eng::GameObject* line) {
    connectline = line;
    connectTarget = target;
}

void BallConnect::ResetConnect() {
    connectTarget = nullptr;
    connectline = nullptr;
}

void BallConnect::CancelConnect() {
    // At once, not at the frame's end: the new line drawn in this same frame must not touch it.
    if (eng::GameObject* line = connectline.get()) eng::Engine::Get().DestroyImmediate(line);
    if (eng::GameObject* target = connectTarget.get())
        if (auto* other = target->GetComponent<BallConnect>()) other->ResetConnect();
    ResetConnect();
}

void BallConnect::CheckConnect() {
    if (!connectTarget || !connectline) return;
    CancelConnect();
    if (GameManager* gm = GameManager::Instance()) gm->UpdateLine(GetComponent<Ball>(), 1);
}
