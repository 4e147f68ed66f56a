// Each group adds its sprites to the catalog; artgen calls them all.
#pragma once

#include "sprite_catalog.h"

namespace art {

void AddBoardSprites(SpriteCatalog& catalog);
void AddEffectSprites(SpriteCatalog& catalog);
void AddItemSprites(SpriteCatalog& catalog);
void AddUiSprites(SpriteCatalog& catalog);
void AddHomeSprites(SpriteCatalog& catalog);
void AddMetaSprites(SpriteCatalog& catalog);
void AddBackgroundSprites(SpriteCatalog& catalog);
void AddSymbolSprites(SpriteCatalog& catalog);
void AddRoom1Sprites(SpriteCatalog& catalog);
void AddRoom2Sprites(SpriteCatalog& catalog);
void AddRoom3Sprites(SpriteCatalog& catalog);
void AddRoom4Sprites(SpriteCatalog& catalog);

}  // namespace art
