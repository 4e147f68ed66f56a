#pragma once
// A line that follows the pointer while it is held and winds itself up after the release.
#include "engine/core/component.h"
#include "engine/render/line_renderer.h"

namespace demo {

class PointerTrail : public eng::Component {
public:
    static constexpr int kMaxPoints = 48;
    static constexpr float kMinStep = 0.08f;  // world units between recorded points

    void Awake() override;
    void Update() override;

private:
    void Record(eng::Vector3 world);
    void Retract();

    eng::LineRenderer* line_ = nullptr;
    std::vector<eng::Vector3> points_;
};

}  // namespace demo
