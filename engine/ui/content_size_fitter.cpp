/*
 * Sets its rectangle's width or height to the minimum or preferred size reported by LayoutUtility,
 * one axis per call. It stays registered with LayoutRebuilder from construction to destruction,
 * whether enabled or not.
 */
#include "engine/ui/content_size_fitter.h"

#include "engine/core/game_object.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_utility.h"

namespace eng {

ContentSizeFitter::ContentSizeFitter() { LayoutRebuilder::Register(this); }
ContentSizeFitter::~ContentSizeFitter() { LayoutRebuilder::Unregister(this); }

void ContentSizeFitter::Fit(int axis) {
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    RectTransform* rt = gameObject->rectTransform();
    if (!rt || mode == FitMode::Unconstrained) return;
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(axis == 0, size);
}

}  // namespace eng
