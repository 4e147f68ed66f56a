#pragma once
// The home screen's settings: music, sound effects and vibration switches, each written to the
// profile when it changes.
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "ui/panel.h"

class SettingPanelItem;

class SettingPanel_Out : public Panel {
public:
    eng::Ref<eng::Button> closeBtn;
    std::vector<eng::Ref<SettingPanelItem>> itemList;

    void Show();
    void Init() {}
    // What the close button (and the back key through it) does.
    void Close();
};
