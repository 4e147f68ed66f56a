/*
 * Keeps each object's effective active state equal to its own flag combined with its parent's
 * effective state. SetActive and reparenting both feed RefreshActive, which tells the engine of a
 * flip before descending to the children.
 */
#include "engine/core/game_object.h"

#include "engine/core/engine.h"

namespace eng {

GameObject* GameObject::Create(std::string name, Transform* parent, bool withRect) {
    return Engine::Get().CreateObject(std::move(name), parent, withRect);
}

GameObject::~GameObject() = default;

Scene* GameObject::scene() const {
    const GameObject* root = transform_ ? transform_->root()->gameObject : this;
    return root->scene_;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject = this;
    components_.push_back(std::move(component));
    // Dropped before the engine hook, so a lookup made there can find the new component.
    ComponentsChanged();
    Engine::Get().OnComponentAdded(raw);
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    Transform* p = transform_->parent();
    RefreshActive(p ? p->gameObject->activeInHierarchy_ : true);
}

void GameObject::OnParentChanged() {
    Transform* p = transform_->parent();
    // A detached child therefore has no scene of its own and joins the active one.
    if (p) scene_ = nullptr;  // children belong to their root's scene
    else if (!scene_) scene_ = &Engine::Get().activeScene();
    RefreshActive(p ? p->gameObject->activeInHierarchy_ : true);
}

void GameObject::RefreshActive(bool parentActive) {
    bool now = activeSelf_ && parentActive;
    // Under an inactive parent, toggling activeSelf_ leaves this false, so no hook runs and the
    // subtree is skipped.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    Engine& engine = Engine::Get();
    if (now) engine.OnActivated(this);
    else engine.OnDeactivated(this);
    std::vector<Transform*> kids = transform_->children();  // hooks may reparent
    // The flag is reread for each child because a hook may have switched this object again.
    for (Transform* c : kids)
        if (c->parent() == transform_) c->gameObject->RefreshActive(activeInHierarchy_);
}

}  // namespace eng
