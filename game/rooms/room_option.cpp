/*
 * Swaps the visible look of a room piece, at once through InitOption or animated through
 * UpdateOption. UpdateOption takes the busy flag, moves nowOption into lastOption_ and calls Show,
 * which picks a reveal by category. The reveals read those two indexes to know what to hide and
 * what to bring in. The flag is released by the tween's kill callback, or by Finish when a reveal
 * has nothing to animate.
 */
#include "rooms/room_option.h"

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "runtime/music_mgr.h"

namespace {

void Push() {
    if (MusicMgr* music = MusicMgr::Instance()) music->PlaySoundOneShot("Push");
}

// Every tween of a reveal clears the busy flag when it ends, also when it is cut short (the room
// switched or the object went), so a piece can never stay locked.
template <class H>
void ClearsBusy(H&& handle, eng::Ref<RoomOption> self) {
    handle.OnKill([self] {
        if (self) self->isChange = false;
    });
}

}  // namespace

// Gives null for an index outside the list, so callers may pass -1 to mean no look at all.
eng::GameObject* RoomOption::Look(int i) const {
    if (i < 0 || static_cast<size_t>(i) >= optionList.size()) return nullptr;
    return optionList[static_cast<size_t>(i)].get();
}

void RoomOption::SetShown(int i, bool on) const {
    if (eng::GameObject* look = Look(i)) look->SetActive(on);
}

void RoomOption::SetFill(int i, float amount) const {
    eng::GameObject* look = Look(i);
    auto* sprite = look ? look->GetComponentInChildren<eng::SpriteRenderer>(true) : nullptr;
    if (sprite) sprite->material()->SetFloat(FILL, amount);
}

// Ignores the current look and an index with no object, so a bad index leaves the piece as it was.
void RoomOption::InitOption(int option) {
    if (option == nowOption || !Look(option)) return;
    lastOption_ = nowOption;
    nowOption = option;
    // Filled before it is shown, because a wipe may have left this look's fill below 1.
    SetFill(option, 1);
    SetShown(option, true);
    SetShown(lastOption_, false);
}

void RoomOption::UpdateOption(int index) {
    if (index == nowOption || isChange || !Look(index)) return;
    // Must be set before Show: a reveal with nothing to animate clears the flag inside that call,
    // and setting it afterwards would lock the piece.
    isChange = true;
    lastOption_ = nowOption;
    nowOption = index;
    Show();
}

void RoomOption::Show() {
    SetShown(nowOption, true);
    switch (type) {
        case E_Type::Wall:
        case E_Type::Floor: RevealByFill(); break;
        case E_Type::Window: RevealByPop(1.2f); break;
        case E_Type::Rug:
        case E_Type::Light:
        case E_Type::Frames: RevealByPop(1.1f); break;
        default: RevealByDrop(); break;  // the sofa stands on the floor like the rest of the furniture
    }
}

// The old surface stays in front and wipes away downwards, uncovering the new one behind it.
void RoomOption::RevealByFill() {
    // Show can run without a change of look, for example at the start when both indexes are 0;
    // then there is nothing to wipe.
    eng::GameObject* old = lastOption_ != nowOption ? Look(lastOption_) : nullptr;
    SetFill(nowOption, 1);
    Push();
    if (!old) {
        Finish();
        return;
    }
    auto* sprite = old->GetComponentInChildren<eng::SpriteRenderer>(true);
    eng::Transform* t = old->transform();
    // The shift is relative, and the completion callback adds the same 0.01 back.
    t->SetLocalPosition(t->localPosition() + eng::Vector3{0, 0, -0.01f});
    eng::Material* material = sprite ? sprite->material() : nullptr;
    if (!material) {
        Finish();
        return;
    }
    material->SetFloat(FILL, 1);
    eng::Ref<RoomOption> self = this;
    // Copied because InitOption can change lastOption_ while the wipe is still running.
    const int previous = lastOption_;
    auto tween = eng::Tweens::To([material] { return material->GetFloat(FILL); },
                                 [material](float v) { material->SetFloat(FILL, v); }, 0.0f, 0.3f)
                     .SetTarget(t);
    tween.OnComplete([self, t, previous] {
        t->SetLocalPosition(t->localPosition() + eng::Vector3{0, 0, 0.01f});
        // The old look is hidden only if it has not become the current one again in the meantime.
        if (self && self->nowOption != previous) {
            self->SetShown(previous, false);
            self->SetFill(previous, 1);
        }
    });
    ClearsBusy(tween, self);
}

// Grows the new look from nothing past its size and back: a window goes 0, 1.2, 1 in 0.4 seconds,
// and the sound plays at the end.
void RoomOption::RevealByPop(float overshoot) {
    // When both indexes are equal, -1 turns the call into a no-op; otherwise the look about to be
    // revealed would be hidden.
    SetShown(lastOption_ != nowOption ? lastOption_ : -1, false);
    eng::GameObject* look = Look(nowOption);
    if (!look) return Finish();
    eng::Transform* t = look->transform();
    eng::Tweens::Kill(t);
    t->SetLocalScale({0, 0, 0});
    auto seq = eng::Tweens::Sequence()
                   .Append(eng::DOScale(t, overshoot, 0.2f))
                   .Append(eng::DOScale(t, 1.0f, 0.2f))
                   .SetTarget(t)
                   .OnComplete(Push);
    ClearsBusy(seq, this);
}

// Starts the look two units up at scale 0, then grows it for 0.2 seconds, drops it for 0.1 and
// shakes it for 0.2. The landing point is the piece's local origin, so a look must have its
// resting place there.
void RoomOption::RevealByDrop() {
    SetShown(lastOption_ != nowOption ? lastOption_ : -1, false);
    eng::GameObject* look = Look(nowOption);
    if (!look) return Finish();
    eng::Transform* t = look->transform();
    eng::Tweens::Kill(t);
    t->SetLocalPosition({0, 2, 0});
    t->SetLocalScale({0, 0, 0});
    auto seq = eng::Tweens::Sequence()
                   .Append(eng::DOScale(t, 1.0f, 0.2f))
                   .Append(eng::DOLocalMoveY(t, 0, 0.1f))
                   .Append(eng::DOShakeScale(t, 0.2f, 0.5f, 10, 90, true))
                   .SetTarget(t)
                   .OnComplete([t] {
                       t->SetLocalScale({1, 1, 1});  // a shake ends where it started, but say so
                       Push();
                   });
    ClearsBusy(seq, this);
}

// Releases the busy flag for reveals that start no tween and so get no kill callback.
void RoomOption::Finish() { isChange = false; }
