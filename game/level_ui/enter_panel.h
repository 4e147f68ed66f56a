#pragma once
// The level's entry card. Stand-in: it hands over to the HUD at once; the goal card itself comes
// with the level entry panels.
#include "level_ui/panel.h"

class EnterPanel : public Panel {
public:
    void Show(int i);
};
