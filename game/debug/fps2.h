#pragma once
// The second frame-rate counter: the mean rate of scaled frames over each second, written to the
// log as an error and drawn as "{rate}FPS" in a fixed screen box.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

class FPS2 : public eng::Component {
public:
    float _updateInterval = 1;
    float _accum = 0;
    int _frames = 0;
    float _timeLeft = 0;
    std::string fpsFormat;
    eng::Ref<eng::Text> label;  // the box at (100, 100), 200 x 200, where fpsFormat is drawn

    void Start() override;
    void Update() override;

private:
    void Sample(float dt);
};
