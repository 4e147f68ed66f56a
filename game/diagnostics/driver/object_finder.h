#pragma once
// Finds a scene object for the driver by its path from a root ("Canvas/Home/PlayBtn") or, without
// a slash, by its name anywhere; the level scene is searched before the objects kept across loads.
#include <string>

namespace eng {
class GameObject;
}

class ObjectFinder {
public:
    // The first active object that matches, or null.
    static eng::GameObject* FindActive(const std::string& nameOrPath);
    // "Root/child/grandchild" of an object.
    static std::string PathOf(const eng::GameObject* object);
};
