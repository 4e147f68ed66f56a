#pragma once
// A triangle mesh: vertices with colours and an index list, three indices per triangle.
#include <vector>

#include "engine/core/math.h"

namespace eng {

struct Mesh {
    std::vector<Vector3> vertices;
    std::vector<Color> colors;
    std::vector<int> triangles;

    void Clear() {
        vertices.clear();
        colors.clear();
        triangles.clear();
    }
    size_t triangleCount() const { return triangles.size() / 3; }
};

}  // namespace eng
