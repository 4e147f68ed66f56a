/*
 * Forwards a component's calls to its object or to the current engine. Routines and named calls go
 * to the engine's scheduler with this component as their owner, which is how they can be stopped
 * together when its object is deactivated.
 */
#include "engine/core/component.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace eng {

Component::~Component() = default;

Transform* Component::transform() const { return gameObject->transform(); }
const std::string& Component::name() const { return gameObject->name; }

void Component::SetEnabled(bool value) {
    // Setting the same value again must not reach the engine, or OnEnable() and OnDisable() would
    // run twice in a row.
    if (enabled_ == value) return;
    // The flag changes first because Engine::Wake() reads it before running OnEnable().
    enabled_ = value;
    Engine::Get().OnEnabledChanged(this, value);
}

bool Component::isActiveAndEnabled() const { return enabled_ && gameObject->activeInHierarchy(); }

Coroutine Component::StartCoroutine(Routine routine) { return Engine::Get().scheduler.Start(this, std::move(routine)); }
void Component::StopCoroutine(Coroutine coroutine) { Engine::Get().scheduler.Stop(coroutine); }
void Component::StopAllCoroutines() { Engine::Get().scheduler.StopAll(this); }

void Component::Invoke(const std::string& name, float delay, std::function<void()> fn) {
    // The 0 is the rate that InvokeRepeating() fills in.
    Engine::Get().scheduler.Invoke(this, name, delay, 0, std::move(fn));
}
void Component::InvokeRepeating(const std::string& name, float delay, float rate, std::function<void()> fn) {
    Engine::Get().scheduler.Invoke(this, name, delay, rate, std::move(fn));
}
void Component::CancelInvoke() { Engine::Get().scheduler.CancelInvoke(this, nullptr); }
void Component::CancelInvoke(const std::string& name) { Engine::Get().scheduler.CancelInvoke(this, &name); }
bool Component::IsInvoking(const std::string& name) const { return Engine::Get().scheduler.IsInvoking(this, &name); }
bool Component::IsInvoking() const { return Engine::Get().scheduler.IsInvoking(this, nullptr); }

}  // namespace eng
