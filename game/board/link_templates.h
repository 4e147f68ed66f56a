#pragma once
// The link mode's own pieces: the star item template, the input and line on the board root, and
// the HUD's two chain-progress side bars.
#include "engine/core/game_object.h"

class StaticUI_Inside;

// Registers "StarItem". Safe to call again; it replaces a stand-in registered under that name.
void RegisterLinkTemplates();

// Puts the pointer input (Eliminate) and the chain line (DrawLine and its renderer) on the
// link-mode root that carries the BallManager.
void AttachLinkInput(eng::GameObject* root);

// Builds the side bars at the left and right edges of the HUD and stores them in leftJinDu and
// RightJinDu.
void BuildSideBars(StaticUI_Inside* hud);
