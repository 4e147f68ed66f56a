#pragma once
// Registers the game's templates and scenes with the running engine, in build order.
void RegisterGameScenes();
