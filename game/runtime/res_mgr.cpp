/*
 * Finds templates in the prefab registry and clones them, either at once or, through a coroutine
 * that ends in the same Load, on a later frame.
 */
#include "runtime/res_mgr.h"

#include "engine/core/debug.h"
#include "engine/core/prefab.h"

eng::GameObject* ResMgr::Load(const std::string& name) {
    const eng::Prefab* prefab = eng::PrefabRegistry::Find(name);
    if (!prefab) {
        eng::Debug::LogError("resource.missing", "no template at \"" + name + "\"");
        return nullptr;
    }
    return eng::Instantiate(prefab);
}

void ResMgr::LoadAsync(const std::string& name, std::function<void(eng::GameObject*)> callback) {
    StartCoroutine(LoadRoutine(name, std::move(callback)));
}

// The parameters are values because the routine outlives the LoadAsync call; references could
// dangle after the wait.
eng::Routine ResMgr::LoadRoutine(std::string name, std::function<void(eng::GameObject*)> callback) {
    co_await nullptr;  // asynchronous loads finish on a later frame
    eng::GameObject* go = Load(name);
    if (go && callback) callback(go);
}
