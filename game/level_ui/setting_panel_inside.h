#pragma once
// The in-level settings. Stand-in: it opens and its close button turns input back on; the switches
// and the way out of the level come with the in-level settings.
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "level_ui/panel.h"

class SettingPanel_inside : public Panel {
public:
    eng::Ref<eng::Button> closeBtn;

    void Show();
    // What the close button does: hide and let the board take chains again.
    void Close();
};
