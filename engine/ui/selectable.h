#pragma once
// Base of the controls a pointer can use. Not interactable (itself or through a canvas group)
// it still blocks and swallows clicks; its target graphic is tinted for the state.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/graphic.h"

namespace eng {

struct ColorBlock {
    Color normalColor = Color::white();
    Color pressedColor = Color::Bytes(200, 200, 200);
    Color disabledColor = Color::Bytes(200, 200, 200, 128);
};

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;  // defaults to a graphic on this object
    ColorBlock colors;
    bool tintTransition = true;

    void Awake() override;
    void OnDisable() override;
    // Only there for the state tint, which must follow interactable and group changes.
    void LateUpdate() override { ApplyTint(); }
    bool IsInteractable() const;
    bool IsActive() const { return isActiveAndEnabled(); }
    bool isPointerDown() const { return pointerDown_; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;

protected:
    void ApplyTint();

private:
    bool pointerDown_ = false;
};

}  // namespace eng
