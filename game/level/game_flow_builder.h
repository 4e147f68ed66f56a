#pragma once
// Builds the level scene's game flow object: the GameManager with its Player counters and the
// celebration effect, wired to the two board roots (either may be null).
#include "engine/core/game_object.h"

class GameManager;

GameManager* BuildGameFlow(eng::GameObject* eliminate, eng::GameObject* connect);
