#pragma once
// One named shelf of the pool: parked objects, oldest first, under a holder object.
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"

class PoolData {
public:
    PoolData(eng::GameObject* obj, eng::GameObject* poolObj);

    eng::Ref<eng::GameObject> fatherObj;
    std::vector<eng::Ref<eng::GameObject>> poolList;

    void PushObj(eng::GameObject* obj);
    // The oldest parked object that still exists, activated and detached; null when none.
    eng::GameObject* GetObj();
};
