#include "board/ice.h"

#include <string>

#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/tween/tween_shortcuts.h"
#include "runtime/music_mgr.h"
#include "runtime/pool_mgr.h"

namespace {
constexpr int kOverBall = 2;
}  // namespace

// A broken block taken from the pool again starts whole.
void Ice::OnEnable() {
    if (nowState < HITS) return;
    nowState = 0;
    ShowState();
}

// The casing is drawn over its ball (ball looks paint at orders 0 and 1 of "Ball"), so the
// cracks of each hit show across the ball instead of hiding under it.
void Ice::Start() {
    for (auto& look : iceStateList)
        if (eng::GameObject* go = look.get())
            if (auto* sprite = go->GetComponent<eng::SpriteRenderer>()) {
                sprite->SetSortingLayerName("Ball");
                sprite->sortingOrder = kOverBall;
            }
    ShowState();
}

void Ice::ShowState() {
    for (size_t i = 0; i < iceStateList.size(); ++i)
        if (eng::GameObject* look = iceStateList[i].get()) look->SetActive(static_cast<int>(i) == nowState);
}

bool Ice::UpdateIceState() {
    if (nowState >= 0 && nowState < static_cast<int>(iceStateList.size()))
        if (eng::GameObject* look = iceStateList[static_cast<size_t>(nowState)].get()) look->SetActive(false);
    ++nowState;
    const std::string hit = std::to_string(nowState);
    const eng::Vector3 at = transform()->position();
    if (PoolMgr* pool = PoolMgr::Instance())
        pool->GetObj("FX/IceBreak" + hit, [at](eng::GameObject* fx) { fx->transform()->SetPosition(at); });
    if (MusicMgr* music = MusicMgr::Instance()) music->PlaySoundOneShot("IceBroke" + hit);
    eng::DOShakePosition(transform(), 0.3f, 0.05f, 20, 90, false, true);
    if (nowState >= HITS) {
        eng::Tweens::Kill(transform());  // a shake left running would pull a reused block back here
        if (PoolMgr* pool = PoolMgr::Instance()) pool->PushObj(gameObject->name, gameObject);
        else gameObject->SetActive(false);
        return true;
    }
    ShowState();
    return false;
}
