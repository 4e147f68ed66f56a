#pragma once
// Turns a polyline into a flat ribbon of triangles: a quad per segment, a fan at each corner
// and a round cap at each end. Width and colour run from start to end along the length.
// Output is a plain triangle list (three vertices per triangle); buffers are reused.
#include <vector>

#include "engine/core/math.h"

namespace eng {

struct LineStyle {
    float startWidth = 1, endWidth = 1;
    Color startColor = Color::white(), endColor = Color::white();
    int capVertices = 0;
    int cornerVertices = 0;
    bool loop = false;
};

class LineMeshBuilder {
public:
    void Build(const std::vector<Vector3>& points, const LineStyle& style);

    const std::vector<Vector3>& vertices() const { return vertices_; }
    const std::vector<Color>& colors() const { return colors_; }

private:
    void Prepare(const std::vector<Vector3>& points, const LineStyle& style);
    void Segment(size_t i);
    void Corner(size_t i, Vector2 dirIn, Vector2 dirOut, int vertices);
    void Cap(size_t i, Vector2 from, int vertices);
    void Fan(Vector3 centre, Color c, Vector2 from, float sweep, float radius, int steps);
    void Tri(Vector3 a, Vector3 b, Vector3 c, Color ca, Color cb, Color cc);
    Vector2 Direction(size_t i) const;  // of segment i -> i+1

    std::vector<Vector3> pts_;
    std::vector<float> half_;
    std::vector<Color> col_;
    std::vector<Vector3> vertices_;
    std::vector<Color> colors_;
};

}  // namespace eng
