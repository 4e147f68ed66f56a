#include "level_ui/continue_panel.h"

#include "level/game_manager.h"
#include "runtime/haptics.h"

void ContinuePanel::Show() {
    Panel::Show();
    if (!closeBtn) return;
    closeBtn->onClick.RemoveAllListeners();
    closeBtn->onClick.AddListener([this] {
        Haptics::LightTap();
        Hide();
        if (GameManager* gm = GameManager::Instance()) gm->GameFail();
    });
}
