#pragma once
// Ray queries from a camera into the scene. Every collider is flat and lies in its object's Z
// plane, so a ray hits where it crosses that plane inside the shape; the nearest wins.
#include <limits>

#include "engine/core/layer_mask.h"
#include "engine/physics/ray.h"
#include "engine/physics/raycast_hit.h"

namespace eng {

class Physics {
public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity, int layerMask = LayerMask::Everything);
    static bool Raycast(const Ray& ray, float maxDistance = Infinity, int layerMask = LayerMask::Everything);
};

}  // namespace eng
