#pragma once
// Paints one frame's draw list with the SDL renderer on an offscreen surface and saves it as PNG,
// at most 960 pixels on the long side.
#include <string>

#include "engine/core/math.h"

namespace eng {
struct DrawList;
}

// An error message, or empty when the file was written.
std::string SdlScreenshot(const eng::DrawList& frame, eng::Vector2 size, const std::string& file);
