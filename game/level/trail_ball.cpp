/*
 * Flies a token along a curve to a goal icon, then has the HUD update that goal's count, requests
 * a burst and gives the token back to the pool. DoMove fixes the path and starts the tween, whose
 * completion passes the same goal index to Arrive. HUD and pool are looked up again on landing,
 * since either may have gone during the flight.
 */
#include "level/trail_ball.h"

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/tween/tween_shortcuts.h"
#include "level_ui/static_ui_inside.h"
#include "runtime/pool_mgr.h"

std::vector<eng::Vector3> TrailBall::FlightPath(eng::Vector3 start, eng::Vector3 control, eng::Vector3 end) {
    std::vector<eng::Vector3> out;
    out.reserve(PATH_POINTS);
    for (int i = 1; i <= PATH_POINTS; ++i) {
        float t = static_cast<float>(i) / PATH_POINTS;
        float u = 1 - t;
        // Blends start to control and control to end by t, then blends those two points by t. At i
        // = 10 the weights are 1/4, 1/2 and 1/4; at i = 20, u is 0 and the point is end itself.
        out.push_back((start * u + control * t) * u + (control * u + end * t) * t);
    }
    return out;
}

const char* TrailBall::ArrivalEffect(EColor_Type type) {
    switch (type) {
        case EColor_Type::Bule: return "Ab_Blue";
        case EColor_Type::Green: return "Ab_Green";
        case EColor_Type::Orange: return "Ab_Orange";
        case EColor_Type::Purple: return "Ab_Purple";
        case EColor_Type::Red: return "Ab_Red";
        default: return nullptr;
    }
}

void TrailBall::DoMove(int index) {
    eng::Vector3 start = transform()->position();
    StaticUI_Inside* hud = StaticUI_Inside::Current();
    // Without a HUD the token flies back to its own start, so it still reaches Arrive and leaves
    // the scene.
    targetPos = hud ? hud->GoalWorldPosition(index, start) : start;
    targetPos.z = start.z;
    // A little sideways swing so tokens of one chain do not all fly the same arc.
    midPos = {(start.x + targetPos.x) / 2 + static_cast<float>(eng::Random::Range(-2, 2)), (start.y + targetPos.y) / 2,
              targetPos.z};
    path = FlightPath(start, midPos, targetPos);
    eng::DOPath(transform(), path, FLIGHT_TIME)
        .SetEase(eng::Ease::InCubic)
        .SetDelay(FLIGHT_DELAY)
        .OnComplete([self = eng::Ref<TrailBall>(this), index] {
            if (self) self->Arrive(index);
        });
}

void TrailBall::Arrive(int index) {
    if (auto* hud = StaticUI_Inside::Current()) hud->UpdateBallsNum(index);
    if (const char* fx = ArrivalEffect(trailType); fx && PoolMgr::Instance()) {
        // The position is copied because the effect comes through a callback, when the token may
        // already be back in the pool.
        eng::Vector3 at = transform()->position();
        PoolMgr::Instance()->GetObjAsync(fx, [at](eng::GameObject* go) {
            if (go) go->transform()->SetPosition(at);
        });
    }
    if (PoolMgr* pool = PoolMgr::Instance())
        pool->PushObj(gameObject->name, gameObject);
    else
        gameObject->SetActive(false);
}
