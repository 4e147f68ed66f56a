/*
 * Assembles the "GameManager" object with its two components and an effect child, then fills in
 * the references between them. Nothing is started here: the attempt begins with
 * GameManager::StartGame.
 */
#include "level/game_flow_builder.h"

#include "engine/render/particle_system.h"
#include "level/game_manager.h"
#include "level/trail_templates.h"

namespace {

// Golden sparks rising over the board once the level is won.
eng::GameObject* BuildSuccessFX(eng::Transform* parent) {
    auto* go = eng::GameObject::Create("SuccessFX", parent);
    go->transform()->SetPosition({0, -1, 0});
    auto* ps = go->AddComponent<eng::ParticleSystem>();
    ps->SetSprite("Star");
    ps->SetSortingLayerName("Effect");
    ps->sortingOrder = 20;
    ps->loop = true;
    ps->duration = 1;
    ps->burstCount = 30;
    ps->rateOverTime = 25;
    ps->startLifetime = 1.4f;
    ps->startSpeedMin = 1.5f;
    ps->startSpeedMax = 4;
    ps->startSize = 0.4f;
    ps->endSizeFactor = 0.3f;
    ps->gravityModifier = 0.4f;
    ps->shapeRadius = 1.5f;
    // Kept inactive so that no sparks show during play; GameManager::DelayFX switches the object
    // on after a win.
    go->SetActive(false);
    return go;
}

}  // namespace

GameManager* BuildGameFlow(eng::GameObject* eliminate, eng::GameObject* connect) {
    RegisterTrailTemplates();
    auto* go = eng::GameObject::Create("GameManager");
    auto* gm = go->AddComponent<GameManager>();
    gm->player = go->AddComponent<Player>();
    // The roots are only stored. StartGame activates the one that fits the mode and tests it for
    // null first.
    gm->eliminate = eliminate;
    gm->connect = connect;
    gm->SuccessFX = BuildSuccessFX(go->transform());
    return gm;
}
