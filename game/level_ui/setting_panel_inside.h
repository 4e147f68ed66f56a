#pragma once
// The in-level settings: the music, sound and vibration switches, and the way out of the level.
// Board input is held off while it is open and given back as it was found; the profile is
// written when it closes.
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "ui/panel.h"
#include "level_ui/setting_panel_item.h"

class SettingPanel_inside : public Panel {
public:
    eng::Ref<eng::Button> closeBtn;
    eng::Ref<eng::Button> exitBtn;
    std::vector<eng::Ref<SettingPanelItem>> itemList;

    void Show();
    // What the close button (and the back key) does: save the switches, give the input back, hide.
    void Close();

private:
    void Exit();
};
