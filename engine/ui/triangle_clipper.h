#pragma once
// Cuts a triangle list to an axis-aligned rectangle, interpolating uv and colour, so masked
// geometry needs no stencil in the renderer.
#include <vector>

#include "engine/render/draw_list.h"

namespace eng {

class TriangleClipper {
public:
    static void Clip(const std::vector<Vertex>& in, Rect clip, std::vector<Vertex>& out);

private:
    static void ClipTriangle(const Vertex* tri, Rect clip, std::vector<Vertex>& out);
};

}  // namespace eng
