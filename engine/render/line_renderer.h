#pragma once
// A line strip through its positions (world space by default), widening and shading from start
// to end, with round caps and corners when asked for. BakeMesh snapshots the ribbon so a
// collider can be made from it.
#include <vector>

#include "engine/render/line_mesh_builder.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace eng {

class LineRenderer : public Renderer {
public:
    Marked<bool> useWorldSpace = true;
    Marked<bool> loop = false;
    Marked<float> startWidth = 1, endWidth = 1;
    Marked<float> widthMultiplier = 1;
    Marked<Color> startColor = Color::white(), endColor = Color::white();
    Marked<int> numCapVertices = 0;
    Marked<int> numCornerVertices = 0;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Growing adds points at the origin; a negative count is taken as 0.
    void SetPositionCount(int count);
    // Out-of-range indices are logged and ignored (reads give the origin).
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& positions);
    const std::vector<Vector3>& positions() const { return positions_; }
    void SetWidth(float width) { startWidth = endWidth = width; }
    void SetColors(Color start, Color end) {
        startColor = start;
        endColor = end;
    }

    // The ribbon in the space the positions are given in; with useTransform a local-space line
    // is carried into world space first.
    void BakeMesh(Mesh& mesh, bool useTransform = false);
    Mesh BakeMesh(bool useTransform = false);

    void Render(RenderContext& ctx, const Affine2D& world) override;

private:
    LineStyle Style() const;
    const std::vector<Vector3>& PointsInWorld(const Affine2D& world);

    std::vector<Vector3> positions_;
    std::vector<Vector3> worldScratch_;
    LineMeshBuilder builder_;
};

}  // namespace eng
