#pragma once
// The fail panel. Stand-in: it only opens; the life it costs, home and retry come with the result panels.
#include "level_ui/panel.h"

class FailPanel : public Panel {};
