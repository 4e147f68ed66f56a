/*
 * Sizes the panel and lays the cell tiles for a given grid. Fit can be called again for another
 * size, because it destroys the old tiles before it creates new ones.
 */
#include "board/board_background.h"

#include "board/static_def.h"
#include "engine/core/engine.h"

void BoardBackground::Fit(int rows, int columns) {
    if (eng::SpriteRenderer* sprite = panel.get()) {
        sprite->drawMode = eng::SpriteDrawMode::Sliced;
        // The margin counts on both sides, adding 0.44 to each dimension.
        sprite->size = {columns * StaticDef::Ball_SIZE + 2 * kMargin, rows * StaticDef::Ball_SIZE + 2 * kMargin};
    }
    for (auto& tile : tiles)
        if (eng::GameObject* t = tile.get()) eng::Destroy(t);
    tiles.clear();
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            // Tiles are children of the background, so their cell positions are local to it.
            auto* tile = eng::GameObject::Create("Cell", transform());
            tile->transform()->SetLocalPosition(StaticDef::CellPosition(row, column));
            auto* sprite = tile->AddComponent<eng::SpriteRenderer>((row + column) % 2 ? "cell_light" : "cell_dark");
            sprite->SetSortingLayerName("Back");
            sprite->sortingOrder = 1;
            tiles.emplace_back(tile);
        }
}
