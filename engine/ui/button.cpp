#include "engine/ui/button.h"

namespace eng {

void Button::OnPointerClick(PointerEventData& data) {
    if (data.button != 0 || !IsActive() || !IsInteractable()) return;
    onClick.Invoke();  // may destroy this button: nothing of it is touched afterwards
}

}  // namespace eng
