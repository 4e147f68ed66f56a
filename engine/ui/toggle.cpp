/*
 * Flips a control on click and keeps its mark and group in step. Clicks and setters meet in Set,
 * which stores the value, lets an active group enforce its rule, then updates the graphic and
 * notifies. Group membership follows enabling and disabling.
 */
#include "engine/ui/toggle.h"

#include "engine/ui/toggle_group.h"

namespace eng {

void Toggle::SetGroup(ToggleGroup* g) {
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
    group_ = g;
    if (g && isActiveAndEnabled()) g->RegisterToggle(this);
    // Joining a group that already has one on turns this one off quietly.
    if (g && isOn_ && isActiveAndEnabled() && g->AnyTogglesOn(this)) {
        isOn_ = false;
        ShowGraphic();
    }
}

void Toggle::OnEnable() {
    if (ToggleGroup* g = group_.get()) g->RegisterToggle(this);
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (data.button != 0 || !IsActive() || !IsInteractable()) return;
    Set(!isOn_, true);
}

void Toggle::Set(bool value, bool notify) {
    // Also ends the recursion when a group turns off toggles that are already off.
    if (isOn_ == value) return;
    isOn_ = value;
    ToggleGroup* g = group_.get();
    if (g && g->isActiveAndEnabled() && IsActive()) {
        // isOn_ already holds the new value, so an off toggle does not count itself. If it was the
        // last one on and switching off is not allowed, it goes back on.
        if (isOn_ || (!g->AnyTogglesOn(nullptr) && !g->allowSwitchOff)) {
            isOn_ = true;
            g->NotifyToggleOn(this, notify);
        }
    }
    ShowGraphic();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.get()) {
        Color t = g->tint();
        t.a = isOn_ ? 1.0f : 0.0f;
        g->SetTint(t);
    }
}

}  // namespace eng
