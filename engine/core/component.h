#pragma once
// Base of every scene component. Hooks mirror the engine the game was designed against;
// routines and operations scheduled by name belong to the component that started them.
#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"

namespace eng {

class GameObject;
class Transform;
class Collider2D;

class Component : public Object {
public:
    ~Component() override;

    GameObject* gameObject = nullptr;  // the owner always outlives its components
    Transform* transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;
    bool started() const { return started_; }
    // The size of the whole component, so a change mark made on one of its fields can be
    // traced back to it.
    size_t byteSize() const { return size_; }
    // Whether a change to this component changes how the objects below it draw (a transform
    // moves them; a sorting group orders them), not only how its own object draws.
    virtual bool ChangesReachChildren() const { return false; }

    // Hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter2D(Collider2D* /*other*/) {}

    // Timed routines. Starting runs the body up to its first wait before returning.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(Coroutine coroutine);
    void StopAllCoroutines();

    // Operations scheduled by name after a delay in scaled seconds.
    void Invoke(const std::string& name, float delay, std::function<void()> fn);
    void InvokeRepeating(const std::string& name, float delay, float rate, std::function<void()> fn);
    void CancelInvoke();
    void CancelInvoke(const std::string& name);
    bool IsInvoking(const std::string& name) const;
    bool IsInvoking() const;

    template <class T>
    T* GetComponent() const;

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Engine;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool hasUpdate_ = true;
    bool hasLateUpdate_ = true;
    size_t behaviourIndex_ = static_cast<size_t>(-1);
    size_t size_ = sizeof(Component);
};

// Whether a component type overrides a hook, so the per-frame lists skip the ones that do not.
template <class T>
constexpr bool OverridesUpdate() {
    return !std::is_same_v<decltype(&T::Update), decltype(&Component::Update)>;
}
template <class T>
constexpr bool OverridesLateUpdate() {
    return !std::is_same_v<decltype(&T::LateUpdate), decltype(&Component::LateUpdate)>;
}

}  // namespace eng
