/*
 * Sends four arms outward from the rocket's centre at once and moves the smoke after them each
 * frame. When the left arm's tween completes, Land switches off the arms' colliders and the
 * board's RocketSpawner coroutine takes over with this object.
 */
#include "board/rocket.h"

#include "board/ball_manager.h"
#include "engine/core/transform.h"
#include "engine/physics/collider_2d.h"
#include "engine/tween/tween_shortcuts.h"

void Rocket::Start() {
    // All arms fly for FLIGHT_TIME, so the left one's end stands for the whole flight; leftRocket
    // must be set, or no completion callback is made.
    Fly(leftRocket.get(), {-LEFT_REACH, 0, 0}, true);
    Fly(rightRocket.get(), {REACH, 0, 0}, false);
    Fly(upRocket.get(), {0, REACH, 0}, false);
    Fly(downRocket.get(), {0, -REACH, 0}, false);
    LateUpdate();  // the trails start at their arms, not at the rocket's centre
}

void Rocket::Fly(eng::GameObject* arm, eng::Vector3 by, bool last) {
    if (!arm) return;
    eng::Transform* t = arm->transform();
    eng::Tween move = eng::DOMove(t, t->position() + by, FLIGHT_TIME);
    if (!last) return;
    eng::Ref<eng::GameObject> self = gameObject;
    eng::Ref<Rocket> rocket = this;
    // The handles are tested when the tween ends, as the rocket may be gone by then.
    move.OnComplete([self, rocket] {
        if (Rocket* r = rocket.get()) r->Land();
        BallManager* board = BallManager::Instance();
        if (board && self) board->StartCoroutine(board->RocketSpawner(self));
    });
}

void Rocket::Land() {
    // The arms come to rest at the board's edges, where the refill drops new balls past them.
    for (const eng::Ref<eng::GameObject>* arm : {&leftRocket, &rightRocket, &upRocket, &downRocket})
        if (eng::GameObject* a = arm->get())
            if (auto* box = a->GetComponent<eng::Collider2D>()) box->SetEnabled(false);
}

void Rocket::Trail(eng::GameObject* smoke, const eng::GameObject* arm, eng::Vector3 offset) {
    // With the left arm at x = -3, its offset of 0.5 puts the smoke at -2.5, behind the flight.
    if (smoke && arm) smoke->transform()->SetPosition(arm->transform()->position() + offset);
}

void Rocket::LateUpdate() {
    Trail(leftSmoke.get(), leftRocket.get(), leftOffset);
    Trail(rightSmoke.get(), rightRocket.get(), rightOffset);
    Trail(upSmoke.get(), upRocket.get(), upOffset);
    Trail(downSmoke.get(), downRocket.get(), downOffset);
}
