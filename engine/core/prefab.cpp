/*
 * Stores templates by path and builds clones from them. Register owns each Prefab and returns a
 * plain pointer, which Instantiate later uses to run the factory inside an engine batch.
 */
#include "engine/core/prefab.h"

#include <map>
#include <memory>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace eng {
namespace {
std::map<std::string, std::unique_ptr<Prefab>>& Table() {
    static std::map<std::string, std::unique_ptr<Prefab>> table;
    return table;
}
}  // namespace

const Prefab* PrefabRegistry::Register(const std::string& path, std::function<GameObject*()> build) {
    auto p = std::make_unique<Prefab>();
    p->path = path;
    size_t slash = path.rfind('/');
    // "FX/Broke_Red" yields "Broke_Red"; a path without a slash is used whole.
    p->name = slash == std::string::npos ? path : path.substr(slash + 1);
    p->build = std::move(build);
    auto& slot = Table()[path];
    // Registering a path again destroys its earlier Prefab, so pointers already obtained for that
    // path must not be used afterwards.
    slot = std::move(p);
    return slot.get();
}

const Prefab* PrefabRegistry::Find(const std::string& path) {
    auto it = Table().find(path);
    return it == Table().end() ? nullptr : it->second.get();
}

void PrefabRegistry::Clear() { Table().clear(); }

GameObject* Instantiate(const Prefab* prefab, Transform* parent) {
    if (!prefab || !prefab->build) {
        Debug::LogError("prefab.missing", "Instantiate of a missing template");
        return nullptr;
    }
    Engine& engine = Engine::Get();
    engine.BeginBatch();
    GameObject* go = prefab->build();
    if (go) {
        go->name = prefab->name;
        // Passing false keeps the local values set by the factory, so the clone is placed relative
        // to its parent.
        if (parent) go->transform()->SetParent(parent, false);
    }
    engine.EndBatch();
    return go;
}

GameObject* Instantiate(const Prefab* prefab, Vector3 position, Transform* parent) {
    Engine& engine = Engine::Get();
    // This outer batch stays open around the inner Instantiate, so the position is set before it
    // ends.
    engine.BeginBatch();
    GameObject* go = Instantiate(prefab, parent);
    if (go) go->transform()->SetPosition(position);
    engine.EndBatch();
    return go;
}

}  // namespace eng
