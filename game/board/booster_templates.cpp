/*
 * Assembles the booster objects in code and registers their builders by path, so that the pool can
 * be asked for them by name. Each builder makes a root, hangs sprites and particle emitters on it
 * through the shared helpers, and adds the component that drives it. The bomb also gets its
 * animation here: the trigger set by Bomb::InitBomb starts a tween sequence that ends in the blast
 * and Bomb::Explode. DecoratePearl stands apart and alters an object that already exists.
 */
#include "board/booster_templates.h"

#include <functional>
#include <string>

#include "board/ball.h"
#include "board/bomb.h"
#include "board/rocket.h"
#include "board/rocket_collider.h"
#include "board/rocket_item.h"
#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/tween/tween_shortcuts.h"
#include "runtime/delay_push_obj.h"
#include "runtime/pool_mgr.h"

namespace {

constexpr const char* kLayer = "Effect";  // boosters fly over the balls
const eng::Vector3 kFuseTip{0.32f, 0.45f, 0};  // from the bomb's body centre
constexpr float kFuseTime = 0.45f;          // the fuse burns this long before the blast
// An arm is narrower than a cell, so it clears its own row or column and never the next.
const eng::Vector2 kArmBox{0.6f, 0.3f};

void Define(const std::string& path, std::function<eng::GameObject*()> build) {
    if (!eng::PrefabRegistry::Find(path)) eng::PrefabRegistry::Register(path, std::move(build));
}

// The scale goes on the child, which leaves the root's own scale free for animation.
eng::SpriteRenderer* AddSprite(eng::GameObject* parent, const std::string& sprite, int order, float scale = 1) {
    auto* child = eng::GameObject::Create(sprite, parent->transform());
    child->transform()->SetLocalScale({scale, scale, 1});
    auto* look = child->AddComponent<eng::SpriteRenderer>(sprite);
    look->SetSortingLayerName(kLayer);
    look->sortingOrder = order;
    return look;
}

// Filled by position, so the field order matters. The blast's smoke reads as a burst of 10, no
// steady rate, 0.5 s of life, speed 1.0 to 2.4, size 0.45 and radius 0.3. endSize is a factor, not
// a size: 1.8 takes that smoke to 0.81.
struct Emitter {
    const char* sprite;
    int burst;
    float rate, lifetime, speedMin, speedMax, size, endSize, radius;
    bool loop;
};

eng::ParticleSystem* AddParticles(eng::GameObject* parent, const std::string& name, const Emitter& e, int order) {
    auto* child = eng::GameObject::Create(name, parent->transform());
    auto* ps = child->AddComponent<eng::ParticleSystem>();
    ps->SetSprite(e.sprite);
    ps->SetSortingLayerName(kLayer);
    ps->sortingOrder = order;
    ps->loop = e.loop;
    ps->duration = e.loop ? 1 : 0.1f;
    ps->burstCount = e.burst;
    ps->rateOverTime = e.rate;
    ps->startLifetime = e.lifetime;
    ps->startSpeedMin = e.speedMin;
    ps->startSpeedMax = e.speedMax;
    ps->startSize = e.size;
    ps->endSizeFactor = e.endSize;
    ps->shapeRadius = e.radius;
    return ps;
}

// The fireball, smoke and sparks of the bomb, back in the pool half a second later.
eng::GameObject* BuildBlast() {
    auto* go = eng::GameObject::Create("BombBlast");
    // The sorting orders put smoke behind the fire and sparks in front.
    AddParticles(go, "Fire", {"blast", 1, 0, 0.4f, 0, 0, 1.3f, 2.1f, 0, false}, 8);
    AddParticles(go, "Smoke", {"smoke", 10, 0, 0.5f, 1.0f, 2.4f, 0.45f, 1.8f, 0.3f, false}, 7);
    AddParticles(go, "Sparks", {"Star", 12, 0, 0.45f, 2.0f, 4.0f, 0.22f, 0.3f, 0.2f, false}, 9);
    go->AddComponent<DelayPushObj>();
    return go;
}

// The fuse sputters, the bomb swells, and part-way through it goes off.
void AddBombAnimation(eng::Animator* animator, Bomb* bomb) {
    // The handler outlives this call, so it keeps a Ref and checks it before the bomb is told to
    // explode.
    eng::Ref<Bomb> self = bomb;
    eng::Transform* t = bomb->transform();
    animator->OnTrigger("Bomb", [self, t] {
        // The bomb is pooled, so a sequence left from an earlier use must not run on into this
        // one. SetTarget below ties the sequence to the transform so that this call can find it.
        eng::Tweens::Kill(t);
        t->SetLocalScale({0, 0, 0});
        // The bomb pops up in 0.2 s and swells for 0.45 s, so it goes off 0.65 s after the
        // trigger.
        eng::Tweens::Sequence()
            .Append(eng::DOScale(t, 1.0f, 0.2f).SetEase(eng::Ease::OutBack))
            .Append(eng::DOPunchScale(t, {0.25f, 0.25f, 0}, kFuseTime, 6, 1))
            .AppendCallback([self, t] {
                // The blast is placed before Explode, which returns the bomb to the pool or
                // deactivates it. Without a pool there is no blast effect, but Explode still runs
                // and the move can end.
                if (PoolMgr* pool = PoolMgr::Instance()) {
                    const eng::Vector3 at = t->position();
                    pool->GetObj("FX/BombBlast", [at](eng::GameObject* fx) { fx->transform()->SetPosition(at); });
                }
                if (Bomb* b = self.get()) b->Explode();
            })
            .SetTarget(t);
    });
}

eng::GameObject* BuildBomb() {
    auto* go = eng::GameObject::Create("Bomb");
    AddSprite(go, "Bomb", 6);
    auto* fuse = AddParticles(go, "Fuse", {"Star", 2, 24, 0.3f, 0.3f, 0.9f, 0.2f, 0.2f, 0.04f, true}, 7);
    fuse->transform()->SetLocalPosition(kFuseTip);
    // Added before Bomb, whose Awake looks it up; a bomb that finds no animator explodes at once.
    auto* animator = go->AddComponent<eng::Animator>();
    AddBombAnimation(animator, go->AddComponent<Bomb>());
    return go;
}

// Sized for the scale InitRocket gives it, so it covers one cell there.
eng::GameObject* BuildRocketItem() {
    auto* go = eng::GameObject::Create("Rocket");
    go->transform()->SetLocalScale({0, 0, 0});
    // The inverse scale cancels the root's: at REST_SCALE the two multiply to 1 and the sprite
    // shows at its own size.
    AddSprite(go, "Rocket", 6, 1 / RocketItem::REST_SCALE);
    go->AddComponent<RocketItem>();
    return go;
}

// An arm pointing along `degrees`; trigger contacts need a body on one side, and balls have none.
eng::GameObject* BuildArm(eng::GameObject* rocket, const char* name, float degrees) {
    auto* arm = eng::GameObject::Create(name, rocket->transform());
    arm->transform()->SetLocalEulerAngles({0, 0, degrees});
    AddSprite(arm, "rocket_arm", 8);
    auto* box = arm->AddComponent<eng::BoxCollider2D>();
    // The box turns with the arm, so its 0.6 side lies along the flight and its 0.3 side across
    // it, for the vertical arms too.
    box->size = kArmBox;
    box->isTrigger = true;
    // Kinematic keeps gravity and collisions from moving the arm, while its trigger still reports
    // the balls it passes.
    arm->AddComponent<eng::Rigidbody2D>()->bodyType = eng::RigidbodyType2D::Kinematic;
    arm->AddComponent<RocketCollider>();
    return arm;
}

eng::GameObject* BuildSmoke(eng::GameObject* rocket, const char* name) {
    // At 45 particles a second living 0.55 s, about 25 are alive at once in each trail. Order 5
    // keeps them behind the arms.
    return AddParticles(rocket, name, {"smoke", 0, 45, 0.55f, 0.05f, 0.35f, 0.32f, 1.7f, 0.05f, true}, 5)->gameObject;
}

eng::GameObject* BuildRocket() {
    auto* go = eng::GameObject::Create("RocketItem");
    auto* rocket = go->AddComponent<Rocket>();
    rocket->leftRocket = BuildArm(go, "Left", 180);
    rocket->rightRocket = BuildArm(go, "Right", 0);
    rocket->upRocket = BuildArm(go, "Up", 90);
    rocket->downRocket = BuildArm(go, "Down", -90);
    // The smoke hangs from the rocket's root, not from the arms, so moving an arm does not carry
    // its trail along.
    rocket->leftSmoke = BuildSmoke(go, "LeftSmoke");
    rocket->rightSmoke = BuildSmoke(go, "RightSmoke");
    rocket->upSmoke = BuildSmoke(go, "UpSmoke");
    rocket->downSmoke = BuildSmoke(go, "DownSmoke");
    return go;
}

}  // namespace

void RegisterBoosterTemplates() {
    Define("Bomb", BuildBomb);
    Define("FX/BombBlast", BuildBlast);
    Define("Rocket", BuildRocketItem);
    Define("RocketItem", BuildRocket);
}

// Each call adds another glint, so a pearl should pass through here once.
void DecoratePearl(eng::GameObject* pearl) {
    if (!pearl) return;
    pearl->tag = "Untagged";
    auto* glint = AddParticles(pearl, "Glint", {"Star", 0, 1.2f, 0.6f, 0, 0.05f, 0.3f, 0.2f, 0.2f, true}, 3);
    // Replaces the booster layer set by AddParticles, so the glint is sorted with the balls.
    glint->SetSortingLayerName("Ball");
    // The pearl object is scaled down to its rest scale; the glint is sized in world units.
    glint->transform()->SetLocalPosition({0.3f / Ball::kRestScale, 0.3f / Ball::kRestScale, 0});
}
