/*
 * Registers each collider with the physics system for its lifetime and answers questions that need
 * its object.
 */
#include "engine/physics/collider_2d.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody_2d.h"

namespace eng {
namespace {
uint64_t NextSequence() {
    static uint64_t next = 0;
    return ++next;
}
}  // namespace

Collider2D::Collider2D() : sequence_(NextSequence()) {
    // Without a current engine the collider stays unregistered and system_ stays null.
    if (Engine* e = Engine::current()) e->System<PhysicsSystem>().Add(this);
}

Collider2D::~Collider2D() {
    // Also null once the system has been destroyed first.
    if (system_) system_->Remove(this);
}

int Collider2D::layer() const { return gameObject ? gameObject->layer.value() : 0; }

Rigidbody2D* Collider2D::attachedRigidbody() const { return gameObject ? gameObject->GetComponentInParent<Rigidbody2D>() : nullptr; }

// Builds a fresh shape per call and ignores layer and enabled state.
bool Collider2D::OverlapPoint(Vector2 point) const {
    WorldShape shape;
    BuildShape(shape);
    return shape.Contains(point);
}

}  // namespace eng
