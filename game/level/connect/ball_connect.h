#pragma once
// Sits beside the Ball of every connect-mode ball: its partner and the finished line joining them.
// Both balls of a joined pair point at each other and at the same line.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

class BallConnect : public eng::Component {
public:
    eng::Ref<eng::GameObject> connectTarget;
    eng::Ref<eng::GameObject> connectline;

    void SetConnect(eng::GameObject* target, eng::GameObject* line);
    void ResetConnect();
    // Removes the line at once and frees both balls.
    void CancelConnect();
    // A joined ball pressed again: undo its pair and give the pair back to the goals.
    void CheckConnect();
};
