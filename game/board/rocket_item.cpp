/*
 * Places a rocket on a ball's cell, pops it up in size and, for a booster, launches it. InitRocket
 * stores the cell and starts the pop; ShootRocket swings the rocket, loads the flying one at the
 * same place, clears the stored cell and gives this object back to the pool. A chain's rocket
 * stops after the pop until ShootRocket is started from elsewhere.
 */
#include "board/rocket_item.h"

#include "board/ball_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"
#include "engine/tween/tween_shortcuts.h"
#include "level/game_manager.h"
#include "runtime/music_mgr.h"
#include "runtime/pool_mgr.h"
#include "runtime/res_mgr.h"

void RocketItem::InitRocket(Ball* ball, bool isUseProp) {
    targetBall = ball;
    eng::Transform* t = transform();
    // With no ball, the place and the cell keep their former values.
    if (ball) {
        t->SetPosition(ball->transform()->position());
        rowIndex = ball->rowIndex;
        columIndex = ball->columIndex;
    }
    // While this is set, Eliminate ignores holds and releases, and a press on a ball other than a
    // pearl goes to UseProp.
    if (GameManager* gm = GameManager::Instance()) gm->isUseItem = true;
    // A pooled rocket comes back tilted and grown from its last launch.
    eng::Tweens::Kill(t);
    t->SetLocalEulerAngles({0, 0, 0});
    t->SetLocalScale({0, 0, 0});
    eng::Ref<RocketItem> self = this;
    eng::Tweens::Sequence()
        .Append(eng::DOScale(t, 0.25f, 0.1f))
        .Append(eng::DOScale(t, REST_SCALE, 0.05f))
        .OnComplete([self, isUseProp] {
            if (RocketItem* item = self.get(); item && isUseProp) item->StartCoroutine(item->ShootRocket());
        })
        .SetTarget(t);
}

eng::Routine RocketItem::ShootRocket() {
    co_await eng::WaitForSeconds(0.2f);
    eng::Transform* t = transform();
    eng::Tweens::Sequence()
        .Append(eng::DORotate(t, {0, 0, 15}, 0.15f))
        .Join(eng::DOScale(t, 0.4f, 0.2f))
        .Append(eng::DORotate(t, {0, 0, 0}, 0.1f))
        .SetTarget(t);
    // The swing takes 0.2 + 0.1 = 0.3 seconds, the joined scaling being the longer part of its
    // first step, so the rocket rests for 0.1 before launch.
    co_await eng::WaitForSeconds(0.4f);
    ResMgr* res = ResMgr::Instance();
    eng::GameObject* flying = res ? res->Load("RocketItem") : nullptr;
    if (flying) flying->transform()->SetPosition(t->position());
    if (BallManager* board = BallManager::Instance()) {
        // Looked up by cell, as the ball there may no longer be targetBall.
        board->RocketEliminate(board->BallAt(rowIndex, columIndex));
        // Without its flight nothing would finish the move and the board would stay locked.
        if (!flying) board->StartCoroutine(board->RocketSpawner(nullptr));
    }
    if (MusicMgr* music = MusicMgr::Instance()) music->PlaySoundOneShot("rocket");
    targetBall = nullptr;
    if (PoolMgr* pool = PoolMgr::Instance()) pool->PushObj(gameObject->name, gameObject);
    else gameObject->SetActive(false);
}
