/*
 * Plays the brush flight as one timed tween sequence on the brush's own transform. DoShow and Show
 * set the start state and schedule the same two callbacks: Grown adds the glow and a trail star,
 * and Arrived removes the trail, refreshes the counter and hides the brush. FlyCopy builds a
 * separate object for Show, so it doesn't disturb the top bar's brush. Only the DoShow path goes
 * on to AfterWinEnds, which hands over to the crown show or finishes without it.
 */
#include "home/show_brush.h"

#include "board/static_def.h"
#include "engine/core/engine.h"
#include "engine/core/prefab.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "features/piggy/piggy_bank_panel.h"
#include "home/home_panel.h"
#include "home/main.h"
#include "home/show_prop.h"
#include "home/static_ui.h"
#include "profile/user_data.h"
#include "runtime/event_center.h"
#include "runtime/global.h"
#include "runtime/music_mgr.h"

namespace {

Main* Home() {
    return Global::Object::main.get();
}

void Sound(const char* name) {
    if (MusicMgr* music = MusicMgr::Instance()) music->PlaySoundOneShot(name);
}

}  // namespace

void ShowBrush::DoShow() {
    eng::Transform* t = transform();
    gameObject->SetActive(true);
    if (star) star->SetActive(false);
    // SetTarget(t) below ties the sequence to this transform, so this call stops a show still
    // running before a new one starts.
    eng::Tweens::Kill(t);
    gameObject->rectTransform()->anchoredPosition = showPos;
    t->SetLocalScale({1.8f, 1.8f, 1});
    eng::Sequence seq = eng::Tweens::Sequence();
    // The callbacks fire up to 2.4 seconds later, when the component may be gone, so they hold a
    // Ref and test it.
    eng::Ref<ShowBrush> self = this;
    if (image) {
        image->color = image->color.WithAlpha(0);
        eng::Ref<eng::Image> look = image;
        seq.Insert(0, eng::Tweens::ToAlpha([look] { return look ? look->color : eng::Color{}; },
                                           [look](eng::Color c) {
                                               if (look) look->color = c;
                                           },
                                           1, 1.0f));
    }
    // The target's position is read once, here; a target that moves during the flight isn't
    // followed. Without a target the brush lands where it started.
    const eng::Vector3 to = targetTrans ? targetTrans->position() : t->position();
    seq.Insert(0, eng::DOScale(t, 1.5f, 0.8f))
        .InsertCallback(0.8f,
                        [self] {
                            if (self) self->Grown();
                        })
        .Insert(0.8f, eng::DOScale(t, 1.f, 0.2f))
        .Insert(1.2f, eng::DOMove(t, to, 1.2f))
        .InsertCallback(2.4f,
                        [self] {
                            if (self) self->Arrived(true);
                        })
        .SetTarget(t);
}

// Uses the timing of DoShow up to 1.2 seconds, but the flight takes 0.8 instead of 1.2, so it
// lands at 2.0 rather than 2.4. There is no fade, so the picture is set to full alpha at once.
void ShowBrush::Show(eng::Vector3 pos) {
    Main* main = Home();
    if (main && main->staticUI) transform()->SetParent(main->staticUI->transform(), true);
    transform()->SetAsLastSibling();
    transform()->SetPosition(pos);
    gameObject->SetActive(true);
    if (star) star->SetActive(false);
    if (image) image->color = image->color.WithAlpha(1);
    eng::Transform* t = transform();
    eng::Tweens::Kill(t);
    t->SetLocalScale({1.8f, 1.8f, 1});
    const eng::Vector3 to = targetTrans ? targetTrans->position() : pos;
    eng::Ref<ShowBrush> self = this;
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
                            if (self) self->Arrived(false);
                        })
        .SetTarget(t);
}

void ShowBrush::FlyCopy(eng::Vector3 pos) {
    Main* main = Home();
    const ShowBrush* bar = main && main->staticUI ? main->staticUI->brush.get() : nullptr;
    const eng::Prefab* prefab = eng::PrefabRegistry::Find(TEMPLATE);
    if (!bar || !prefab) return;
    eng::GameObject* go = eng::Instantiate(prefab, bar->transform()->parent());
    auto* copy = go->GetComponent<ShowBrush>();
    if (!copy) {
        eng::Destroy(go);
        return;
    }
    // Both fields must be set before Show: it reads the target straight away, and Arrived uses
    // isCopy to decide whether to destroy the object.
    copy->targetTrans = bar->targetTrans;
    copy->isCopy = true;
    copy->Show(pos);
}

void ShowBrush::Grown() {
    if (star) star->SetActive(true);
    followstar = ShowProp::Follower(transform());
    Sound("CollectBrush");
}

void ShowBrush::Arrived(bool afterWin) {
    // The sparkle comes first because it takes its place and parent from the brush's transform.
    ShowProp::Sparkle(transform());
    Sound("CollectBrush2");
    if (followstar) eng::Destroy(followstar.get());
    followstar = nullptr;
    Main* main = Home();
    if (main && main->staticUI) main->staticUI->UpdateBrush();
    gameObject->SetActive(false);
    // The top bar's own brush is only hidden, so that DoShow can use it again.
    if (isCopy) eng::Destroy(gameObject);
    if (afterWin) AfterWinEnds();
}

void ShowBrush::AfterWinEnds() {
    if (HomePanel::CrownShowWanted()) {
        // The level map's crown show takes over and unlocks the buttons when it ends.
        if (EventCenter* events = EventCenter::Instance()) events->EventTrigger("ShowCrown");
        return;
    }
    HomePanel::CrownShowDone();  // no crown to fly: the buttons work again and the bank opens at level 10
}
