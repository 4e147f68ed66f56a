/*
 * Coordinates toggles that exclude one another. A toggle turning on calls NotifyToggleOn, which
 * switches the others off through their own setters, and those consult this group again through
 * AnyTogglesOn. The list holds references that may have become null, so readers skip such entries.
 */
#include "engine/ui/toggle_group.h"

#include <algorithm>

#include "engine/ui/toggle.h"

namespace eng {

std::vector<Toggle*> ToggleGroup::Live() const {
    std::vector<Toggle*> out;
    for (auto& r : toggles_)
        if (Toggle* t = r.get()) out.push_back(t);
    return out;
}

void ToggleGroup::RegisterToggle(Toggle* t) {
    if (t && std::none_of(toggles_.begin(), toggles_.end(), [t](const Ref<Toggle>& r) { return r == t; }))
        toggles_.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    std::erase_if(toggles_, [t](const Ref<Toggle>& r) { return !r || r == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
    // Iterates over a copy because listeners may register, unregister or destroy toggles during
    // the loop.
    for (auto& r : std::vector<Ref<Toggle>>(toggles_)) {
        Toggle* t = r.get();
        if (!t || t == on) continue;
        if (notify)
            t->SetIsOn(false);
        else
            t->SetIsOnWithoutNotify(false);
    }
}

bool ToggleGroup::AnyTogglesOn(const Toggle* except) const {
    for (Toggle* t : Live())
        if (t != except && t->isOn()) return true;
    return false;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool old = allowSwitchOff;
    // Without this, Toggle::Set would turn the last toggle back on.
    allowSwitchOff = true;
    for (Toggle* t : Live()) notify ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
    allowSwitchOff = old;
}

void ToggleGroup::EnsureValidState() {
    auto live = Live();
    if (!allowSwitchOff && !AnyTogglesOn() && !live.empty()) live.front()->SetIsOn(true);
    bool seen = false;
    for (auto& r : std::vector<Ref<Toggle>>(toggles_)) {
        Toggle* t = r.get();
        if (!t || !t->isOn()) continue;
        // The first toggle found on wins: with A off and B and C on, B stays and C goes off
        // without an event.
        if (seen) t->SetIsOnWithoutNotify(false);
        seen = true;
    }
}

}  // namespace eng
