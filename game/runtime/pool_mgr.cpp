/*
 * Hands out a parked object for a key when there is one, and otherwise clones a template, through
 * ResMgr or directly from the given Prefab. Each route sets a new clone's name to the key before
 * the callback runs, so the object can later return to the same shelf through PushObj.
 */
#include "runtime/pool_mgr.h"

#include "engine/core/debug.h"
#include "runtime/res_mgr.h"

eng::GameObject* PoolMgr::TakeParked(const std::string& name) {
    auto it = poolDic.find(name);
    return it == poolDic.end() ? nullptr : it->second.GetObj();
}

void PoolMgr::GetObj(const std::string& name, const Callback& callBack) {
    eng::GameObject* obj = TakeParked(name);
    if (!obj) {
        ResMgr* res = ResMgr::Instance();
        obj = res ? res->Load(name) : nullptr;
        if (!obj) return;  // missing template: logged by the loader, no callback
        obj->name = name;
    }
    if (callBack) callBack(obj);
}

// With a parked object the callback runs before this call returns; otherwise it runs on a later
// frame, or not at all when the template is missing. Callers must cope with both timings.
void PoolMgr::GetObjAsync(const std::string& name, Callback callBack) {
    if (eng::GameObject* obj = TakeParked(name)) {
        if (callBack) callBack(obj);
        return;
    }
    ResMgr* res = ResMgr::Instance();
    if (!res) {
        eng::Debug::LogError("pool.noloader", "GetObjAsync(\"" + name + "\") without a resource loader in the scene");
        return;
    }
    res->LoadAsync(name, [name, callBack = std::move(callBack)](eng::GameObject* obj) {
        obj->name = name;
        if (callBack) callBack(obj);
    });
}

void PoolMgr::GetObjInObj(const eng::Prefab* obj, const Callback& callBack) {
    if (!obj) {
        eng::Debug::LogError("pool.template", "GetObjInObj with a missing template");
        return;
    }
    eng::GameObject* clone = TakeParked(obj->name);
    if (!clone) {
        clone = eng::Instantiate(obj);
        if (!clone) return;
        clone->name = obj->name;
    }
    if (callBack) callBack(clone);
}

void PoolMgr::PushObj(const std::string& name, eng::GameObject* obj) {
    if (!obj) return;
    if (!poolObj) poolObj = eng::GameObject::Create("Pool");
    auto it = poolDic.find(name);
    // The PoolData constructor parks obj itself, so a new shelf needs no further push.
    if (it == poolDic.end())
        poolDic.emplace(name, PoolData(obj, poolObj.get()));
    else
        it->second.PushObj(obj);
}

// Forgets the shelves without destroying the parked objects; the next PushObj makes a new root.
void PoolMgr::Clear() {
    poolDic.clear();
    poolObj = nullptr;
}
