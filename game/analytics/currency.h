#pragma once
// Currencies as the analytics service knows them; the value's name is what is sent.
#include <cstdint>

namespace Pelk {

enum class Currency : int32_t { Coin = 0, Money = 1, Diamond = 2, Heart = 3, Star = 4, Flower = 5 };

}  // namespace Pelk
