/*
 * Parks inactive objects under a holder named after the first one and hands them back in arrival
 * order.
 */
#include "runtime/pool_data.h"

PoolData::PoolData(eng::GameObject* obj, eng::GameObject* poolObj) {
    eng::GameObject* father = eng::GameObject::Create(obj->name);
    if (poolObj) father->transform()->SetParent(poolObj->transform());
    fatherObj = father;
    PushObj(obj);
}

void PoolData::PushObj(eng::GameObject* obj) {
    obj->SetActive(false);
    poolList.emplace_back(obj);
    if (eng::GameObject* father = fatherObj.get()) obj->transform()->SetParent(father->transform());
}

eng::GameObject* PoolData::GetObj() {
    while (!poolList.empty()) {
        eng::GameObject* obj = poolList.front().get();
        // Taken off before the check, so dead handles are dropped as the loop goes: with [dead, A,
        // B] one call discards the first, returns A and leaves B.
        poolList.erase(poolList.begin());
        if (!obj || obj->isMarkedForDestroy()) continue;  // destroyed while parked
        obj->SetActive(true);
        obj->transform()->SetParent(nullptr);
        return obj;
    }
    return nullptr;
}
