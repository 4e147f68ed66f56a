#pragma once
// Sends its object back to the pool half a second after it was taken out.
#include "engine/core/component.h"

class DelayPushObj : public eng::Component {
public:
    float delayTime = 0.5f;
    void OnEnable() override { delayTime = 0.5f; }
    void Update() override;
};
