#pragma once
// One tab of the bottom bar: its label shows and its icon rises while the tab is selected.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/rect_transform.h"
#include "engine/core/ref.h"

class ToggleItem : public eng::Component {
public:
    int index = 0;
    eng::Ref<eng::GameObject> name;  // the tab's label
    eng::Ref<eng::RectTransform> icon;
    eng::Vector2 isOnPos{};
    eng::Vector2 isNotPos{};
};
