#pragma once
// Chooses the overlay canvas scale from the screen size.
#include "engine/core/component.h"
#include "engine/core/marked.h"
#include "engine/core/math.h"

namespace eng {

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    Marked<ScaleMode> uiScaleMode = ScaleMode::ConstantPixelSize;
    Marked<float> scaleFactor = 1;  // constant pixel size
    Marked<Vector2> referenceResolution{{800, 600}};
    Marked<ScreenMatchMode> screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    Marked<float> matchWidthOrHeight = 0;  // 0 follows the width, 1 the height
    Marked<float> referencePixelsPerUnit = 100;

    float ComputeScale(Vector2 screen) const;
};

}  // namespace eng
