/*
 * Appends rectangles and triangles to draw commands as unindexed vertices. Quad maps its corners
 * through a matrix, while Triangle takes points already in screen space.
 */
#include "engine/render/render_context.h"

namespace eng {

void RenderContext::Quad(const std::string& texture, const Affine2D& m, Vector2 min, Vector2 max, Vector2 fracMin,
                         Vector2 fracMax, Color color) {
    DrawCommand& cmd = list.Triangles(texture);
    // One corner and two edge vectors instead of four full transforms.
    Vector2 o = m.Apply(min);
    float w = max.x - min.x, h = max.y - min.y;
    Vector2 ex{m.a * w, m.b * w}, ey{m.c * h, m.d * h};
    // The v flip turns a bottom fraction of 0 into 1 and a top fraction of 1 into 0.
    Vertex bl{o, {fracMin.x, 1 - fracMin.y}, color};
    Vertex tl{o + ey, {fracMin.x, 1 - fracMax.y}, color};
    Vertex tr{o + ex + ey, {fracMax.x, 1 - fracMax.y}, color};
    Vertex br{o + ex, {fracMax.x, 1 - fracMin.y}, color};
    // Two triangles share the bl-tr diagonal, so those corners appear twice.
    const Vertex six[6] = {bl, tl, tr, bl, tr, br};
    cmd.vertices.insert(cmd.vertices.end(), six, six + 6);
}

void RenderContext::Triangle(DrawCommand& cmd, Vector2 a, Vector2 b, Vector2 c, Color ca, Color cb, Color cc) {
    cmd.vertices.push_back({a, {0, 0}, ca});
    cmd.vertices.push_back({b, {0, 0}, cb});
    cmd.vertices.push_back({c, {0, 0}, cc});
}

}  // namespace eng
