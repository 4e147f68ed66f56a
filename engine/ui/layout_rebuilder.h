#pragma once
// Runs the layout passes over a subtree: horizontal inputs (children first), horizontal
// placement (parents first, size fitters before groups), then the same vertically.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/rect_transform.h"
#include "engine/core/ref.h"

namespace eng {

class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* root);
    // The per-frame pass over every active fitter and group, wherever it is.
    static void RebuildControlled();
    // Whether no active layout group or fitter, nor anything under or above one, changed after
    // change stamp `since`: then a pass would place everything where it is.
    static bool ControlledUnchangedSince(uint64_t since);
    // Size fitters and layout groups sign in for their lifetime, so the passes can find them
    // without walking the nodes no layout controls.
    static void Register(Component* controller);
    static void Unregister(Component* controller);

private:
    struct Node {
        Ref<RectTransform> transform;  // a hook of one pass may destroy a later node
        int depth = 0;
    };
    static std::vector<Node> Gather(const RectTransform* root);
    static void Run(const std::vector<Node>& nodes);
    static void CalculateInputs(GameObject& go, bool horizontal);
    static void Control(GameObject& go, bool horizontal);
};

}  // namespace eng
