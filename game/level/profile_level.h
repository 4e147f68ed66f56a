#pragma once
// The profile's current level (curLevel); 1 while no profile is loaded.
int ProfileLevel();
