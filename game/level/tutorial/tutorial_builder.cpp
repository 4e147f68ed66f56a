#include "level/tutorial/tutorial_builder.h"

#include "engine/render/sorting_group.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_renderer.h"
#include "level/tutorial/tutorial_dim.h"
#include "level/tutorial_manager.h"
#include "level_ui/static_ui_inside.h"

namespace {

// Ball looks paint at orders 0 and 1 of "Ball", selection frames at 2. The overlay shares the
// frames' order but lies farther back, so it dims every ball yet stays under the frames; the
// tutorial object's group paints above both.
constexpr int kOverlayOrder = 2;
constexpr float kOverlayDepth = 1;
constexpr int kGroupOrder = 3;
constexpr eng::Color kDim{0, 0, 0, 0.62f};
constexpr float kHandScale = 0.7f;

eng::GameObject* BuildOverlay(eng::Vector3 at) {
    auto* go = eng::GameObject::Create("TutorialPart");
    go->transform()->SetPosition({at.x, at.y, at.z + kOverlayDepth});
    auto* dim = go->AddComponent<eng::SpriteRenderer>("panel_inner");
    dim->drawMode = eng::SpriteDrawMode::Sliced;
    dim->color = kDim;
    dim->sortingLayerID = eng::SortingLayer::Ball;
    dim->sortingOrder = kOverlayOrder;
    go->AddComponent<TutorialDim>()->dim = dim;
    go->SetActive(false);
    return go;
}

eng::Transform* BuildHand(eng::Transform* parent) {
    auto* go = eng::GameObject::Create("Hand", parent);
    go->transform()->SetLocalScale({kHandScale, kHandScale, 1});
    auto* look = go->AddComponent<eng::SpriteRenderer>("tutorial_hand");
    look->sortingLayerID = eng::SortingLayer::UI;  // above the balls inside the group
    go->SetActive(false);  // shown once it stands on its first ball
    return go->transform();
}

}  // namespace

TutorialManager* BuildTutorial(eng::Scene&, eng::GameObject* board, StaticUI_Inside* hud) {
    auto* go = eng::GameObject::Create("Tutorial");
    eng::Transform* t = go->transform();
    if (board) {
        t->SetPosition(board->transform()->position());
        t->SetEulerAngles(board->transform()->eulerAngles());
        t->SetLocalScale(board->transform()->lossyScale());
    }
    auto* group = go->AddComponent<eng::SortingGroup>();
    group->sortingLayerID = eng::SortingLayer::Ball;
    group->sortingOrder = kGroupOrder;
    group->SetEnabled(false);
    auto* tutorial = go->AddComponent<TutorialManager>();
    tutorial->sortingGroup = group;
    tutorial->tutorialHand = BuildHand(t);
    eng::GameObject* overlay = BuildOverlay(t->position());
    if (hud) hud->tutorialPart = overlay;
    return tutorial;
}
