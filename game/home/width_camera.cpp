/*
 * Turns the fixed half width into the half height an orthographic camera expects.
 */
#include "home/width_camera.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"

void WidthCamera::Fit() {
    auto* cam = GetComponent<eng::Camera>();
    eng::Engine* engine = eng::Engine::current();
    if (!cam || !engine) return;
    eng::Vector2 screen = engine->screenSize;
    // A 1080 by 1920 screen gives 5.4 * 1920 / 1080 = 9.6.
    if (screen.x > 0 && screen.y > 0) cam->orthographicSize = HALF_WIDTH * screen.y / screen.x;
}
