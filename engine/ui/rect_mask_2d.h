#pragma once
// Clips the drawing and the hit area of everything below to this object's rectangle (as seen on
// screen, axis-aligned). Scroll view viewports carry one.
#include "engine/core/component.h"

namespace eng {

class RectMask2D : public Component {};

}  // namespace eng
