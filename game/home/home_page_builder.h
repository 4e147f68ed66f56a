#pragma once
// Builds the home page (page 2) into an already placed page object: the level and its
// difficulty, play, decorate, the piggy-bank button and the furniture view's close button.
#include "engine/core/rect_transform.h"

class HomePanel;

class HomePageBuilder {
public:
    static HomePanel* Build(eng::RectTransform* page);
};
