#include "startup/loading_input_gate.h"

#include "engine/core/engine.h"
#include "startup/loading_panel.h"

void LoadingInputGate::OnPreUpdate() {
    if (!LoadingPanel::IsShowing()) return;
    eng::InputState& input = eng::Engine::Get().input;
    // A finger that stays down past the overlay counts as released, so nothing starts from it.
    input.pointerDown = input.pointerHeld = input.pointerUp = false;
    input.keysDown.clear();
    input.keysHeld.clear();
    input.keysUp.clear();
}
