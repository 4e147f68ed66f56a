#pragma once
// The win panel. Stand-in: it only opens; the rewards and the way home come with the result panels.
#include "level_ui/panel.h"

class WinPanel : public Panel {};
