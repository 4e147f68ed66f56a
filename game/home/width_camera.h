#pragma once
// Keeps its camera 10.8 world units across, so the world lines up with the home canvas, which
// follows the screen's width, on any phone.
#include "engine/core/component.h"

class WidthCamera : public eng::Component {
public:
    static constexpr float HALF_WIDTH = 5.4f;

    void Awake() override { Fit(); }
    void LateUpdate() override { Fit(); }

private:
    void Fit();
};
