#pragma once
// The leave-the-level question. Stand-in: it only opens; leaving comes with the in-level settings.
#include "level_ui/panel.h"

class QuitLevel : public Panel {};
