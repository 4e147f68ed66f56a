/*
 * Scales the guide in from nothing and holds board input until the player presses play or close,
 * both of which do the same thing.
 */
#include "level_ui/guide_panel.h"

#include "engine/tween/tweens.h"
#include "engine/tween/tween_shortcuts.h"
#include "level/game_manager.h"
#include "runtime/music_mgr.h"

void GuidePanel::Show() {
    // The board waits until the guide is read.
    if (GameManager* gm = GameManager::Instance()) gm->HoldInput(this);
    MarkShown();
    backButton = btnClose;
    gameObject->SetActive(true);
    if (frame) {
        eng::Tweens::Kill(frame.get());
        frame->SetLocalScale({0, 0, 0});
        eng::DOScale(frame.get(), 1.0f, dua).SetEase(eng::Ease::OutQuad);
    }
    ButtonEvent();
}

void GuidePanel::ButtonEvent() {
    for (eng::Button* b : {btnPlay.get(), btnClose.get()}) {
        if (!b) continue;
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener([this] {
            if (MusicMgr* music = MusicMgr::Instance()) music->PlaySoundOneShot("Click");
            // Show took the hold with this panel's pointer, so the release has to pass the same
            // one before the panel hides.
            if (GameManager* gm = GameManager::Instance()) gm->ReleaseInput(this);
            Hide();
        });
    }
}
