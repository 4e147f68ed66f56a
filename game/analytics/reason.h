#pragma once
// Why a currency or item changed hands; the value's name is what is sent. Sources run from 0,
// sinks from 100 (10 to 99 are unused), so existing values never move.
#include <cstdint>

namespace Pelk {

enum class Reason : int32_t {
    DailyReward = 0,
    LevelPassReward = 1,
    LevelPassRewardDouble = 2,
    VideoReward = 3,
    TaskReward = 4,
    LevelUpReward = 5,
    InGameReward = 6,
    LuckyWheelReward = 7,
    BuildingOutput = 8,
    TreasureReward = 9,
    Upgrade = 100,
    StorePurchase = 101,
    SpecialLevelCost = 102,
    BuyItem = 103,
    Unlock = 104,
    Use = 105,
};

}  // namespace Pelk
