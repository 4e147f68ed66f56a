#include "engine/physics/physics_system.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/change_marks.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace eng {
namespace {
bool InMask(int layer, int mask) { return layer >= 0 && layer < 32 && (mask & (1 << layer)) != 0; }

// Every component of the object hears about the contact, disabled ones included.
void NotifyObject(GameObject* go, Collider2D* other, std::vector<Ref<Component>>& scratch) {
    if (!go || !go->activeInHierarchy()) return;
    scratch.clear();
    for (auto& c : go->components()) scratch.emplace_back(c.get());
    Ref<Collider2D> otherRef(other);
    for (auto& ref : scratch) {
        Component* c = ref.get();
        Collider2D* o = otherRef.get();
        if (!c || !o) continue;
        c->OnTriggerEnter2D(o);
    }
}

void NotifySide(Collider2D* self, Collider2D* other, std::vector<Ref<Component>>& scratch) {
    // Hooks may destroy either side at once; every pointer is re-read through its handle.
    Ref<GameObject> own(self->gameObject);
    Ref<Rigidbody2D> body(self->attachedRigidbody());
    Ref<Collider2D> otherRef(other);
    NotifyObject(own.get(), other, scratch);
    Rigidbody2D* b = body.get();
    if (b && b->gameObject != own.get() && otherRef) NotifyObject(b->gameObject, otherRef.get(), scratch);
}
}  // namespace

PhysicsSystem::~PhysicsSystem() {
    for (Collider2D* c : colliders_)
        if (c) c->system_ = nullptr;
    for (Rigidbody2D* b : bodies_) b->system_ = nullptr;
}

void PhysicsSystem::Add(Collider2D* c) {
    c->system_ = this;
    c->registryIndex_ = colliders_.size();
    colliders_.push_back(c);
}

void PhysicsSystem::Remove(Collider2D* c) {
    if (c->registryIndex_ < colliders_.size() && colliders_[c->registryIndex_] == c) {
        colliders_[c->registryIndex_] = nullptr;
        dirty_ = true;
    }
    c->system_ = nullptr;
}

void PhysicsSystem::Add(Rigidbody2D* b) {
    b->system_ = this;
    bodies_.push_back(b);
}

void PhysicsSystem::Remove(Rigidbody2D* b) {
    std::erase(bodies_, b);
    b->system_ = nullptr;
}

void PhysicsSystem::Compact() {
    if (!dirty_) return;
    dirty_ = false;
    size_t w = 0;
    for (Collider2D* c : colliders_) {
        if (!c) continue;
        c->registryIndex_ = w;
        colliders_[w++] = c;
    }
    colliders_.resize(w);
    queryShapes_.clear();  // slots moved
}

size_t PhysicsSystem::colliderCount() const {
    return static_cast<size_t>(std::count_if(colliders_.begin(), colliders_.end(), [](Collider2D* c) { return c; }));
}

bool PhysicsSystem::Eligible(const Collider2D* c, int mask) const {
    // The layer test first: it is the cheapest and turns most colliders away from a one-layer query.
    return c && InMask(c->layer(), mask) && c->isLive() && (queriesHitTriggers || !c->isTrigger);
}

bool PhysicsSystem::Better(float distance, float z, float bestDistance, float bestZ) {
    if (distance != bestDistance) return distance < bestDistance;
    return z < bestZ;
}

// ---- queries ------------------------------------------------------------------------------------

// A collider's world shape stays what it was until a change falls on its object or one above it
// (a transform moved, the collider's size) or on no object, so a finger dragged over a board at
// rest tests the same shapes frame after frame without building them again.
const WorldShape& PhysicsSystem::QueryShape(const Collider2D& c) {
    if (queryShapes_.size() < colliders_.size()) queryShapes_.resize(colliders_.size());
    CachedShape& cached = queryShapes_[c.registryIndex_];
    const ChangeOwners& changes = Engine::Get().changes();
    bool stale = cached.collider != &c || changes.EverythingSince(cached.stamp) ||
                 !ChangeOwners::UnchangedSince(*c.gameObject, cached.stamp);
    if (stale) {
        c.BuildShape(cached.shape);
        cached.stamp = changes.stamp();
        cached.collider = &c;
    } else if (ChangeMarks::kVerify) {
        c.BuildShape(scratch_);
        if (!(scratch_ == cached.shape)) {
            ChangeMarks::Missed("a collider's shape");
            std::swap(cached.shape, scratch_);
        }
    }
    return cached.shape;
}

