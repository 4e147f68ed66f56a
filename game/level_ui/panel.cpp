/*
 * Opens and closes a panel by switching its object, with an entry animation on the frame if there
 * is one.
 */
#include "level_ui/panel.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"
#include "level_ui/mask.h"
#include "home/ami.h"

void Panel::Show() {
    gameObject->SetActive(true);
    if (frame) Ami::PanelAmp(frame.get(), dua);
}

void Panel::Hide() { gameObject->SetActive(false); }

bool Panel::isShown() const { return gameObject->activeInHierarchy(); }

void Panel::DropIn() {
    gameObject->SetActive(true);
    Mask* mask = Mask::instance.get();
    if (mask) mask->Create();
    eng::Transform* t = frame.get();
    if (!t) {
        // No tween will run to lift the mask, so it is lifted here.
        if (mask) mask->Hide();
        return;
    }
    // An older scale tween would fight the new start value of 2.
    eng::Tweens::Kill(t);
    t->SetLocalScale({2, 2, 2});
    // The mask is looked up again at the end, as it may be gone by then.
    eng::DOScale(t, 1.0f, dua).SetEase(eng::Ease::OutBack).OnComplete([] {
        if (Mask* m = Mask::instance.get()) m->Hide();
    });
}
