#pragma once
// Chooses the overlay canvas scale from the screen size.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace eng {

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1;  // constant pixel size
    Vector2 referenceResolution{800, 600};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;  // 0 follows the width, 1 the height
    float referencePixelsPerUnit = 100;

    float ComputeScale(Vector2 screen) const;
};

}  // namespace eng
