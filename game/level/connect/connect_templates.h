#pragma once
// The connect mode's templates and its board root. Safe to call RegisterConnectTemplates again:
// a path already registered keeps its template.
#include "engine/core/game_object.h"

// "draw/Level{slot}" for every connect slot (1 and each fifth) and the error mark "ErrorX".
void RegisterConnectTemplates();

// The inactive "Connect" root at the world origin with its DrawConnect, line material and
// selection circle; the game flow switches it on for connect levels.
eng::GameObject* BuildConnectRoot();
