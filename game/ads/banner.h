#pragma once
// The backdrop behind the banner strip, sized from the screen width and kept across scenes.
#include "engine/core/component.h"
#include "engine/core/rect_transform.h"
#include "engine/core/ref.h"

class Banner : public eng::Component {
public:
    eng::RectTransform* banner = nullptr;  // its own rectangle, taken at start when unset

    void Start() override;
    // In pixels: wider than the screen by the landscape banner width, as high as a banner.
    static eng::Vector2 SizeFor(float screenWidth);
};
