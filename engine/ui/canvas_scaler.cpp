/*
 * Computes one scale factor from the screen size, either fixed or from the ratios of screen to
 * reference resolution.
 */
#include "engine/ui/canvas_scaler.h"

#include <cmath>

namespace eng {

float CanvasScaler::ComputeScale(Vector2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
    // The divisions and logarithms below need positive sizes.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    float sx = screen.x / referenceResolution.x;
    float sy = screen.y / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand: return std::min(sx, sy);
        case ScreenMatchMode::Shrink: return std::max(sx, sy);
        case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    // Interpolating the logarithms keeps a 2x wider and 2x taller screen symmetric.
    float logWeighted = Math::LerpUnclamped(std::log2(sx), std::log2(sy), Math::Clamp01(matchWidthOrHeight));
    // For ratios 2 and 1 with a match of 0.5, the logarithms 1 and 0 blend to 0.5, giving a scale
    // of about 1.41.
    return std::pow(2.0f, logWeighted);
}

}  // namespace eng
