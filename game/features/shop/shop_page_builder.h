#pragma once
// Fills the home strip's shop page (page 0): the title and the list of the six offers, the daily
// pack on top with its countdown, and puts the page's ShopPanel in the home registry.
#include "engine/core/rect_transform.h"

class Main;

class ShopPageBuilder {
public:
    static constexpr float ROW_HEIGHT = 180;
    static constexpr float PACK_HEIGHT = 330;
    static constexpr float ROW_SPACING = 16;

    static void Build(eng::RectTransform* page, Main& main);
};
