/*
 * Tracks whether a pointer is held on a control and turns that, together with interactability,
 * into a tint. The pointer handlers and OnDisable change pointerDown_ and then call ApplyTint,
 * which works the colour out afresh.
 */
#include "engine/ui/selectable.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"

namespace eng {

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnDisable() {
    pointerDown_ = false;
    ApplyTint();
}

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    for (Transform* t = transform(); t; t = t->parent()) {
        bool ignoreParents = false;
        for (auto* g : t->gameObject->GetComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            if (!g->interactable) return false;
            ignoreParents |= g->ignoreParentGroups;
        }
        // Tested after all groups on this object, so a non-interactable sibling group still blocks
        // even when another one ignores parents.
        if (ignoreParents) break;
    }
    return true;
}

void Selectable::OnPointerDown(PointerEventData&) {
    pointerDown_ = true;
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
    ApplyTint();
}

void Selectable::ApplyTint() {
    Graphic* g = targetGraphic.get();
    if (!g || !tintTransition) return;
    // Disabled is tested first, so it wins over a press still being held.
    if (!IsInteractable())
        g->SetTint(colors.disabledColor);
    else if (pointerDown_ && isActiveAndEnabled())
        g->SetTint(colors.pressedColor);
    else
        g->SetTint(colors.normalColor);
}

}  // namespace eng
