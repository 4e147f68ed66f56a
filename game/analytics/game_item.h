#pragma once
// Items as the analytics service knows them: "Item001" is value 0, always three digits.
#include <cstdint>

namespace Pelk {

enum class GameItem : int32_t {
    Item001 = 0, Item002, Item003, Item004, Item005, Item006, Item007, Item008, Item009, Item010, Item011
};

}  // namespace Pelk
