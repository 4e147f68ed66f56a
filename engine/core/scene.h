/*
 * Identifies a scene by name and build position, and gives access to its root objects.
 */
#pragma once
#include <string>
#include <vector>

namespace eng {

class GameObject;

class Scene {
public:
    std::string name;
    int buildIndex = -1;
    bool isLoaded = false;
    std::vector<GameObject*> GetRootGameObjects() const;
    bool IsValid() const { return buildIndex >= 0 || !name.empty(); }
};

}  // namespace eng
