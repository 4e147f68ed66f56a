/*
 * Drives one on/off switch built from two buttons, one visible at a time. Show wires them and
 * picks the visible one from the profile; a press goes through Switch, which swaps the buttons,
 * applies the change to the audio or haptics and saves. The index selects the profile flag, so
 * Init and Switch must agree on its numbering.
 */
#include "level_ui/setting_panel_item.h"

#include "engine/core/game_object.h"
#include "ui/ami.h"
#include "profile/user_data.h"
#include "runtime/audio_bgm_manager.h"
#include "runtime/global.h"
#include "runtime/haptics.h"
#include "runtime/music_mgr.h"

void SettingPanelItem::Show() {
    ButtonEvent();
    Init();
}

void SettingPanelItem::ButtonEvent() {
    if (selectBtn) {
        // Wiring is repeated at each Show, so old listeners go first; otherwise one press would
        // run Switch several times.
        selectBtn->onClick.RemoveAllListeners();
        selectBtn->onClick.AddListener([this] { Switch(false, selectBtn.get()); });
    }
    if (unSelectBtn) {
        unSelectBtn->onClick.RemoveAllListeners();
        unSelectBtn->onClick.AddListener([this] { Switch(true, unSelectBtn.get()); });
    }
}

void SettingPanelItem::Init() {
    AudioBGMManager* bgm = AudioBGMManager::Instance.get();
    // A starting look taken from the music player, or on without one. It stands when there is no
    // profile or the index is outside 0 to 2; otherwise the matching case replaces it.
    ShowBtn(bgm ? bgm->isHaveBgm : true);
    UserData* user = Global::Config::userdata.get();
    if (!user) return;
    switch (index) {
        case 0: ShowBtn(user->isMusicOn); break;
        case 1: ShowBtn(user->isSoundsOn); break;
        case 2: ShowBtn(user->isHapticOn); break;
        default: break;
    }
}

void SettingPanelItem::ShowBtn(bool isOn) {
    if (selectBtn) selectBtn->gameObject->SetActive(isOn);
    if (unSelectBtn) unSelectBtn->gameObject->SetActive(!isOn);
}

void SettingPanelItem::Switch(bool on, eng::Button* pressed) {
    if (Ami* ami = Global::Object::ami.get()) ami->ButtonClick(pressed);
    ShowBtn(on);
    UserData* user = Global::Config::userdata.get();
    if (!user) return;
    switch (index) {
        case 0:
            if (AudioBGMManager* bgm = AudioBGMManager::Instance.get()) on ? bgm->OpenBGM() : bgm->CloseBGM();
            user->isMusicOn = on;
            break;
        case 1:
            user->isSoundsOn = on;
            if (MusicMgr* music = MusicMgr::Instance()) music->ChangeSoundValue(on ? 1.0f : 0.0f);
            break;
        case 2:
            Haptics::SetOn(on);
            user->isHapticOn = on;
            break;
        // An unknown index changed no flag, so it leaves before the write.
        default: return;
    }
    // Written at once: a switch must survive the game being left without closing the panel.
    user->WriteData();
}
