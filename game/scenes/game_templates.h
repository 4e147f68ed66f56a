#pragma once
// The templates the level scene clones or takes from the pool, registered by resource path:
// balls of every colour, the pearl, ice, water, selection frames and the board effects.
#include <string>
#include <vector>

#include "board/ecolor_type.h"

// Safe to call again: a path already registered keeps its template.
void RegisterGameTemplates();

// Resource paths of the link-mode ball templates in code order 0 to 4.
const std::vector<std::string>& LinkBallTemplatePaths();
