#pragma once
// Pulses its image between a colour and white; nothing in the level uses it yet.
#include "engine/core/component.h"
#include "engine/core/math.h"

class Progress : public eng::Component {
public:
    eng::Color nowColor;

    void Init(eng::Color color);
};
