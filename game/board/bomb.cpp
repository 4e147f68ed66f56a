#include "board/bomb.h"

#include "board/ball_manager.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "runtime/music_mgr.h"
#include "runtime/pool_mgr.h"

void Bomb::Awake() { animator = GetComponent<eng::Animator>(); }

void Bomb::InitBomb(Ball* target) {
    targetBall = target;
    if (target) transform()->SetPosition(target->transform()->position());
    if (eng::Animator* a = animator.get()) a->SetTrigger("Bomb");
    else Explode();  // without its animation the bomb goes off at once
}

void Bomb::Explode() {
    if (MusicMgr* music = MusicMgr::Instance()) music->PlaySoundOneShot("bomb");
    BallManager* board = BallManager::Instance();
    Ball* target = targetBall.get();
    targetBall = nullptr;
    if (board) {
        // A target gone from the board clears nothing, but the move must still end.
        if (target && board->BallAt(target->rowIndex, target->columIndex) == target) board->BoombEliminate(target);
        else board->StartCoroutine(board->EliminateChooseBall());
    }
    if (PoolMgr* pool = PoolMgr::Instance()) pool->PushObj(gameObject->name, gameObject);
    else gameObject->SetActive(false);
}
