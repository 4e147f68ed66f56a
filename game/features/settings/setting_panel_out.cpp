#include "features/settings/setting_panel_out.h"

#include "engine/core/game_object.h"
#include "features/settings/frame_grow.h"
#include "level_ui/setting_panel_item.h"
#include "runtime/haptics.h"
#include "runtime/music_mgr.h"

void SettingPanel_Out::Show() {
    MarkShown();
    gameObject->SetActive(true);
    GrowFrame(frame.get(), dua);
    if (closeBtn) {
        closeBtn->onClick.RemoveAllListeners();
        closeBtn->onClick.AddListener([this] { Close(); });
    }
    for (auto& item : itemList)
        if (item) item->Show();
}

void SettingPanel_Out::Close() {
    if (!isShown()) return;
    if (MusicMgr* music = MusicMgr::Instance()) music->PlaySoundOneShot("Click");
    Haptics::LightTap();
    // Nothing to write: each switch wrote the profile when it changed.
    Hide();
}
