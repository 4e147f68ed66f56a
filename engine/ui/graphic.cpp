/*
 * Builds, draws and hit-tests a basic UI element. Append gets triangles from BuildMesh in the
 * rectangle's own space and passes them with the texture to the draw context. Raycast maps the
 * same rectangle's corners to the screen and tests the point against them.
 */
#include "engine/ui/graphic.h"

#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"

namespace eng {
namespace {
// The sign tells on which side of the line from a to b the point p lies; zero means on the line.
float Cross(Vector2 a, Vector2 b, Vector2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }
}  // namespace

RectTransform* Graphic::rectTransform() const { return gameObject->rectTransform(); }

Canvas* Graphic::canvas() const { return gameObject->GetComponentInParent<Canvas>(); }

void Graphic::AddQuad(std::vector<Vertex>& out, Rect r, Vector2 uvMin, Vector2 uvMax, Color c) {
    // v runs against y: the bottom corners take uvMax.y and the top ones uvMin.y.
    Vertex bl{{r.xMin(), r.yMin()}, {uvMin.x, uvMax.y}, c};
    Vertex tl{{r.xMin(), r.yMax()}, {uvMin.x, uvMin.y}, c};
    Vertex tr{{r.xMax(), r.yMax()}, {uvMax.x, uvMin.y}, c};
    Vertex br{{r.xMax(), r.yMin()}, {uvMax.x, uvMax.y}, c};
    // Two triangles sharing the diagonal from bl to tr, written as six vertices without indices.
    out.insert(out.end(), {bl, tl, tr, bl, tr, br});
}

void Graphic::BuildMesh(std::vector<Vertex>& out, Color c) const {
    if (RectTransform* rt = rectTransform()) AddQuad(out, rt->rect(), {0, 0}, {1, 1}, c);
}

void Graphic::Append(DrawList& list, const UIDrawContext& ctx) const {
    RectTransform* rt = rectTransform();
    Color c = color * tint_;
    if (!rt || c.a * ctx.alpha <= 0) return;
    static thread_local std::vector<Vertex> verts;  // reused: a steady frame allocates nothing
    verts.clear();
    BuildMesh(verts, c);  // the context applies the group alpha
    ctx.AddTriangles(list, Texture(), verts, *rt);
}

bool Graphic::Raycast(Vector2 p, const UIDrawContext& ctx) const {
    RectTransform* rt = rectTransform();
    if (!rt || !raycastTarget || !ctx.blocksRaycasts || !ctx.InsideClip(p)) return false;
    Rect r = rt->rect();
    if (r.width <= 0 || r.height <= 0) return false;
    Vector2 c[4] = {ctx.ToScreen(*rt, {r.xMin(), r.yMin()}), ctx.ToScreen(*rt, {r.xMin(), r.yMax()}),
                    ctx.ToScreen(*rt, {r.xMax(), r.yMax()}), ctx.ToScreen(*rt, {r.xMax(), r.yMin()})};
    // Inside the (possibly rotated or mirrored) quad: the point is on one side of all edges.
    bool pos = false, neg = false;
    for (int i = 0; i < 4; ++i) {
        float s = Cross(c[i], c[(i + 1) % 4], p);
        pos |= s > 0;
        neg |= s < 0;
    }
    // For a square from 0 to 10, the point (5, 5) gives -50 on all four edges and hits; (15, 5)
    // gives -150 on the left edge but +50 on the right and misses. A point exactly on an edge
    // counts as a hit.
    return !(pos && neg);
}

}  // namespace eng
