/*
 * Sets the label each frame from the sprite name of the image on its own object; names Word does
 * not know clear it.
 */
#include "level_ui/difficulty_badge.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"

void DifficultyBadge::LateUpdate() {
    eng::Text* text = label.get();
    auto* image = GetComponent<eng::Image>();
    if (text && image) text->text = Word(image->sprite);
}

const char* DifficultyBadge::Word(const std::string& sprite) {
    if (sprite == "diff_hard") return "Hard";
    if (sprite == "diff_superhard") return "Super Hard";
    return "";
}
