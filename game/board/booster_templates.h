#pragma once
// The templates of the boosters on the board, registered by resource path: the bomb and its
// blast, the rocket on a cell and the flying four-arm rocket.
#include "engine/core/game_object.h"

// Safe to call again: a path already registered keeps its template.
void RegisterBoosterTemplates();

// Gives a pearl template its glint and takes it out of the rockets' reach.
void DecoratePearl(eng::GameObject* pearl);