Collider2D* PhysicsSystem::OverlapPoint(Vector2 point, int mask) {
    Engine::Get().StampChanges();  // the shapes kept are judged by fresh stamps
    Collider2D* best = nullptr;
    float bestZ = 0;
    for (Collider2D* c : colliders_) {
        if (!Eligible(c, mask)) continue;
        const WorldShape& shape = QueryShape(*c);
        if (!shape.Contains(point) || (best && shape.z >= bestZ)) continue;
        best = c;
        bestZ = shape.z;
    }
    return best;
}

Collider2D* PhysicsSystem::OverlapCircle(Vector2 centre, float radius, int mask) {
    Engine::Get().StampChanges();  // the shapes kept are judged by fresh stamps
    Collider2D* best = nullptr;
    float bestZ = 0;
    for (Collider2D* c : colliders_) {
        if (!Eligible(c, mask)) continue;
        const WorldShape& shape = QueryShape(*c);
        if (!shape.OverlapsCircle(centre, radius) || (best && shape.z >= bestZ)) continue;
        best = c;
        bestZ = shape.z;
    }
    return best;
}

int PhysicsSystem::OverlapCircleAll(Vector2 centre, float radius, int mask, std::vector<Collider2D*>& out) {
    Engine::Get().StampChanges();  // the shapes kept are judged by fresh stamps
    out.clear();
    for (Collider2D* c : colliders_) {
        if (!Eligible(c, mask)) continue;
        const WorldShape& shape = QueryShape(*c);
        if (shape.OverlapsCircle(centre, radius)) out.push_back(c);
    }
    return static_cast<int>(out.size());
}

RaycastHit2D PhysicsSystem::Raycast(Vector2 origin, Vector2 direction, float distance, int mask) {
    Engine::Get().StampChanges();  // the shapes kept are judged by fresh stamps
    RaycastHit2D hit;
    Vector2 dir = direction.normalized();
    bool pointTest = dir == Vector2::zero();
    if (pointTest && !queriesStartInColliders) return hit;
    float bestZ = 0;
    for (Collider2D* c : colliders_) {
        if (!Eligible(c, mask)) continue;
        const WorldShape& shape = QueryShape(*c);
        bool inside = shape.Contains(origin);
        float t = -1;
        if (inside)
            t = queriesStartInColliders ? 0.0f : -1.0f;  // a ray starting inside ignores that collider when off
        else if (!pointTest)
            t = shape.RayEntry(origin, dir, distance);
        if (t < 0 || (hit.collider && !Better(t, shape.z, hit.distance, bestZ))) continue;
        hit.collider = c;
        hit.distance = t;
        hit.point = origin + dir * t;
        hit.fraction = std::isfinite(distance) && distance > 0 ? t / distance : 0;
        bestZ = shape.z;
    }
    return hit;
}

bool PhysicsSystem::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int mask) {
    Engine::Get().StampChanges();  // the shapes kept are judged by fresh stamps
    hit = {};
    Vector3 o = ray.origin, d = ray.direction;
    float bestZ = 0;
    for (Collider2D* c : colliders_) {
        if (!Eligible(c, mask)) continue;
        const WorldShape& shape = QueryShape(*c);
        float t = -1;
        Vector3 p;
        if (std::fabs(d.z) > 1e-6f) {
            // Flat shapes lie in their object's Z plane: test the point where the ray crosses it.
            t = (shape.z - o.z) / d.z;
            p = ray.GetPoint(t);
            if (t < 0 || t > maxDistance || !shape.Contains(p)) continue;
        } else {
            t = shape.RayEntry(o, Vector2(d.x, d.y).normalized(), maxDistance);
            if (t < 0) continue;
            p = ray.GetPoint(t);
        }
        if (hit.collider && !Better(t, shape.z, hit.distance, bestZ)) continue;
        hit.collider = c;
        hit.distance = t;
        hit.point = p;
        bestZ = shape.z;
    }
    return hit.collider != nullptr;
}

