/*
 * Stores named parameters and runs the reactions registered for them. Triggers and bools changed
 * while the animator is not live are held and delivered by FlushPending on enable. Floats react
 * only to a SetFloat made while live, integers have no reactions, and Play does nothing unless
 * live. Deactivating the object clears the parameters but leaves the reactions registered.
 */
#include "engine/render/animator.h"

#include "engine/core/game_object.h"

namespace eng {
namespace {
// Reactions may register or fire others; they run from a copy.
template <class Map, class... Args>
void Run(const Map& map, const std::string& name, Args... args) {
    auto it = map.find(name);
    if (it == map.end()) return;
    auto list = it->second;
    for (auto& fn : list)
        if (fn) fn(args...);
}
}  // namespace

void Animator::SetTrigger(const std::string& name) {
    triggers_[name] = true;
    if (Live()) FireTrigger(name);
}

void Animator::ResetTrigger(const std::string& name) { triggers_[name] = false; }

bool Animator::IsTriggerSet(const std::string& name) const {
    auto it = triggers_.find(name);
    return it != triggers_.end() && it->second;
}

void Animator::FireTrigger(const std::string& name) {
    // A trigger nobody reacts to stays set, as an unconsumed one does.
    if (!onTrigger_.count(name)) return;
    // Cleared before the reactions run, so a reaction that sets the same trigger again does not
    // have it wiped afterwards.
    triggers_[name] = false;
    Run(onTrigger_, name);
}

void Animator::SetBool(const std::string& name, bool value) {
    BoolParam& p = bools_[name];
    p.value = value;
    if (Live()) ApplyBool(name, p);
}

void Animator::ApplyBool(const std::string& name, BoolParam& p) {
    if (p.applied == p.value) return;
    // Recorded first, so a reaction that sets the same value again returns above instead of
    // recursing.
    p.applied = p.value;
    Run(onBool_, name, p.value);
}

bool Animator::GetBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second.value;
}

void Animator::SetFloat(const std::string& name, float value) {
    floats_[name] = value;
    // Runs on every call, even with an unchanged value, unlike SetBool.
    if (Live()) Run(onFloat_, name, value);
}

float Animator::GetFloat(const std::string& name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

void Animator::SetInteger(const std::string& name, int value) { ints_[name] = value; }

int Animator::GetInteger(const std::string& name) const {
    auto it = ints_.find(name);
    return it == ints_.end() ? 0 : it->second;
}

void Animator::Play(const std::string& state) {
    if (Live()) Run(onState_, state);
}

// Registering does not fire a trigger that is already set; it waits for the next SetTrigger or
// enable.
void Animator::OnTrigger(const std::string& name, std::function<void()> reaction) { onTrigger_[name].push_back(std::move(reaction)); }
void Animator::OnBool(const std::string& name, std::function<void(bool)> reaction) { onBool_[name].push_back(std::move(reaction)); }
void Animator::OnFloat(const std::string& name, std::function<void(float)> reaction) { onFloat_[name].push_back(std::move(reaction)); }
void Animator::OnState(const std::string& state, std::function<void()> reaction) { onState_[state].push_back(std::move(reaction)); }

void Animator::OnEnable() { FlushPending(); }

void Animator::FlushPending() {
    // Names are gathered first because a reaction may add parameters, and an insertion can rehash
    // the map and invalidate the loop's iterators.
    std::vector<std::string> due;
    for (auto& [name, set] : triggers_)
        if (set) due.push_back(name);
    for (const std::string& name : due) FireTrigger(name);
    std::vector<std::string> changed;
    // Only the net change counts: true then false while disabled runs nothing if false was last
    // applied.
    for (auto& [name, p] : bools_)
        if (p.applied != p.value) changed.push_back(name);
    // A reaction may disable the animator midway; the remaining bools still differ from their
    // applied value and wait for the next enable.
    for (const std::string& name : changed)
        if (Live()) ApplyBool(name, bools_[name]);
}

void Animator::OnDisable() {
    // A deactivated object's animator starts over; a merely disabled one keeps its parameters.
    if (keepAnimatorStateOnDisable || gameObject->activeInHierarchy()) return;
    triggers_.clear();
    bools_.clear();
    floats_.clear();
    ints_.clear();
}

}  // namespace eng
