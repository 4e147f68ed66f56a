#pragma once
// Base of the colliders: a shape on its object's physics layer, solid or a trigger, placed by
// the object's transform (position, rotation and scale).
#include <cstdint>

#include "engine/core/affine2d.h"
#include "engine/core/component.h"
#include "engine/core/marked.h"
#include "engine/core/math.h"
#include "engine/physics/world_shape.h"

namespace eng {

class PhysicsSystem;
class Rigidbody2D;

class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;

    bool isTrigger = false;
    Marked<Vector2> offset{};

    int layer() const;
    // The body on this object or the nearest parent; null when none.
    Rigidbody2D* attachedRigidbody() const;
    // Enabled, on an active object.
    bool isLive() const { return isActiveAndEnabled(); }
    bool OverlapPoint(Vector2 point) const;
    // Creation order, the tie-breaker of queries.
    uint64_t sequence() const { return sequence_; }

    void BuildShape(WorldShape& out) const { BuildShape(out, Affine2D::Of(*transform())); }
    virtual void BuildShape(WorldShape& out, const Affine2D& world) const = 0;

private:
    friend class PhysicsSystem;
    PhysicsSystem* system_ = nullptr;
    size_t registryIndex_ = 0;
    uint64_t sequence_ = 0;
};

}  // namespace eng
