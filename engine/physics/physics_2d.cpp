/*
 * A static front for the running engine's PhysicsSystem. It keeps no state and looks the system up
 * on each call.
 */
#include "engine/physics/physics_2d.h"

#include "engine/core/engine.h"
#include "engine/physics/physics_system.h"

namespace eng {
namespace {
PhysicsSystem& System() { return Engine::Get().System<PhysicsSystem>(); }
}  // namespace

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    return System().Raycast(origin, direction, distance, layerMask);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) { return System().OverlapPoint(point, layerMask); }

Collider2D* Physics2D::OverlapCircle(Vector2 point, float radius, int layerMask) {
    return System().OverlapCircle(point, radius, layerMask);
}

// Results come in creation order, not by distance, and the vector is empty when nothing overlaps.
std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 point, float radius, int layerMask) {
    std::vector<Collider2D*> out;
    System().OverlapCircleAll(point, radius, layerMask, out);
    return out;
}

bool Physics2D::queriesHitTriggers() { return System().queriesHitTriggers; }
// The switch lives in the system, so it also affects Physics::Raycast and stays set until changed
// again.
void Physics2D::SetQueriesHitTriggers(bool value) { System().queriesHitTriggers = value; }

}  // namespace eng
