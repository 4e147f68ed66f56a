#pragma once
// An on/off control. A click flips it; in a group, turning one on turns the others off.
#include "engine/core/ref.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace eng {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    UIEvent<bool> onValueChanged;
    Ref<Graphic> graphic;  // shown while on

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* group);

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerClick(PointerEventData& data) override;

private:
    void Set(bool value, bool notify);
    void ShowGraphic();

    bool isOn_ = true;
    Ref<ToggleGroup> group_;
};

}  // namespace eng
