#pragma once
// Delivers one pointer event to the handlers on an object. Targets are collected before any is
// called, and each is re-resolved before its call, so a handler may destroy or deactivate things.
#include <exception>
#include <vector>

#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace eng {

class ExecuteEvents {
public:
    template <class H>
    static bool HasHandler(const GameObject* go) {
        if (!go) return false;
        for (auto& c : go->components())
            if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return true;
        return false;
    }

    // The object itself or the nearest ancestor with an active handler of type H.
    template <class H>
    static GameObject* GetEventHandler(GameObject* go) {
        for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
            if (HasHandler<H>(t->gameObject)) return t->gameObject;
        return nullptr;
    }

    // Calls every active handler of type H on go, in component order.
    template <class H, class F>
    static bool Execute(GameObject* go, F&& call) {
        if (!go) return false;
        std::vector<Ref<Component>> targets;
        for (auto& c : go->components())
            if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) targets.emplace_back(c.get());
        for (auto& ref : targets) {
            Component* c = ref.get();
            if (!c) continue;
            try {
                call(*dynamic_cast<H*>(c));
            } catch (const std::exception& e) {
                Debug::LogError("ui.handler", e.what());
            } catch (...) {
                Debug::LogError("ui.handler", "a UI event handler threw");
            }
        }
        return !targets.empty();
    }

    // Delivers to the nearest handler up the hierarchy; returns the object that took it.
    template <class H, class F>
    static GameObject* ExecuteHierarchy(GameObject* go, F&& call) {
        GameObject* target = GetEventHandler<H>(go);
        if (target) Execute<H>(target, call);
        return target;
    }
};

}  // namespace eng
