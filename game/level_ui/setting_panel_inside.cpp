/*
 * Opens and closes the settings card inside a level. Show takes the input hold, scales the frame
 * up from nothing, rewires the buttons and lets each switch refresh itself. The card is then left
 * through Close, which saves the profile, or through Exit, which puts the quit card in its place;
 * both do nothing unless the panel is shown.
 */
#include "level_ui/setting_panel_inside.h"

#include "engine/tween/tweens.h"
#include "engine/tween/tween_shortcuts.h"
#include "ui/ami.h"
#include "profile/user_data.h"
#include "level/game_manager.h"
#include "level_ui/battle_main.h"
#include "runtime/global.h"
#include "runtime/haptics.h"
#include "runtime/music_mgr.h"

void SettingPanel_inside::Show() {
    if (GameManager* gm = GameManager::Instance()) gm->HoldInput(this);
    if (exitBtn) exitBtn->gameObject->SetActive(false);
    MarkShown();
    // The HUD's back key invokes this button's onClick, so the key and the button share one path.
    backButton = closeBtn;
    gameObject->SetActive(true);
    if (frame) {
        // A scale tween left from an earlier showing would otherwise fight the new one.
        eng::Tweens::Kill(frame.get());
        frame->SetLocalScale({0, 0, 0});
        eng::DOScale(frame.get(), 1.0f, dua).SetEase(eng::Ease::OutQuad);
    }
    if (closeBtn) {
        closeBtn->onClick.RemoveAllListeners();
        closeBtn->onClick.AddListener([this] { Close(); });
    }
    if (exitBtn) {
        exitBtn->onClick.RemoveAllListeners();
        exitBtn->onClick.AddListener([this] { Exit(); });
    }
    Invoke("ButtonAmp", dua, [this] {
        if (!exitBtn) return;
        exitBtn->gameObject->SetActive(true);
        if (Ami* ami = Global::Object::ami.get()) ami->ButtonAmp(exitBtn.get());
    });
    for (auto& item : itemList)
        if (item) item->Show();
}

void SettingPanel_inside::Close() {
    if (!isShown()) return;
    Haptics::LightTap();
    if (MusicMgr* music = MusicMgr::Instance()) music->PlaySoundOneShot("Click");
    if (GameManager* gm = GameManager::Instance()) gm->ReleaseInput(this);
    if (UserData* user = Global::Config::userdata.get()) user->WriteData();
    Hide();
}

void SettingPanel_inside::Exit() {
    if (!isShown()) return;
    BattleMain* bm = Global::Object::battleMain.get();
    // The quit card is shown before the release below, so at no point is the input without a
    // holder in between.
    if (bm && bm->quitLevel) bm->quitLevel->Show();  // takes the hold over: input stays off
    if (GameManager* gm = GameManager::Instance()) gm->ReleaseInput(this);
    Hide();
}
