/*
 * Keeps a line's points and turns them into triangles, either as a standalone Mesh or straight
 * into the frame's draw list. The point setters return early when nothing differs and mark a
 * change otherwise, since the render system may copy the piece drawn earlier until a mark touches
 * the object. Baking and rendering share one builder and one scratch buffer, so each build
 * overwrites the result of the last and its output is copied out at once.
 */
#include "engine/render/line_renderer.h"

#include <string>

#include "engine/core/debug.h"
#include "engine/core/transform.h"
#include "engine/render/render_context.h"

namespace eng {

void LineRenderer::SetPositionCount(int count) {
    // Clamped before the cast: -1 as a size_t would be a huge count and the resize would throw.
    size_t n = static_cast<size_t>(std::max(count, 0));
    if (n == positions_.size()) return;
    positions_.resize(n);
    ChangeMarks::Mark(this);
}

void LineRenderer::SetPositions(const std::vector<Vector3>& positions) {
    if (positions == positions_) return;
    positions_ = positions;
    ChangeMarks::Mark(this);
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        ENG_ASSERT(false, "SetPosition index " + std::to_string(index) + " outside 0.." +
                              std::to_string(positionCount() - 1) + "; set positionCount first");
        return;
    }
    Vector3& at = positions_[static_cast<size_t>(index)];
    if (at == position) return;
    at = position;
    ChangeMarks::Mark(this);
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        ENG_ASSERT(false, "GetPosition index " + std::to_string(index) + " outside the line");
        return {};
    }
    return positions_[static_cast<size_t>(index)];
}

LineStyle LineRenderer::Style() const {
    LineStyle s;
    s.startWidth = startWidth * widthMultiplier;
    s.endWidth = endWidth * widthMultiplier;
    s.startColor = startColor;
    s.endColor = endColor;
    s.capVertices = numCapVertices;
    s.cornerVertices = numCornerVertices;
    s.loop = loop;
    return s;
}

const std::vector<Vector3>& LineRenderer::PointsInWorld(const Affine2D& world) {
    // The result refers to positions_ or to the scratch buffer, so it holds only until the points
    // change or the next call refills the scratch.
    if (useWorldSpace) return positions_;
    worldScratch_.clear();
    for (const Vector3& p : positions_) worldScratch_.push_back(world.Apply3(p));
    return worldScratch_;
}

void LineRenderer::BakeMesh(Mesh& mesh, bool useTransform) {
    mesh.Clear();
    // For a world-space line useTransform makes no difference, as PointsInWorld hands back the
    // stored points.
    const std::vector<Vector3>& pts = useTransform ? PointsInWorld(Affine2D::Of(*transform())) : positions_;
    builder_.Build(pts, Style());
    mesh.vertices = builder_.vertices();
    mesh.colors = builder_.colors();
    mesh.triangles.resize(mesh.vertices.size());
    // The builder repeats shared corners, so the indices simply count up: six vertices become
    // triangles 0 1 2 and 3 4 5.
    for (size_t i = 0; i < mesh.triangles.size(); ++i) mesh.triangles[i] = static_cast<int>(i);
}

Mesh LineRenderer::BakeMesh(bool useTransform) {
    Mesh mesh;
    BakeMesh(mesh, useTransform);
    return mesh;
}

void LineRenderer::Render(RenderContext& ctx, const Affine2D& world) {
    if (positions_.size() < 2) return;
    builder_.Build(PointsInWorld(world), Style());
    const auto& verts = builder_.vertices();
    // Enough points can still yield no triangles; leaving here avoids asking for a draw command or
    // counting the line.
    if (verts.empty()) return;
    const auto& cols = builder_.colors();
    const Material* mat = sharedMaterial.get();
    Color tint = mat ? mat->color() : Color::white();
    static const std::string kUntextured;
    DrawCommand& cmd = ctx.list.Triangles(mat ? mat->mainTexture : kUntextured);
    for (size_t i = 0; i < verts.size(); ++i) cmd.vertices.push_back({ctx.Project(verts[i]), {0.5f, 0.5f}, cols[i] * tint});
    ++ctx.stats.linesDrawn;
}

}  // namespace eng
