#pragma once
// Which board an attempt plays on; chosen from the level number when the level starts.
#include <cstdint>

enum class Game_Type : int32_t { Eliminate = 0, Connect = 1 };
