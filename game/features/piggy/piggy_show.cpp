/*
 * Runs the break in two halves joined by one tween sequence. Play puts the parts back to the whole
 * bank, then shakes and scales for SHAKE_DUA seconds, and the sequence's callback enters Broken.
 * Broken swaps the bank for the effects and coins and tells the reward panel to bring in its
 * button.
 */
#include "features/piggy/piggy_show.h"

#include "engine/tween/sequence.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "features/piggy/piggy_reward_panel.h"

namespace {

void SetShown(const eng::Ref<eng::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

void PiggyShow::Play() {
    eng::Transform* self = transform();
    // The sequence below has this transform as its target, so this also stops an earlier show's
    // pending call to Broken.
    eng::Tweens::Kill(self);
    if (pig) {
        eng::Tweens::Kill(pig.get());
        // Read once, on the first play: a replay in mid-shake would otherwise take the shaken
        // offset for the home position.
        if (!pigHomeKnown_) pigHome_ = pig->localPosition();
        pigHomeKnown_ = true;
        pig->SetLocalPosition(pigHome_);
        pig->gameObject->SetActive(true);
    }
    SetShown(FX_Line, true);
    SetShown(FX_Bomb, false);
    SetShown(FX_Glow, false);
    if (coin) {
        eng::Tweens::Kill(coin.get());
        coin->gameObject->SetActive(false);
    }
    if (txtCoin) txtCoin->gameObject->SetActive(false);
    self->SetLocalScale({START_SCALE, START_SCALE, 1});
    eng::Ref<PiggyShow> ref = this;
    eng::Sequence seq = eng::Tweens::Sequence();
    if (pig) seq.Insert(0, eng::DOShakePosition(pig.get(), SHAKE_DUA, 10.f, 30, 90, false, true));
    // Shake and swell both start at 0 and last 1.5 s, so the callback at 1.5 s comes as both end.
    seq.Insert(0, eng::DOScale(self, 1.f, SHAKE_DUA))
        .InsertCallback(SHAKE_DUA,
                        [ref] {
                            if (ref) ref->Broken();
                        })
        .SetTarget(self);
}

void PiggyShow::Broken() {
    SetShown(FX_Line, false);
    if (pig) pig->gameObject->SetActive(false);
    SetShown(FX_Bomb, true);
    SetShown(FX_Glow, true);
    if (FX_Bomb) {
        eng::Transform* burst = FX_Bomb->transform();
        // An earlier burst's completion would otherwise hide the new burst partway through.
        eng::Tweens::Kill(burst);
        burst->SetLocalScale({0.3f, 0.3f, 1});
        eng::GameObject* go = FX_Bomb.get();
        eng::DOScale(burst, 1.6f, 0.5f).SetEase(eng::Ease::OutQuad).OnComplete([go] {
            go->SetActive(false);
        });
    }
    if (FX_Glow) {
        eng::Transform* rays = FX_Glow->transform();
        eng::Tweens::Kill(rays);
        // One full turn takes 8 s, and the linear ease keeps the speed even from one loop to the
        // next. The kill above stops replays from stacking spins.
        eng::DORotate(rays, {0, 0, -360}, 8.f).SetRelative().SetLoops(-1).SetEase(eng::Ease::Linear);
    }
    if (panel) panel->ShowButton();
    if (coin) {
        coin->gameObject->SetActive(true);
        coin->SetLocalScale({0, 0, 0});
        eng::DOScale(coin.get(), 1.f, 0.8f).SetEase(eng::Ease::OutBack);
    }
    if (txtCoin) txtCoin->gameObject->SetActive(true);
}
