#pragma once
// On each arm of a flying rocket: every ball the arm passes over is cleared.
#include "engine/core/component.h"

class RocketCollider : public eng::Component {
public:
    void OnTriggerEnter2D(eng::Collider2D* other) override;
};
