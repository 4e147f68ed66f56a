/*
 * Animates the scale of buttons and panel frames with tweens targeted at their transform. Awake
 * publishes the component through Global::Object, which is how ButtonFeedback reaches it.
 */
#include "ui/ami.h"

#include "engine/core/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/tween/tween_shortcuts.h"
#include "engine/ui/button.h"
#include "runtime/global.h"

void Ami::Awake() { Global::Object::ami = this; }

void Ami::ButtonClick(eng::Button* button) const {
    if (!button) return;
    eng::Transform* t = button->transform();
    // A second tap during the animation would otherwise leave two tweens writing the same scale.
    eng::Tweens::Kill(t);
    eng::Tweens::Sequence()
        .Append(eng::DOScale(t, eng::Vector3{0.85f, 0.85f, 1}, buttonRedDua).SetEase(eng::Ease::Linear))
        .Append(eng::DOScale(t, eng::Vector3{1, 1, 1}, buttonAmpDua).SetEase(eng::Ease::OutBack))
        .SetTarget(t);
}

void Ami::ButtonAmp(eng::Button* button) const {
    if (!button) return;
    PanelAmp(button->transform(), buttonDua);
}

void Ami::PanelAmp(eng::Transform* frame, float dua) {
    if (!frame) return;
    eng::Tweens::Kill(frame);
    // The tween starts from the current scale, so zero has to be set first for the frame to grow
    // from nothing.
    frame->SetLocalScale({0, 0, 0});
    eng::DOScale(frame, eng::Vector3{1, 1, 1}, dua).SetEase(eng::Ease::OutBack);
}
