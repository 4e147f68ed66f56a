/*
 * Fills the prefab registry with builders for the balls, pearl, ice, water, selection frames and
 * particle bursts, each under a resource path. The Define helpers pair a path with a lambda that
 * calls the matching Build function, and AddSprite supplies the sprite children. Define skips a
 * path that is already taken, so the first registration wins. Paths are plain text put together
 * from the kind table, and a lookup has to spell them the same way.
 */
#include "scenes/game_templates.h"

#include <array>
#include <functional>

#include "board/ball.h"
#include "board/booster_templates.h"
#include "board/ice.h"
#include "board/water.h"
#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/core/prefab.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/render/animator.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_shortcuts.h"
#include "rooms/room_templates.h"
#include "runtime/delay_push_obj.h"

namespace {

// Two spellings are kept because the resources differ: the first kind is found at "Ball/Ball_Bule"
// but its frame at "Frame/Frame_Blue". Swapping the two fields would ask for paths and sprites
// under the wrong name.
struct Kind {
    EColor_Type type;
    const char* name;    // ball sprites and templates
    const char* colour;  // frames and effects
};

constexpr std::array<Kind, 6> kKinds{{
    {EColor_Type::Bule, "Bule", "Blue"},
    {EColor_Type::Green, "Green", "Green"},
    {EColor_Type::Orange, "Orange", "Orange"},
    {EColor_Type::Pink, "Pink", "Pink"},
    {EColor_Type::Purple, "Purple", "Purple"},
    {EColor_Type::Red, "Red", "Red"},
}};

// Ice lies under the ball, so only its rim shows: a deeper blue keeps it readable on the cells.
constexpr eng::Color kIceTint{0.55f, 0.8f, 1, 1};

// When the path is taken, the new builder is dropped without a message.
void Define(const std::string& path, std::function<eng::GameObject*()> build) {
    if (!eng::PrefabRegistry::Find(path)) eng::PrefabRegistry::Register(path, std::move(build));
}

// The child takes the sprite's name as its own. Its scale is local, so callers whose root is
// scaled pass the inverse to get the picture back to its natural size.
eng::SpriteRenderer* AddSprite(eng::GameObject* parent, const std::string& sprite, const char* layer, int order,
                               float scale = 1) {
    auto* child = eng::GameObject::Create(sprite, parent->transform());
    child->transform()->SetLocalScale({scale, scale, 1});
    auto* renderer = child->AddComponent<eng::SpriteRenderer>(sprite);
    renderer->SetSortingLayerName(layer);
    renderer->sortingOrder = order;
    return renderer;
}

// "Show" pops the ball in, "isChoose" swells it while chained, "Shake" and "Scale" nudge it.
void AddBallReactions(eng::Animator* animator, eng::Transform* t) {
    const float rest = Ball::kRestScale;
    animator->OnTrigger("Show", [t, rest] {
        // Starting from zero makes the pop begin from nothing whatever scale the ball was left at;
        // OutBack then overshoots the rest scale a little before settling on it.
        t->SetLocalScale({0, 0, 0});
        eng::DOScale(t, rest, 0.3f).SetEase(eng::Ease::OutBack);
    });
    // Both targets are absolute, so repeated calls don't add up, and switching off returns to the
    // rest scale even from the middle of the swell.
    animator->OnBool("isChoose", [t, rest](bool on) { eng::DOScale(t, on ? rest * 1.18f : rest, 0.12f); });
    animator->OnTrigger("Shake", [t] { eng::DOShakePosition(t, 0.3f, 0.05f, 20, 90, false, true); });
    animator->OnTrigger("Scale", [t, rest] { eng::DOPunchScale(t, {rest * 0.25f, rest * 0.25f, 0}, 0.3f, 8, 1); });
}

// Child 0 is the ball's look; child 1 its colour symbol, so colour is never the only cue.
eng::GameObject* BuildBall(EColor_Type type, const std::string& name) {
    auto* go = eng::GameObject::Create("Ball_" + name);
    go->tag = "Ball";
    go->layer = eng::LayerMask::Ball;
    go->transform()->SetLocalScale({Ball::kRestScale, Ball::kRestScale, Ball::kRestScale});
    // Cancels the root's scale for the sprites: at a rest scale of 0.5 this would be 2, and 0.5 *
    // 2 draws them at natural size.
    const float up = 1 / Ball::kRestScale;
    AddSprite(go, "Ball_" + name, "Ball", 0, up);
    // The pearl gets no symbol, so code that reads child 1 can't count on finding one there. For
    // the others the symbol's order of 1 draws it over the look at 0.
    if (type != EColor_Type::Pearl) AddSprite(go, "sym_" + name, "Ball", 1, up);
    // Divided by the rest scale for the same reason as the sprites: the radius comes to 0.36 world
    // units while the ball is at rest.
    go->AddComponent<eng::CircleCollider2D>()->radius = 0.36f / Ball::kRestScale;
    AddBallReactions(go->AddComponent<eng::Animator>(), go->transform());
    go->AddComponent<Ball>()->type = type;
    return go;
}

// All three looks are made up front and stacked on one spot, with only state 0 active. The list is
// filled in state order, so an index into iceStateList is the number in the sprite's name. Order 1
// draws ice over water, which has order 0 in the same layer.
eng::GameObject* BuildIce() {
    auto* go = eng::GameObject::Create("Ice");
    auto* ice = go->AddComponent<Ice>();
    for (int state = 0; state < 3; ++state) {
        eng::SpriteRenderer* look = AddSprite(go, "ice_" + std::to_string(state), "Default", 1);
        look->color = kIceTint;
        look->gameObject->SetActive(state == 0);
        ice->iceStateList.emplace_back(look->gameObject);
    }
    return go;
}

eng::GameObject* BuildWater() {
    auto* go = eng::GameObject::Create("Water");
    go->transform()->SetLocalScale({Water::kRestScale, Water::kRestScale, 1});
    AddSprite(go, "water", "Default", 0, 1 / Water::kRestScale);
    go->AddComponent<Water>();
    return go;
}

eng::GameObject* BuildFrame(const std::string& colour) {
    auto* go = eng::GameObject::Create("Frame_" + colour);
    auto* renderer = go->AddComponent<eng::SpriteRenderer>("Frame_" + colour);
    renderer->SetSortingLayerName("Ball");
    // Above the ball's look (0) and its symbol (1) in the same layer.
    renderer->sortingOrder = 2;
    return go;
}

// Filled by position in DefineEffects, so a change to the field order must be made there too.
// endSize is a factor of size, not a size: 0.26 with 0.6 ends at 0.156.
struct Burst {
    std::string sprite;
    int count;
    float speedMin, speedMax, size, endSize, gravity, lifetime;
};

// A short burst that goes back to the pool half a second after it was taken out.
eng::GameObject* BuildBurst(const std::string& name, const Burst& b) {
    auto* go = eng::GameObject::Create(name);
    auto* ps = go->AddComponent<eng::ParticleSystem>();
    ps->SetSprite(b.sprite);
    ps->SetSortingLayerName("Effect");
    ps->duration = 0.1f;
    ps->burstCount = b.count;
    ps->startSpeedMin = b.speedMin;
    ps->startSpeedMax = b.speedMax;
    ps->startSize = b.size;
    ps->endSizeFactor = b.endSize;
    ps->gravityModifier = b.gravity;
    ps->startLifetime = b.lifetime;
    ps->shapeRadius = 0.12f;
    go->AddComponent<DelayPushObj>();
    return go;
}

void DefineBalls() {
    for (const Kind& k : kKinds)
        Define(std::string("Ball/Ball_") + k.name, [k] { return BuildBall(k.type, k.name); });
    Define("Ball/Pearl", [] {
        eng::GameObject* pearl = BuildBall(EColor_Type::Pearl, "Pearl");
        DecoratePearl(pearl);  // no "Ball" tag, and its glint
        return pearl;
    });
}

void DefineEffects() {
    for (const Kind& k : kKinds) {
        // The lambdas hold their own copy of the string, since they outlive this loop.
        const std::string colour = k.colour;
        Define("Frame/Frame_" + colour, [colour] { return BuildFrame(colour); });
        Define("FX/Sp_" + colour, [colour] {
            return BuildBurst("Sp_" + colour, {"Sp_" + colour, 6, 0.5f, 1.3f, 0.26f, 0.3f, 0, 0.45f});
        });
        Define("FX/Broke_" + colour, [colour] {
            return BuildBurst("Broke_" + colour, {"Broke_" + colour, 10, 1.2f, 2.8f, 0.26f, 0.6f, 1.2f, 0.5f});
        });
    }
    // Later hits burst harder: hit 1 throws 6 shards of size 0.20 at up to 2.0, hit 3 throws 12 of
    // size 0.28 at up to 2.8. The remainder picks the shard picture, so hits 1 and 3 use
    // ice_shard_1 and hit 2 uses ice_shard_0.
    for (int hit = 1; hit <= 3; ++hit) {
        const std::string name = "IceBreak" + std::to_string(hit);
        const std::string shard = "ice_shard_" + std::to_string(hit % 2);
        Define("FX/" + name, [name, shard, hit] {
            return BuildBurst(name, {shard, 3 + 3 * hit, 0.8f, 1.6f + 0.4f * hit, 0.16f + 0.04f * hit, 0.7f, 1.5f, 0.5f});
        });
    }
}

}  // namespace

// Pink has a registered template but no place here, so code 3 is Purple, not Pink. The board's
// ball list is filled in this order, and moving an entry changes which colour a code stands for.
const std::vector<std::string>& LinkBallTemplatePaths() {
    static const std::vector<std::string> paths{"Ball/Ball_Bule", "Ball/Ball_Green", "Ball/Ball_Orange",
                                                "Ball/Ball_Purple", "Ball/Ball_Red"};
    return paths;
}

void RegisterGameTemplates() {
    DefineBalls();
    Define("Ball/Ice", BuildIce);
    Define("Ball/Water", BuildWater);
    DefineEffects();
    RegisterRoomTemplates();
}
