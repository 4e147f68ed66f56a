#pragma once
// A sprite asset: one texture image with its placement facts from the art manifest.
#include <string>

#include "engine/core/math.h"

namespace eng {

struct Sprite {
    std::string name;     // also the texture name; the device maps it to <gen>/sprites/<name>.png
    Vector2 size{100, 100};   // pixels
    Vector2 pivot{0.5f, 0.5f};  // normalised, from the bottom-left
    float pixelsPerUnit = 100;
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;  // 9-slice insets, pixels
    bool known = true;    // false: not in the manifest, drawn with the default size

    const std::string& texture() const { return name; }
    Vector2 worldSize() const { return size / (pixelsPerUnit > 0 ? pixelsPerUnit : 100); }
    bool hasBorder() const { return borderLeft + borderBottom + borderRight + borderTop > 0; }

    // The sprite of that name; an unknown name gets a 100×100 px stand-in (logged once), an empty
    // name none. The pointer stays valid for the process.
    static const Sprite* Find(const std::string& name);
};

}  // namespace eng
