#pragma once
// The one-time explanation of level 1. Stand-in: never opened yet.
#include "level_ui/panel.h"

class GuidePanel : public Panel {};
