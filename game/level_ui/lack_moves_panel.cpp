#include "level_ui/lack_moves_panel.h"

#include "level/game_manager.h"

void LackMovesPanel::Show() {
    Panel::Show();
    Invoke("DelayShow", SHOW_DELAY, [this] {
        Hide();
        if (GameManager* gm = GameManager::Instance()) gm->GameFail();
    });
}
