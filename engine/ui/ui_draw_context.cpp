/*
 * Carries a walk's inherited state and turns local geometry into clipped draw commands. Enter must
 * run for a node before its points are mapped if the cached matrix is to be used. Clip narrows the
 * mask, and AddTriangles maps vertices first because that mask is in screen pixels.
 */
#include "engine/ui/ui_draw_context.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/triangle_clipper.h"

namespace eng {

void UIDrawContext::Enter(const Transform& t) {
    // The cached matrix can be extended only when it belongs to the direct parent; otherwise the
    // matrix is built from the transform alone.
    world = node && t.parent() == node ? world * Affine2D::Local(t) : Affine2D::Of(t);
    node = &t;
}

Vector2 UIDrawContext::ToScreen(const Transform& t, Vector2 local) const {
    Vector3 world = &t == node ? this->world.Apply3({local.x, local.y, 0}) : t.TransformPoint(local);
    if (overlayRoot || !canvas) return Vector2(world);
    return canvas->WorldToScreen(world);
}

Rect UIDrawContext::ScreenBounds(const RectTransform& rt) const {
    Rect r = rt.rect();
    // All four corners are mapped because rotation can make any of them the extreme.
    Vector2 c[4] = {ToScreen(rt, {r.xMin(), r.yMin()}), ToScreen(rt, {r.xMin(), r.yMax()}),
                    ToScreen(rt, {r.xMax(), r.yMax()}), ToScreen(rt, {r.xMax(), r.yMin()})};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vector2& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void UIDrawContext::Clip(Rect r) {
    if (clipping) {
        float x0 = std::max(clip.xMin(), r.xMin()), y0 = std::max(clip.yMin(), r.yMin());
        float x1 = std::min(clip.xMax(), r.xMax()), y1 = std::min(clip.yMax(), r.yMax());
        // Disjoint masks give an empty clip rather than a negative size: 0 to 100 against 120 to
        // 150 has x0 120 and x1 100, so the width is 0.
        r = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    clip = r;
    clipping = true;
}

void UIDrawContext::AddTriangles(DrawList& list, const std::string& texture, std::vector<Vertex>& verts,
                                 const Transform& t) const {
    for (Vertex& v : verts) {
        v.position = ToScreen(t, v.position);
        v.color.a *= alpha;
    }
    const std::vector<Vertex>* out = &verts;
    if (clipping) {
        static thread_local std::vector<Vertex> clipped;  // reused: a steady frame allocates nothing
        clipped.clear();
        TriangleClipper::Clip(verts, clip, clipped);
        out = &clipped;
    }
    // Returning before Add keeps fully masked geometry from leaving an empty command.
    if (out->empty()) return;
    // Through Add, so the buffers of earlier frames are reused instead of piling up as spares.
    DrawCommand& cmd = list.Add(DrawCommand::Kind::Triangles);
    cmd.texture = texture;
    cmd.vertices.assign(out->begin(), out->end());
}

}  // namespace eng
