#pragma once
// A scene object: a name, an active flag, a layer and tag, a transform and its components.
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/rect_transform.h"
#include "engine/core/transform.h"

namespace eng {

class Scene;

class GameObject : public Object {
public:
    // Creates an active object in the active scene (or under parent). withRect makes its
    // transform a RectTransform, for UI.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr, bool withRect = false);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    Marked<int> layer = 0;

    // Build numbers of the draw list at which a change was last placed: on how this object alone
    // draws (a renderer's colour), on how it and everything under it draws (it moved, turned on or
    // off), and on anything at all in its subtree. Pieces of the draw list kept from earlier
    // frames compare with them.
    struct ChangeStamp {
        uint64_t own = 0;
        uint64_t tree = 0;
        uint64_t below = 0;
    };
    ChangeStamp changeStamp;

    Transform* transform() const { return transform_; }
    RectTransform* rectTransform() const { return transform_->AsRect(); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);
    bool CompareTag(std::string_view t) const { return tag == t; }

    Scene* scene() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        raw->hasUpdate_ = OverridesUpdate<T>();
        raw->hasLateUpdate_ = OverridesLateUpdate<T>();
        raw->size_ = sizeof(T);
        Attach(std::move(owned));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        const std::vector<TypeHit>& hits = Hits<T>();
        return hits.empty() ? nullptr : static_cast<T*>(hits.front().cast);
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const TypeHit& h : Hits<T>()) out.push_back(static_cast<T*>(h.cast));
        return out;
    }
    // Calls f(T*) or f(T*, Component*) for each component that is a T, in order, without
    // building a list. f may add or remove components; the walk then goes on over the new list
    // from the same index.
    template <class T, class F>
    void ForEachComponent(F&& f) const {
        for (size_t i = 0;; ++i) {
            const std::vector<TypeHit>& hits = Hits<T>();
            if (i >= hits.size()) return;
            if constexpr (std::is_invocable_v<F, T*, Component*>)
                f(static_cast<T*>(hits[i].cast), hits[i].component);
            else
                f(static_cast<T*>(hits[i].cast));
        }
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (includeInactive || activeInHierarchy_)
            if (T* t = GetComponent<T>()) return t;
        for (Transform* c : transform_->children())
            if (T* t = c->gameObject->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (Transform* t = transform_; t; t = t->parent())
            if (T* c = t->gameObject->GetComponent<T>()) return c;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Engine;
    friend class Transform;
    friend class Component;
    friend class Scene;
    GameObject() = default;
    void Attach(std::unique_ptr<Component> component);
    void OnParentChanged();
    void RefreshActive(bool parentActive);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const TypeHit& h : Hits<T>()) out.push_back(static_cast<T*>(h.cast));
        for (Transform* c : transform_->children()) c->gameObject->CollectInChildren<T>(out, includeInactive);
    }

    // The components of each queried type, found by dynamic cast once and kept until the list of
    // components changes: lookups run on every node every frame, and casts are the dear part.
    template <class T>
    static const void* TypeKey() {
        static const char key = 0;
        return &key;
    }
    struct TypeHit {
        Component* component;
        void* cast;  // the component as a T* of the key's type
    };
    struct TypeHits {
        const void* key;
        std::vector<TypeHit> hits;
    };
    template <class T>
    const std::vector<TypeHit>& Hits() const {
        using U = std::remove_cv_t<T>;
        const void* key = TypeKey<U>();
        for (const TypeHits& h : typeCache_)
            if (h.key == key) return h.hits;
        TypeHits& h = typeCache_.emplace_back(TypeHits{key, {}});
        for (auto& c : components_)
            if (auto* t = dynamic_cast<U*>(c.get())) h.hits.push_back({c.get(), static_cast<void*>(t)});
        return h.hits;
    }
    void ComponentsChanged() const { typeCache_.clear(); }

    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    mutable std::vector<TypeHits> typeCache_;
    Scene* scene_ = nullptr;  // set on roots; children take their root's
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    size_t ownerIndex_ = 0;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject->GetComponent<T>();
}

}  // namespace eng
