/*
 * Builds the demo world in code: an orthographic camera, a backdrop with a low sorting order,
 * twelve tweened balls, the pointer trail and the overlay UI. BuildDemoScene leaves its scene
 * argument unused and makes its objects through GameObject::Create. The trail looks the camera up
 * again on each update, so it keeps no pointer to the one made here.
 */
#include "demo_scene.h"

#include "demo_ui.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_shortcuts.h"
#include "pointer_trail.h"

namespace demo {
namespace {

using namespace eng;

// Half the reference screen height in world units: 100 reference pixels per unit.
constexpr float kHalfHeight = 9.6f;
constexpr float kBallScale = 1.6f;

void MainCamera() {
    GameObject* go = GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    go->transform()->SetPosition({0, 0, -10});
    auto* cam = go->AddComponent<Camera>();
    cam->orthographicSize = kHalfHeight;
    cam->backgroundColor = Color::Bytes(150, 200, 240);
}

void Background() {
    auto* sky = GameObject::Create("Background")->AddComponent<SpriteRenderer>("bg_home");
    sky->sortingOrder = -100;
}

// Staggered so the pop runs along the rows.
void Balls() {
    static const char* kSprites[] = {"Ball_Bule", "Ball_Green", "Ball_Orange", "Ball_Pink", "Ball_Purple", "Ball_Red"};
    for (int i = 0; i < 12; ++i) {
        int col = i % 6, row = i / 6;
        GameObject* ball = GameObject::Create("Ball");
        // The second row is shifted by half the palette, so Ball_Pink sits under Ball_Bule.
        ball->AddComponent<SpriteRenderer>(kSprites[(col + row * 3) % 6]);
        Transform* t = ball->transform();
        float y = 5.1f - 1.45f * static_cast<float>(row);
        t->SetPosition({(static_cast<float>(col) - 2.5f) * 1.45f, y, 0});
        t->SetLocalScale(Vector3::zero());
        // Ball 0 starts at 0.15 s, ball 11 at 0.70 s. The endless bob waits 0.45 s more, the
        // length of the pop, so it starts as the pop ends.
        float delay = 0.15f + 0.05f * static_cast<float>(i);
        DOScale(t, kBallScale, 0.45f).SetEase(Ease::OutBack).SetDelay(delay);
        DOLocalMoveY(t, y + 0.1f, 1.3f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo).SetDelay(delay + 0.45f);
    }
}

}  // namespace

void BuildDemoScene(Scene& /*scene*/) {
    MainCamera();
    Background();
    Balls();
    GameObject::Create("Trail")->AddComponent<PointerTrail>();
    BuildDemoUi();
}

}  // namespace demo
