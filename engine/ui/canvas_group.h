#pragma once
// Fades and gates a whole UI subtree.
#include "engine/core/component.h"
#include "engine/core/marked.h"

namespace eng {

class CanvasGroup : public Component {
public:
    Marked<float> alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

}  // namespace eng
