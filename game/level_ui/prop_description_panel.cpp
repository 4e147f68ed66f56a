/*
 * Shows the booster's picture and text, and wires the close button anew at each showing.
 */
#include "level_ui/prop_description_panel.h"

#include "level/game_manager.h"
#include "runtime/haptics.h"

void PropDescriptionPanel::Show() {
    backButton = closeBtn;  // the back key puts the booster away
    Panel::Show();
    ButtonEvent();
}

void PropDescriptionPanel::ButtonEvent() {
    if (!closeBtn) return;
    // Show runs this every time, so old listeners would pile up.
    closeBtn->onClick.RemoveAllListeners();
    closeBtn->onClick.AddListener([this] {
        Haptics::LightTap();
        // Disarms the booster; its count is not touched here.
        if (GameManager* gm = GameManager::Instance()) gm->isUseItem = false;
        Hide();
    });
}

void PropDescriptionPanel::InitData(const Prop& prop) {
    if (propImage) propImage->sprite = prop.sprite;
    if (description) description->text = prop.content;
}
