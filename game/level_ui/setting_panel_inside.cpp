#include "level_ui/setting_panel_inside.h"

#include "level/game_manager.h"
#include "runtime/haptics.h"

void SettingPanel_inside::Show() {
    Panel::Show();
    if (!closeBtn) return;
    closeBtn->onClick.RemoveAllListeners();
    closeBtn->onClick.AddListener([this] {
        Haptics::LightTap();
        Close();
    });
}

void SettingPanel_inside::Close() {
    Hide();
    if (GameManager* gm = GameManager::Instance()) gm->canChooseBall = true;
}
