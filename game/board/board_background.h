#pragma once
// The backdrop of the link-mode board: a framed panel with a checkerboard of cells, fitted to
// the level's size when the board starts.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"

class BoardBackground : public eng::Component {
public:
    // Frame around the grid, in world units on each side.
    static constexpr float kMargin = 0.22f;

    eng::Ref<eng::SpriteRenderer> panel;
    std::vector<eng::Ref<eng::GameObject>> tiles;

    void Fit(int rows, int columns);
};