// ---- trigger contacts -----------------------------------------------------------------------------

void PhysicsSystem::OnFixedStep() {
    MoveBodies();
    Compact();
    GatherLive();
    FindPairs();
    entered_.clear();
    std::set_difference(found_.begin(), found_.end(), contacts_.begin(), contacts_.end(), std::back_inserter(entered_));
    contacts_.swap(found_);
    // Delivered after the pass, so hooks that destroy or move objects cannot upset it.
    for (const Pair& p : entered_) Deliver(p);
}

void PhysicsSystem::MoveBodies() {
    float dt = Time::fixedDeltaTime();
    for (size_t i = 0; i < bodies_.size(); ++i) {
        Rigidbody2D* b = bodies_[i];
        if (!b->simulated || b->bodyType == RigidbodyType2D::Static || b->velocity == Vector2::zero() || !b->isActiveAndEnabled())
            continue;
        Transform* t = b->transform();
        t->SetPosition(t->position() + Vector3(b->velocity * dt));
    }
}

void PhysicsSystem::GatherLive() {
    live_.clear();
    bool anyTrigger = false;
    for (Collider2D* c : colliders_) {
        if (!c->isLive()) continue;
        anyTrigger = anyTrigger || c->isTrigger;
        live_.push_back({c, nullptr, false, nullptr});
    }
    // Without a trigger or a body no pair can count; skip the shapes altogether.
    if (!anyTrigger || bodies_.empty()) {
        live_.clear();
        return;
    }
    if (shapes_.size() < live_.size()) shapes_.resize(live_.size());
    for (size_t i = 0; i < live_.size(); ++i) {
        live_[i].shape = &shapes_[i];
        live_[i].collider->BuildShape(shapes_[i]);
    }
}

Rigidbody2D* PhysicsSystem::BodyOf(Live& l) {
    if (!l.bodyKnown) {
        l.bodyKnown = true;
        l.body = l.collider->attachedRigidbody();
    }
    return l.body;
}

bool PhysicsSystem::Touching(Live& a, Live& b) {
    if (!a.collider->isTrigger && !b.collider->isTrigger) return false;
    Rigidbody2D* ba = BodyOf(a);
    Rigidbody2D* bb = BodyOf(b);
    if ((!ba && !bb) || ba == bb) return false;  // no body, or two parts of one body
    return a.shape->Overlaps(*b.shape);
}

void PhysicsSystem::FindPairs() {
    found_.clear();
    sweep_.clear();
    for (uint32_t i = 0; i < live_.size(); ++i)
        if (live_[i].shape->kind != WorldShape::Kind::None) sweep_.push_back(i);
    std::sort(sweep_.begin(), sweep_.end(), [this](uint32_t x, uint32_t y) { return live_[x].shape->min.x < live_[y].shape->min.x; });
    for (size_t i = 0; i < sweep_.size(); ++i) {
        Live& a = live_[sweep_[i]];
        for (size_t j = i + 1; j < sweep_.size(); ++j) {
            Live& b = live_[sweep_[j]];
            if (b.shape->min.x > a.shape->max.x) break;
            if (b.shape->min.y > a.shape->max.y || a.shape->min.y > b.shape->max.y || !Touching(a, b)) continue;
            Collider2D* first = a.collider->sequence() < b.collider->sequence() ? a.collider : b.collider;
            Collider2D* second = first == a.collider ? b.collider : a.collider;
            found_.push_back({first->sequence(), second->sequence(), first, second});
        }
    }
    std::sort(found_.begin(), found_.end());
}

void PhysicsSystem::Deliver(const Pair& p) {
    std::vector<Ref<Component>>& scratch = notifyScratch_;
    Collider2D* a = p.a.get();
    Collider2D* b = p.b.get();
    if (!a || !b) return;
    NotifySide(a, b, scratch);
    a = p.a.get();
    b = p.b.get();
    if (a && b) NotifySide(b, a, scratch);
}

}  // namespace eng
