#pragma once
// Collider registry, point/ray/circle queries and trigger contacts. In each fixed step it moves
// bodies by their velocity, finds overlapping pairs (sort-and-sweep on X) in which one side is
// a trigger and one side has a body, and reports each new pair once after the pass. A pair ends
// when it separates or either side is disabled, deactivated or destroyed.
#include <cstdint>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/core/layer_mask.h"
#include "engine/core/ref.h"
#include "engine/physics/ray.h"
#include "engine/physics/raycast_hit.h"
#include "engine/physics/raycast_hit_2d.h"
#include "engine/physics/world_shape.h"

namespace eng {

class Collider2D;
class Component;
class Rigidbody2D;

class PhysicsSystem : public EngineSystem {
public:
    ~PhysicsSystem() override;
    void OnFixedStep() override;
    int order() const override { return -100; }

    bool queriesHitTriggers = true;
    bool queriesStartInColliders = true;

    // Queries: ties go to the lowest Z, then the earliest created collider.
    Collider2D* OverlapPoint(Vector2 point, int mask = LayerMask::Everything);
    Collider2D* OverlapCircle(Vector2 centre, float radius, int mask = LayerMask::Everything);
    int OverlapCircleAll(Vector2 centre, float radius, int mask, std::vector<Collider2D*>& out);
    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, int mask = LayerMask::Everything);
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int mask = LayerMask::Everything);

    size_t contactCount() const { return contacts_.size(); }
    size_t colliderCount() const;

    void Add(Collider2D* c);
    void Remove(Collider2D* c);
    void Add(Rigidbody2D* b);
    void Remove(Rigidbody2D* b);

private:
    struct Live {
        Collider2D* collider;
        Rigidbody2D* body;
        bool bodyKnown;
        WorldShape* shape;
    };
    struct Pair {
        uint64_t seqA, seqB;  // seqA < seqB
        Ref<Collider2D> a, b;
        bool operator<(const Pair& o) const { return seqA != o.seqA ? seqA < o.seqA : seqB < o.seqB; }
        bool operator==(const Pair& o) const { return seqA == o.seqA && seqB == o.seqB; }
    };
    bool Eligible(const Collider2D* c, int mask) const;
    // Lower is better: nearer, then lower Z; creation order falls out of the scan order.
    static bool Better(float distance, float z, float bestDistance, float bestZ);
    void MoveBodies();
    void GatherLive();
    Rigidbody2D* BodyOf(Live& l);
    void FindPairs();
    bool Touching(Live& a, Live& b);
    void Deliver(const Pair& p);
    void Compact();

    std::vector<Collider2D*> colliders_;  // creation order; null where removed
    std::vector<Rigidbody2D*> bodies_;
    bool dirty_ = false;
    struct CachedShape {
        WorldShape shape;
        uint64_t stamp = 0;  // the engine's change stamp it was built at
        const Collider2D* collider = nullptr;
    };
    const WorldShape& QueryShape(const Collider2D& c);

    std::vector<CachedShape> queryShapes_;  // by registry slot
    WorldShape scratch_;                    // debug builds: the shape built again, to compare
    std::vector<WorldShape> shapes_;
    std::vector<Live> live_;
    std::vector<uint32_t> sweep_;
    std::vector<Pair> found_, contacts_, entered_;
    std::vector<Ref<Component>> notifyScratch_;
};

}  // namespace eng
