#pragma once
// The entry card's difficulty badge names its difficulty: the card picks the badge's picture, and
// the word follows the picture shown.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

class DifficultyBadge : public eng::Component {
public:
    eng::Ref<eng::Text> label;

    // After the card has picked the picture in its frame's hooks.
    void LateUpdate() override;
    // "Hard", "Super Hard", or empty for a picture that is no difficulty badge.
    static const char* Word(const std::string& sprite);
};
