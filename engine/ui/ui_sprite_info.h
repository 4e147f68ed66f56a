#pragma once
// Sprite sizes and nine-slice borders, looked up by sprite name. The renderer installs the
// lookup; without it images have no native size and slice without borders.
#include <functional>
#include <string>

#include "engine/core/math.h"

namespace eng {

struct SpriteMetrics {
    Vector2 size{};                        // pixels
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;  // pixels
    Vector2 uvMin{0, 0}, uvMax{1, 1};      // region in the texture, v down
    float pixelsPerUnit = 100;
    std::string texture;                   // empty: the sprite name
};

struct UISpriteInfo {
    static std::function<bool(const std::string&, SpriteMetrics&)> lookup;
    static bool Find(const std::string& sprite, SpriteMetrics& out) {
        return !sprite.empty() && lookup && lookup(sprite, out);
    }
};

}  // namespace eng
