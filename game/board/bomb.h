#pragma once
// The bomb booster: dropped on a ball, its "Bomb" animation lights the fuse and, part-way,
// calls Explode, which clears the block around the ball.
#include "board/ball.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/animator.h"

class Bomb : public eng::Component {
public:
    eng::Ref<Ball> targetBall;
    eng::Ref<eng::Animator> animator;

    void Awake() override;
    void InitBomb(Ball* target);
    void Explode();
};
