#pragma once
// Keeps the brush icon of a reward flight on its target while the target moves.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"

class BurashFollow : public eng::Component {
public:
    eng::Ref<eng::Transform> targetTrans;
    eng::Ref<eng::Transform> starTrans;

    void Update() override {
        if (targetTrans && starTrans) starTrans->SetPosition(targetTrans->position());
    }
};
