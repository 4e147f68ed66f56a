/*
 * Builds the level scene in code and starts levels in it. Build registers the templates, makes the
 * cameras, the managers and both board roots, then hands those roots to the HUD, tutorial and game
 * flow builders. The LevelScene component keeps references to the backdrop and the two roots.
 * StartLevel relies on them later: it loads the level's record, picks the backdrop and activates
 * one root.
 */
#include "scenes/level_scene.h"

#include <algorithm>
#include <string>

#include "board/ball_manager.h"
#include "board/board_background.h"
#include "board/link_templates.h"
#include "engine/core/debug.h"
#include "engine/core/layer_mask.h"
#include "engine/core/prefab.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/render/camera.h"
#include "level/camera_controller.h"
#include "level/camera_manager.h"
#include "level/connect/connect_templates.h"
#include "level/game_flow_builder.h"
#include "level/game_manager.h"
#include "level/level_manager.h"
#include "level/tutorial/tutorial_builder.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/text.h"
#include "level_ui/level_hud_builder.h"
#include "level_ui/static_ui_inside.h"
#include "runtime/event_center.h"
#include "runtime/music_mgr.h"
#include "runtime/pool_mgr.h"
#include "runtime/res_mgr.h"
#include "scenes/fit_to_camera.h"
#include "scenes/game_templates.h"
#include "ui/ui_kit.h"

namespace {

// The connect board's drawing area (y -1.07..3.6 and its frame) centred between the lower bar's
// top and the star and coin counters on the reference 1080x1920 screen.
constexpr float kConnectY = -1.18f;

// The camera stands at z -10 to look at sprites around z 0. A higher depth draws later, and a
// camera that doesn't clear resets only the depth, so what earlier cameras drew stays visible
// beneath it.
eng::Camera* MakeCamera(const char* name, float depth, int cullingMask, bool clears) {
    auto* go = eng::GameObject::Create(name);
    go->transform()->SetPosition({0, 0, -10});
    auto* cam = go->AddComponent<eng::Camera>();
    cam->depth = depth;
    cam->cullingMask = cullingMask;
    cam->clearFlags = clears ? eng::Camera::ClearFlags::SolidColor : eng::Camera::ClearFlags::Depth;
    go->AddComponent<CameraController>();
    return cam;
}

eng::SpriteRenderer* MakeBackdrop(eng::Camera* cam) {
    auto* go = eng::GameObject::Create("LevelBack");
    auto* sprite = go->AddComponent<eng::SpriteRenderer>("bg_level_0");
    sprite->SetSortingLayerName("Back");
    // Far below the board panel, which shares the "Back" layer. The picture set here is only a
    // first one; StartLevel swaps it by difficulty.
    sprite->sortingOrder = -100;
    auto* fit = go->AddComponent<FitToCamera>();
    fit->target = cam;
    fit->picture = sprite;
    return sprite;
}

// A wide collider under the board that receives the drag, so fast strokes are still seen.
void MakeDragArea(eng::GameObject* root) {
    // As a child of the board root, the area is switched on and off with it.
    auto* go = eng::GameObject::Create("Back", root->transform());
    go->layer = eng::LayerMask::Back;
    go->AddComponent<eng::BoxCollider2D>()->size = {14, 20};
}

BoardBackground* MakeBoardBack(eng::GameObject* root) {
    auto* go = eng::GameObject::Create("BoardBack", root->transform());
    auto* panel = go->AddComponent<eng::SpriteRenderer>("board_bg");
    panel->SetSortingLayerName("Back");
    auto* back = go->AddComponent<BoardBackground>();
    back->panel = panel;
    return back;
}

// The root is switched off only once the board, its background and the input are attached;
// StartLevel switches it on.
eng::GameObject* MakeEliminate() {
    auto* root = eng::GameObject::Create("Eliminate");
    root->transform()->SetPosition({0, LevelScene::kBoardY, 0});
    MakeDragArea(root);
    BoardBackground* back = MakeBoardBack(root);
    auto* board = root->AddComponent<BallManager>();
    board->background = back;
    // Position in allBallType follows the path list's order. The templates must be registered by
    // now, because the lookup gives an empty result for an unknown path and that would go into the
    // list as it is.
    for (const std::string& path : LinkBallTemplatePaths()) board->allBallType.push_back(eng::PrefabRegistry::Find(path));
    AttachLinkInput(root);
    root->SetActive(false);
    return root;
}

// The tutorial's hint sits on a card of its own canvas under the tutorial overlay, so it shows
// exactly while the tutorial runs, above the HUD. It covers the booster bar, whose buttons do
// nothing while the tutorial runs.
constexpr int kHintCanvasOrder = 11;

// Does nothing unless the HUD has both the overlay and the label. The label is not copied: the
// existing one is moved onto the new card, so hud->tutorialText still refers to the text on
// screen.
void BuildTutorialHint(StaticUI_Inside* hud) {
    eng::GameObject* overlay = hud ? hud->tutorialPart.get() : nullptr;
    eng::Text* label = hud ? hud->tutorialText.get() : nullptr;
    if (!overlay || !label) return;
    auto* canvasObj = eng::GameObject::Create("TutorialHint", overlay->transform(), true);
    canvasObj->AddComponent<eng::Canvas>()->sortingOrder = kHintCanvasOrder;
    auto* scaler = canvasObj->AddComponent<eng::CanvasScaler>();
    scaler->uiScaleMode = eng::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080, 1920};
    scaler->matchWidthOrHeight = 0.5f;
    eng::RectTransform* card = UiKit::Box("Card", canvasObj->transform(), {0.5f, 0}, {0, 340}, {1040, 236});
    UiKit::Picture(card, "counter_pill", true);
    eng::RectTransform* rt = label->gameObject->rectTransform();
    // With false the label keeps its local values instead of its place on screen; the lines below
    // then set its anchors, position and size afresh. Its 960 by 200 leaves 40 at each side of the
    // card and 18 above and below.
    rt->SetParent(card, false);
    rt->anchorMin = rt->anchorMax = {0.5f, 0.5f};
    rt->anchoredPosition = {0, 0};
    rt->sizeDelta = {960, 200};
}

}  // namespace

