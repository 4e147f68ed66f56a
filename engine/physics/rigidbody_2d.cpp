/*
 * Ties a body's lifetime to the physics system: it signs up when built under a running engine and
 * signs off through system_ when destroyed.
 */
#include "engine/physics/rigidbody_2d.h"

#include "engine/core/engine.h"
#include "engine/physics/physics_system.h"

namespace eng {

Rigidbody2D::Rigidbody2D() {
    if (Engine* e = Engine::current()) e->System<PhysicsSystem>().Add(this);
}

Rigidbody2D::~Rigidbody2D() {
    if (system_) system_->Remove(this);
}

}  // namespace eng
