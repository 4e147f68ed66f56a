#pragma once
// Sizes its camera from the screen when created, so the board fits tall and wide phones alike.
#include "engine/core/component.h"
#include "engine/core/math.h"

class CameraController : public eng::Component {
public:
    void Awake() override;
    // Half the view height for a screen of that many pixels.
    static float SizeFor(eng::Vector2 screen);
};
