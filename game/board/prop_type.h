#pragma once
// Booster kind; the value is also the booster's index on the level HUD.
#include <cstdint>

enum class Prop_Type : int32_t { Bomb = 0, Rocket = 1, Change = 2 };
