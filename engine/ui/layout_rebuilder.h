#pragma once
// Runs the layout passes over a subtree: horizontal inputs (children first), horizontal
// placement (parents first, size fitters before groups), then the same vertically.
#include "engine/core/component.h"
#include "engine/core/rect_transform.h"

namespace eng {

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* root);
    // The per-frame pass: rebuilds only the topmost subtrees whose top holds an active size
    // fitter or layout group. Nothing else reads layout inputs, so the result is the same as
    // rebuilding every canvas, without walking the nodes no layout controls.
    static void RebuildControlled();
    // Size fitters and layout groups sign in for their lifetime, so the pass can find them.
    static void Register(Component* controller);
    static void Unregister(Component* controller);

private:
    static bool ControlsLayout(const GameObject& go);
    static void CalculateInputs(Transform* t, bool horizontal);
    static void Control(Transform* t, bool horizontal);
};

}  // namespace eng
