#include "level/trail_templates.h"

#include <array>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/core/prefab.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "level/trail_ball.h"
#include "runtime/delay_push_obj.h"

namespace {

struct Kind {
    EColor_Type type;
    const char* name;    // ball sprite and token key
    const char* colour;  // effect sprites and arrival key
};

constexpr std::array<Kind, 5> kKinds{{
    {EColor_Type::Bule, "Bule", "Blue"},
    {EColor_Type::Green, "Green", "Green"},
    {EColor_Type::Orange, "Orange", "Orange"},
    {EColor_Type::Purple, "Purple", "Purple"},
    {EColor_Type::Red, "Red", "Red"},
}};

void Define(const std::string& path, std::function<eng::GameObject*()> build) {
    if (!eng::PrefabRegistry::Find(path)) eng::PrefabRegistry::Register(path, std::move(build));
}

// A small ball with a sparkling tail. Tokens and their bursts are on the UI layer, whose camera
// paints over the HUD: they fly onto their goal icons, not under the top bar.
eng::GameObject* BuildToken(const Kind& k) {
    auto* go = eng::GameObject::Create(std::string("Trail_") + k.name);
    go->layer = eng::LayerMask::UI;
    auto* look = eng::GameObject::Create("Look", go->transform());
    look->layer = eng::LayerMask::UI;
    look->transform()->SetLocalScale({0.55f, 0.55f, 1});
    auto* sprite = look->AddComponent<eng::SpriteRenderer>(std::string("Ball_") + k.name);
    sprite->SetSortingLayerName("Effect");
    sprite->sortingOrder = 5;
    auto* tail = go->AddComponent<eng::ParticleSystem>();
    tail->SetSprite(std::string("Sp_") + k.colour);
    tail->SetSortingLayerName("Effect");
    tail->loop = true;
    tail->burstCount = 0;
    tail->rateOverTime = 40;
    tail->startLifetime = 0.3f;
    tail->startSpeedMin = 0.05f;
    tail->startSpeedMax = 0.3f;
    tail->startSize = 0.22f;
    tail->endSizeFactor = 0.2f;
    go->AddComponent<TrailBall>()->trailType = k.type;
    return go;
}

// A ring of sparks where a token lands; back to the pool after half a second.
eng::GameObject* BuildArrival(const Kind& k) {
    auto* go = eng::GameObject::Create(std::string("Ab_") + k.colour);
    go->layer = eng::LayerMask::UI;
    auto* ps = go->AddComponent<eng::ParticleSystem>();
    ps->SetSprite(std::string("Ab_") + k.colour);
    ps->SetSortingLayerName("Effect");
    ps->sortingOrder = 6;
    ps->duration = 0.1f;
    ps->burstCount = 8;
    ps->startSpeedMin = 0.6f;
    ps->startSpeedMax = 1.4f;
    ps->startSize = 0.35f;
    ps->endSizeFactor = 0.2f;
    ps->startLifetime = 0.4f;
    go->AddComponent<DelayPushObj>();
    return go;
}

}  // namespace

void RegisterTrailTemplates() {
    for (const Kind& k : kKinds) {
        Define(std::string("Trail_") + k.name, [k] { return BuildToken(k); });
        Define(std::string("Ab_") + k.colour, [k] { return BuildArrival(k); });
    }
}
