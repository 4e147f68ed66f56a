#pragma once
// A full-screen ad takes the whole screen's input, as the ad's own window does on a phone: while
// one shows, a click on its close button closes it and nothing under it (game UI, board, back
// key, the loading overlay's own input block) sees a press or a key. Runs before every other
// reader of the frame's input.
#include "engine/core/engine_system.h"

namespace adsdk {

class AdInputGate : public eng::EngineSystem {
public:
    void OnPreUpdate() override;
    int order() const override { return -60; }

private:
    bool pressedOnClose_ = false;
};

}  // namespace adsdk
