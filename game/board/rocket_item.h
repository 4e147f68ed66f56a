#pragma once
// A rocket sitting on a cell before launch: the rocket booster, or the one a long chain earns.
// ShootRocket clears its cell and sends the four-arm Rocket along the row and the column.
#include "board/ball.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"

class RocketItem : public eng::Component {
public:
    static constexpr float REST_SCALE = 0.35f;

    eng::Ref<Ball> targetBall;
    int rowIndex = 0;
    int columIndex = 0;

    // A booster rocket (isUseProp) launches itself; a chain's rocket waits for the refill.
    void InitRocket(Ball* ball, bool isUseProp);
    eng::Routine ShootRocket();
};
