/*
 * Picks a view width by the screen's height and converts it to the camera's half height.
 */
#include "level/camera_controller.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"

float CameraController::SizeFor(eng::Vector2 screen) {
    if (screen.x <= 0 || screen.y <= 0) return 5;  // no screen yet: keep a usable size
    // k is the visible width in world units: 1080 by 1920 gives 6.025 * 1920 / 2160, about 5.36.
    const float k = screen.y < 2350 ? 6.025f : 5.425f;
    return k * screen.y / (2 * screen.x);
}

void CameraController::Awake() {
    eng::Camera* cam = GetComponent<eng::Camera>();
    eng::Engine* engine = eng::Engine::current();
    if (cam && engine) cam->orthographicSize = SizeFor(engine->screenSize);
}
