#pragma once
// The frame-rate counter: the mean of the per-frame rates over each second of real time, shown
// as "FPS:" with two decimals. It survives scene loads.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

class FPS : public eng::Component {
public:
    eng::Ref<eng::Text> fpsText;
    float updateInterval = 1;
    float accumulated = 0;
    float frames = 0;
    float timeRemaining = 0;
    float fps = 15;
    float lastSample = 0;

    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void Sample(float dt);
};
