#pragma once
// Drags the pointer along a wave by itself (--drag), so a screenshot shows the trail.
#include "engine/core/component.h"

namespace demo {

class ScriptedDrag : public eng::Component {
public:
    void Update() override;

private:
    int frame_ = 0;
};

}  // namespace demo