// The order matters: templates come before the boards that look them up, cameras before the
// managers and backdrop that point at them, and the HUD before the tutorial and hint that take it.
void LevelScene::Build(eng::Scene& levelScene) {
    RegisterGameTemplates();
    RegisterConnectTemplates();
    // The two masks are complements, so each layer is drawn by exactly one of these cameras. The
    // UI camera has the higher depth and keeps the colours, which puts its layer on top of the
    // board.
    eng::Camera* mainCam = MakeCamera("Main Camera", 0, ~(1 << eng::LayerMask::UI), true);
    mainCam->gameObject->tag = "MainCamera";
    eng::Camera* uiCam = MakeCamera("UI Camera", 1, 1 << eng::LayerMask::UI, false);
    uiCam->drawsOverUI = true;  // goal tokens, stars and pearls fly onto the HUD, not under it

    auto* managers = eng::GameObject::Create("GameRoot");
    managers->AddComponent<PoolMgr>();
    managers->AddComponent<ResMgr>();
    managers->AddComponent<EventCenter>();
    managers->AddComponent<MusicMgr>();
    auto* cameras = managers->AddComponent<CameraManager>();
    cameras->mainCam = mainCam;
    cameras->uiCam = uiCam;
    auto* scene = managers->AddComponent<LevelScene>();
    scene->back = MakeBackdrop(mainCam);
    scene->eliminate = MakeEliminate();
    eng::GameObject* connectRoot = BuildConnectRoot();  // inactive, with DrawConnect and its circle
    connectRoot->transform()->SetPosition({0, kConnectY, 0});
    scene->connect = connectRoot;
    StaticUI_Inside* hud = BuildLevelHud(levelScene, scene->back.get());
    BuildTutorial(levelScene, scene->eliminate.get(), hud);
    BuildTutorialHint(hud);
    BuildGameFlow(scene->eliminate.get(), connectRoot);
}

bool LevelScene::IsConnectLevel(int levelID) { return GameManager::ModeOf(levelID) == Game_Type::Connect; }

void LevelScene::StartLevel(int levelID) {
    LevelManager* levels = LevelManager::Instance();
    // Comes before the scene check, so the level is loaded even when there is no scene to show it;
    // the backdrop below also reads the freshly loaded record.
    levels->LoadLevel(levelID);
    LevelScene* scene = Instance();
    if (!scene) {
        eng::Debug::LogError("scene.level", "StartLevel outside the level scene");
        return;
    }
    // Only three backdrops are used, so the difficulty is clamped: 5 gives bg_level_2 and -1 gives
    // bg_level_0.
    if (eng::SpriteRenderer* backdrop = scene->back.get())
        backdrop->SetSprite("bg_level_" + std::to_string(std::clamp(levels->currentlevelData.levelDiff, 0, 2)));
    // Only the chosen root is switched on and the other is left alone, so this counts on both
    // being inactive beforehand.
    eng::GameObject* root = IsConnectLevel(levelID) ? scene->connect.get() : scene->eliminate.get();
    if (root) root->SetActive(true);
}
