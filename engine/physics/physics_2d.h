#pragma once
// 2D queries against the running engine's colliders. A zero direction makes Raycast a point
// test; colliders holding the origin are hit at distance 0. Ties go to the lowest Z, then the
// earliest created collider.
#include <limits>
#include <vector>

#include "engine/core/layer_mask.h"
#include "engine/physics/raycast_hit_2d.h"

namespace eng {

class Collider2D;

class Physics2D {
public:
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = Infinity,
                                int layerMask = LayerMask::Everything);
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = LayerMask::Everything);
    static Collider2D* OverlapCircle(Vector2 point, float radius, int layerMask = LayerMask::Everything);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 point, float radius, int layerMask = LayerMask::Everything);
    static bool queriesHitTriggers();
    static void SetQueriesHitTriggers(bool value);
};

}  // namespace eng
