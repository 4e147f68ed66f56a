#pragma once
// Reads the pointer on the link-mode board every frame: a press on a ball starts a chain, holding
// drags it across the balls, a release hands it to the board. Losing focus with a chain in hand
// ends it as a release does, so the board is never left in a half-drawn chain.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/ray.h"

class Ball;
class BallManager;
class GameManager;

class Eliminate : public eng::Component {
public:
    // A finger this far from the last ball along an axis has skipped the neighbour between.
    static constexpr float SKIP_DISTANCE = 1.3f;
    static constexpr float RAY_LENGTH = 10;

    eng::Ray ray;
    bool isClickBall = false;

    void Update() override;
    void OnApplicationFocus(bool focused) override;
    void OptimizeCheck(eng::Vector3 hitPos);

private:
    // Each returns false when the rest of the frame's tick is skipped.
    bool Press(GameManager& gm, BallManager& board);
    bool Hold(GameManager& gm, BallManager& board);
    void Release(GameManager& gm);
    // The chain ends: the line goes and the board weighs the chain.
    void EndChain();
    // Input was switched off under a chain in hand: it is dropped, not counted.
    void DropChain();
    // Casts `ray` through the pointer from the main camera; false without one.
    bool CastRay();
    // The ball under the pointer, or null.
    Ball* BallUnderPointer();
};
