#pragma once
// Builds the level scene's interface: the HUD, the panels, their registry, the mask and the
// shared button animations. `back` is the level backdrop the HUD picks by difficulty; without one
// the HUD makes its own behind the board.
#include "engine/core/scene.h"
#include "engine/render/sprite_renderer.h"

class StaticUI_Inside;

StaticUI_Inside* BuildLevelHud(eng::Scene& scene, eng::SpriteRenderer* back = nullptr);
