#pragma once
// A pressable control: a click over it fires onClick while it is active and interactable.
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace eng {

class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<> onClick;
    void OnPointerClick(PointerEventData& data) override;
};

}  // namespace eng
