/*
 * Shrinks its object to 0.85 on press and springs it back on release, killing the running tween
 * first so that a quick tap doesn't leave two competing.
 */
#include "home/hover_detection.h"

#include "engine/tween/tween_shortcuts.h"
#include "engine/tween/tweens.h"

void HoverDetection::OnPointerDown(eng::PointerEventData& /*data*/) {
    eng::Tweens::Kill(transform());
    eng::DOScale(transform(), eng::Vector3{0.85f, 0.85f, 0.01f}, buttonAmpDua);
}

void HoverDetection::OnPointerUp(eng::PointerEventData& /*data*/) {
    eng::Tweens::Kill(transform());
    eng::DOScale(transform(), eng::Vector3{1, 1, 0.01f}, buttonRedDua).SetEase(eng::Ease::OutBack);
}
