#pragma once
// Templates: a factory registered by resource path builds a fresh object tree each time it is
// cloned. No live object is ever deep-copied.
#include <functional>
#include <string>

#include "engine/core/math.h"

namespace eng {

class GameObject;
class Transform;

struct Prefab {
    std::string path;  // resource path, e.g. "FX/Broke_Red"
    std::string name;  // object name of clones, the last path element
    std::function<GameObject*()> build;
};

class PrefabRegistry {
public:
    static const Prefab* Register(const std::string& path, std::function<GameObject*()> build);
    static const Prefab* Find(const std::string& path);
    static void Clear();
};

// Builds a clone; its creation and enable hooks run after the whole tree exists, as for a
// loaded template whose fields are set before any hook sees them.
GameObject* Instantiate(const Prefab* prefab, Transform* parent = nullptr);
GameObject* Instantiate(const Prefab* prefab, Vector3 position, Transform* parent = nullptr);

}  // namespace eng
