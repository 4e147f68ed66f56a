#pragma once
// The level scene's tutorial: the tutorial object laid exactly over the link-mode board (balls
// move between the two without keeping their world position), its hand, and the dimming overlay
// that the HUD shows as its tutorial part.
#include "engine/core/game_object.h"
#include "engine/core/scene.h"

class StaticUI_Inside;
class TutorialManager;

// `board` is the link-mode board's root; `hud` receives the overlay as `tutorialPart`. Either may
// be null in a stripped-down scene, and the tutorial then does without it.
TutorialManager* BuildTutorial(eng::Scene& scene, eng::GameObject* board, StaticUI_Inside* hud);
