#pragma once
// Fades and gates a whole UI subtree.
#include "engine/core/component.h"

namespace eng {

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;
};

}  // namespace eng
