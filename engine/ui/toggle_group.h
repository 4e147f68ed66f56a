#pragma once
// Keeps at most one of its toggles on (exactly one unless switching off is allowed).
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace eng {

class Toggle;

class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false;

    void Start() override { EnsureValidState(); }
    void RegisterToggle(Toggle* t);
    void UnregisterToggle(Toggle* t);
    // Turns every other toggle off, each firing its event when notify is set.
    void NotifyToggleOn(Toggle* on, bool notify = true);
    bool AnyTogglesOn(const Toggle* except = nullptr) const;
    void SetAllTogglesOff(bool notify = true);
    void EnsureValidState();

private:
    std::vector<Toggle*> Live() const;
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace eng
