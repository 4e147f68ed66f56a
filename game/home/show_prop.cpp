/*
 * Flies a bought booster's icon to the home's booster point and then destroys it. Fly loads the
 * template asynchronously and passes the new object to Show, which runs a timed sequence calling
 * Grown at 0.8 seconds and Arrived at 2.0. Follower and Sparkle depend only on the transform they
 * are given, which lets ShowBrush use them too.
 */
#include "home/show_prop.h"

#include "engine/core/engine.h"
#include "engine/core/prefab.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "home/burash_follow.h"
#include "home/main.h"
#include "home/static_ui.h"
#include "runtime/global.h"
#include "runtime/music_mgr.h"
#include "runtime/pool_mgr.h"
#include "runtime/res_mgr.h"

namespace {

StaticUI* Bars() {
    Main* main = Global::Object::main.get();
    return main ? main->staticUI.get() : nullptr;
}

void Sound(const char* name) {
    if (MusicMgr* music = MusicMgr::Instance()) music->PlaySoundOneShot(name);
}

}  // namespace

void ShowProp::Fly(const std::string& name, eng::Vector3 pos) {
    ResMgr* res = ResMgr::Instance();
    if (!res) return;
    // The position is captured by value because the callback can run after Fly has returned. A
    // loaded object without a ShowProp has nothing to move or remove it, so it is destroyed here.
    res->LoadAsync(name, [pos](eng::GameObject* go) {
        if (!go) return;
        if (auto* prop = go->GetComponent<ShowProp>())
            prop->Show(pos);
        else
            eng::Destroy(go);
    });
}

void ShowProp::Show(eng::Vector3 pos) {
    StaticUI* bars = Bars();
    if (!bars) {
        eng::Destroy(gameObject);  // no home to fly to
        return;
    }
    transform()->SetParent(bars->transform(), true);
    transform()->SetAsLastSibling();
    transform()->SetPosition(pos);
    gameObject->SetActive(true);
    if (star) star->SetActive(false);
    eng::Transform* t = transform();
    eng::Tweens::Kill(t);
    t->SetLocalScale({1.8f, 1.8f, 1});
    // Without a booster point the icon plays its whole show on the spot, since the move ends where
    // it began.
    const eng::Vector3 to = bars->handTrans ? bars->handTrans->position() : pos;
    eng::Ref<ShowProp> self = this;
    eng::Tweens::Sequence()
        .Insert(0, eng::DOScale(t, 1.5f, 0.8f))
        .InsertCallback(0.8f,
                        [self] {
                            if (self) self->Grown();
                        })
        .Insert(0.8f, eng::DOScale(t, 1.f, 0.2f))
        .Insert(1.2f, eng::DOMove(t, to, 0.8f))
        .InsertCallback(2.0f,
                        [self] {
                            if (self) self->Arrived();
                        })
        .SetTarget(t);
}

void ShowProp::Grown() {
    if (star) star->SetActive(true);
    followstar = Follower(transform());
    Sound("CollectBrush");
}

void ShowProp::Arrived() {
    Sparkle(transform());
    Sound("CollectBrush2");
    // The trail star is a sibling of the icon, not its child, so destroying the icon would leave
    // it behind.
    if (followstar) eng::Destroy(followstar.get());
    eng::Destroy(gameObject);
}

eng::GameObject* ShowProp::Follower(eng::Transform* t) {
    const eng::Prefab* prefab = eng::PrefabRegistry::Find("FX_Star");
    if (!prefab || !t) return nullptr;
    eng::GameObject* fx = eng::Instantiate(prefab, t->parent());
    fx->transform()->SetPosition(t->position());
    // Under the flying icon, which is drawn after it.
    fx->transform()->SetSiblingIndex(t->GetSiblingIndex());
    // The star isn't parented to the icon, so this component gets both transforms: the one to
    // follow and the star's own.
    auto* follow = fx->AddComponent<BurashFollow>();
    follow->targetTrans = t;
    follow->starTrans = fx->transform();
    return fx;
}

void ShowProp::Sparkle(eng::Transform* t) {
    PoolMgr* pool = PoolMgr::Instance();
    if (!pool || !t) return;
    // Parent and position are copied now because the callers hide or destroy t's object right
    // afterwards, and the pool may deliver the sparkle later. The parent is held as a Ref, as it
    // too can go in the meantime.
    eng::Ref<eng::Transform> canvas = t->parent();
    const eng::Vector3 at = t->position();
    pool->GetObj("Star", [canvas, at](eng::GameObject* fx) {
        if (!fx) return;
        if (canvas) fx->transform()->SetParent(canvas.get(), false);
        fx->transform()->SetAsLastSibling();
        fx->transform()->SetPosition(at);
        fx->SetActive(true);
    });
}
