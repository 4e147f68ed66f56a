#pragma once
// Turns a polyline into a flat ribbon of triangles: a quad per segment, joined to the next one
// through shared vertices (a mitre at slight turns, a round fan outside sharper ones) and a round
// cap at each end. Width and colour run from start to end along the length.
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
    void DropStraightPoints();
    // Where the segments ending and starting at a point meet it, on the +perpendicular (L) and
    // the other (R) side; at a hinge both also meet the centre point.
    struct Edges {
        Vector3 inL, inR, outL, outR;
        bool hinge = false;
        Vector3 centre;
    };
    Edges End(size_t i, Vector2 dir) const;
    Edges Join(size_t i, size_t in, size_t out, int vertices);
    void Segment(size_t i);
    void Cap(size_t i, Vector2 from, int vertices);
    void Tri(Vector3 a, Vector3 b, Vector3 c, Color ca, Color cb, Color cc);
    Vector2 Direction(size_t i) const;  // of segment i -> i+1
    float Length(size_t i) const;

    std::vector<Vector3> pts_;
    std::vector<float> half_;
    std::vector<Color> col_;
    std::vector<Edges> joins_;
    std::vector<Vector3> vertices_;
    std::vector<Color> colors_;
};

}  // namespace eng
