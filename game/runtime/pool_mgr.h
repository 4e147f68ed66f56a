#pragma once
// Recycles objects by key instead of destroying them. A key is the resource path an object came
// from, or a template's name; every object handed out bears its key as its name, so its user can
// push it back with PushObj(object name, object).
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/prefab.h"
#include "runtime/pool_data.h"
#include "runtime/single_component.h"

class PoolMgr : public SingleComponent<PoolMgr> {
public:
    using Callback = std::function<void(eng::GameObject*)>;

    std::map<std::string, PoolData> poolDic;
    eng::Ref<eng::GameObject> poolObj;

    void GetObj(const std::string& name, const Callback& callBack);
    void GetObjAsync(const std::string& name, Callback callBack);
    void GetObjInObj(const eng::Prefab* obj, const Callback& callBack);
    void PushObj(const std::string& name, eng::GameObject* obj);
    void Clear();

private:
    eng::GameObject* TakeParked(const std::string& name);
};
