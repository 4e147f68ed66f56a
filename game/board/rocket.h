#pragma once
// The flying four-way rocket: its arms race along the row and the column of its cell, clearing
// the balls they pass over, each trailing smoke.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

class Rocket : public eng::Component {
public:
    static constexpr float FLIGHT_TIME = 1.5f;
    static constexpr float LEFT_REACH = 7;  // the left arm stops short of the others
    static constexpr float REACH = 8;

    eng::Ref<eng::GameObject> leftRocket;
    eng::Ref<eng::GameObject> rightRocket;
    eng::Ref<eng::GameObject> downRocket;
    eng::Ref<eng::GameObject> upRocket;
    eng::Ref<eng::GameObject> leftSmoke;
    eng::Ref<eng::GameObject> rightSmoke;
    eng::Ref<eng::GameObject> downSmoke;
    eng::Ref<eng::GameObject> upSmoke;
    eng::Vector3 leftOffset{0.5f, 0, -1};
    eng::Vector3 rightOffset{-0.5f, 0, -1};
    eng::Vector3 upOffset{0, -0.5f, -1};
    eng::Vector3 downOffset{0, 0.5f, -1};

    void Start() override;
    // After the tweens of the frame, so the trails never lag a frame behind their arms.
    void LateUpdate() override;

private:
    void Land();
    void Fly(eng::GameObject* arm, eng::Vector3 by, bool last);
    static void Trail(eng::GameObject* smoke, const eng::GameObject* arm, eng::Vector3 offset);
};
