#pragma once
// The out-of-moves banner. Stand-in: it shows for a second and then hands over to the failure
// path; the banner's slide across the screen comes with the result panels.
#include "level_ui/panel.h"

class LackMovesPanel : public Panel {
public:
    static constexpr float SHOW_DELAY = 1.0f;

    void Show();
};
