#pragma once
// Swallows the frame's pointer and key input while the loading overlay shows, before the UI and
// any component can read it: neither the UI nor the board or the back key acts during a load.
#include "engine/core/engine_system.h"

class LoadingInputGate : public eng::EngineSystem {
public:
    void OnPreUpdate() override;
    // Ahead of the UI's event pass.
    int order() const override { return -50; }
};
