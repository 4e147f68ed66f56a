#pragma once
// Runs the layout passes over a subtree: horizontal inputs (children first), horizontal
// placement (parents first, size fitters before groups), then the same vertically.
#include "engine/core/rect_transform.h"

namespace eng {

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* root);

private:
    static void CalculateInputs(Transform* t, bool horizontal);
    static void Control(Transform* t, bool horizontal);
};

}  // namespace eng
