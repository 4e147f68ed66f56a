#include "features/settings/quit_game_panel_out.h"

#include "engine/core/game_object.h"
#include "engine/platform/application.h"
#include "features/settings/frame_grow.h"
#include "profile/user_data.h"
#include "runtime/global.h"
#include "runtime/haptics.h"
#include "runtime/music_mgr.h"

void QuitGamePanel_Out::Awake() {
    for (eng::Button* b : {closeBtn.get(), noBtn.get()})
        if (b) {
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener([this] { Stay(); });
        }
    if (yesBtn) {
        yesBtn->onClick.RemoveAllListeners();
        yesBtn->onClick.AddListener([] { eng::Application::Quit(); });
    }
}

void QuitGamePanel_Out::Show() {
    MarkShown();
    gameObject->SetActive(true);
    GrowFrame(frame.get(), dua);
}

void QuitGamePanel_Out::Stay() {
    if (!isShown()) return;
    if (MusicMgr* music = MusicMgr::Instance()) music->PlaySoundOneShot("Click");
    Haptics::LightTap();
    if (UserData* user = Global::Config::userdata.get()) user->WriteData();
    Hide();
}
