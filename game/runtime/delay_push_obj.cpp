/*
 * Counts down each frame, then returns the object to the pool under its name, or just hides it
 * without a pool.
 */
#include "runtime/delay_push_obj.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "runtime/pool_mgr.h"

void DelayPushObj::Update() {
    delayTime -= eng::Time::deltaTime();
    if (delayTime > 0) return;
    if (PoolMgr* pool = PoolMgr::Instance()) pool->PushObj(gameObject->name, gameObject);
    else gameObject->SetActive(false);
}
