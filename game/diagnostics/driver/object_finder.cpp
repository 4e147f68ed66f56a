/*
 * Looks up scene objects by walking the hierarchy from its roots, and turns an object back into
 * its path. A slash in the text selects the path lookup; otherwise each root's tree is searched by
 * name. Both lookups work on one root at a time, and the first active match in root order wins.
 */
#include "diagnostics/driver/object_finder.h"

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace {

// The active scene's roots come first, so its objects win over persistent ones of the same name.
std::vector<eng::GameObject*> Roots() {
    eng::Engine& engine = eng::Engine::Get();
    std::vector<eng::GameObject*> roots = engine.RootObjects(&engine.activeScene());
    for (eng::GameObject* go : engine.RootObjects(&engine.persistentScene())) roots.push_back(go);
    return roots;
}

// Depth-first, so the answer does not depend on anything but the hierarchy order.
eng::GameObject* FindByName(eng::GameObject* go, const std::string& name) {
    // An inactive object ends the search of its whole branch.
    if (!go->activeInHierarchy()) return nullptr;
    if (go->name == name) return go;
    for (eng::Transform* child : go->transform()->children())
        if (eng::GameObject* hit = FindByName(child->gameObject, name)) return hit;
    return nullptr;
}

// The part before the first slash must equal the root's name and the rest is looked up below it:
// "Canvas/Home/PlayBtn" needs a root "Canvas" and then finds "Home/PlayBtn".
eng::GameObject* FindByPath(eng::GameObject* root, const std::string& path) {
    size_t slash = path.find('/');
    if (root->name != path.substr(0, slash)) return nullptr;
    if (slash == std::string::npos) return root;
    eng::Transform* t = root->transform()->Find(path.substr(slash + 1));
    return t ? t->gameObject : nullptr;
}

}  // namespace

eng::GameObject* ObjectFinder::FindActive(const std::string& nameOrPath) {
    bool isPath = nameOrPath.find('/') != std::string::npos;
    for (eng::GameObject* root : Roots()) {
        eng::GameObject* hit = isPath ? FindByPath(root, nameOrPath) : FindByName(root, nameOrPath);
        // The path lookup does not check activity itself, so an inactive hit is dropped here and
        // the next root is tried.
        if (hit && hit->activeInHierarchy()) return hit;
    }
    return nullptr;
}

// Climbs the parents and puts each name in front; a root gives its bare name, without a slash.
std::string ObjectFinder::PathOf(const eng::GameObject* object) {
    std::string path = object->name;
    for (eng::Transform* t = object->transform()->parent(); t; t = t->parent()) path = t->gameObject->name + "/" + path;
    return path;
}
