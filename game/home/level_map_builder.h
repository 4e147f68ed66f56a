#pragma once
// Builds the level map of the home page: the scroll view with its container, the line template
// ("UI/LevelLine") and the highlight frame ("kuang").
#include "engine/core/rect_transform.h"

class HomePanel;
class LevelScroll;

class LevelMapBuilder {
public:
    static constexpr float VIEW_TOP = -230;    // below the top bar
    static constexpr float VIEW_HEIGHT = 860;  // down to above the level label

    static LevelScroll* Build(eng::RectTransform* page, HomePanel& home);

private:
    static void DefineTemplates();
};
