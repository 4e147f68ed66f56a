/*
 * Times the banner from the last move to GameFail. Show only starts a delay; DelayShow then puts
 * the frame at startPos, raises the mask and runs the slide, whose closing callback fails the
 * game, hides the panel and lowers the mask.
 */
#include "level_ui/lack_moves_panel.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/tween/tween_shortcuts.h"
#include "level/game_manager.h"
#include "ui/mask.h"

void LackMovesPanel::Show() {
    Invoke("DelayShow", SHOW_DELAY, [this] { DelayShow(); });
}

void LackMovesPanel::Init() {
    if (!frame) return;
    frame->gameObject->SetActive(false);
    if (startPos) frame->SetPosition(startPos->position());
}

void LackMovesPanel::DelayShow() {
    Init();
    gameObject->SetActive(true);
    if (Mask* mask = Mask::instance.get()) mask->Create();
    // The callback may outlive the panel, so it checks a Ref instead of capturing this.
    eng::Ref<LackMovesPanel> self = this;
    auto done = [self] {
        if (!self) return;
        if (GameManager* gm = GameManager::Instance()) gm->GameFail();
        self->Hide();
        if (Mask* mask = Mask::instance.get()) mask->Hide();
    };
    if (!frame) {
        // There is nothing to slide, but the failure still comes after the same 2 * 0.5 + 0.8 =
        // 1.8 seconds.
        Invoke("Pass", 2 * moveDua + delayDua, done);
        return;
    }
    frame->gameObject->SetActive(true);
    eng::Transform* t = frame.get();
    eng::Vector3 middle = middlePos ? middlePos->position() : t->position();
    eng::Vector3 end = endPos ? endPos->position() : t->position();
    eng::Tweens::Kill(t);
    eng::Tweens::Sequence()
        .Append(eng::DOMove(t, middle, moveDua).SetEase(eng::Ease::OutBack))
        .AppendInterval(delayDua)
        .Append(eng::DOMove(t, end, moveDua).SetEase(eng::Ease::OutBack))
        .AppendCallback(done)
        .SetTarget(t);
    // Back to the start for a second pass; survives the panel being hidden.
    Invoke("Init", 2 * moveDua + delayDua, [this] { Init(); });
}
