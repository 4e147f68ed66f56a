/*
 * Takes the frame's pointer and key input while a full-screen ad shows, and turns a full click on
 * the close button into its onClick.
 */
#include "sdk/ads/ad_input_gate.h"

#include "engine/core/engine.h"
#include "engine/ui/rect_transform_utility.h"
#include "sdk/ads/ad_overlay.h"
#include "sdk/ads/mediation_sdk.h"

namespace adsdk {

void AdInputGate::OnPreUpdate() {
    eng::InputState& input = eng::Engine::Get().input;
    AdOverlay* overlay = AdOverlay::Find();
    if (!MediationSdk::Get().IsShowing() || !overlay) {
        pressedOnClose_ = false;
        return;
    }
    eng::Button* close = overlay->closeButton.get();
    bool onClose = close && close->gameObject->activeInHierarchy() &&
                   eng::RectTransformUtility::RectangleContainsScreenPoint(close->gameObject->rectTransform(),
                                                                          input.pointerPosition);
    // The press and the release must both land on the button. Clicked is worked out before the
    // input is wiped, and the listener runs last.
    if (input.pointerDown) pressedOnClose_ = onClose;
    bool clicked = input.pointerUp && pressedOnClose_ && onClose;
    if (input.pointerUp) pressedOnClose_ = false;
    input.pointerDown = input.pointerHeld = input.pointerUp = false;
    input.keysDown.clear();
    input.keysHeld.clear();
    input.keysUp.clear();
    if (clicked) close->onClick.Invoke();
}

}  // namespace adsdk
