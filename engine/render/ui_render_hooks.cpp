/*
 * Supplies the functions through which the UI gets sprite facts and the main camera's projection.
 * Install stores them in the UI's hooks; each call then looks up the sprite or camera afresh, so a
 * change of main camera needs no second Install.
 */
#include "engine/render/ui_render_hooks.h"

#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_sprite_info.h"

namespace eng {
namespace {
bool LookUpSprite(const std::string& name, SpriteMetrics& out) {
    const Sprite* s = Sprite::Find(name);
    if (!s) return false;
    out.size = s->size;
    out.borderLeft = s->borderLeft;
    out.borderBottom = s->borderBottom;
    out.borderRight = s->borderRight;
    out.borderTop = s->borderTop;
    out.uvMin = {0, 0};
    out.uvMax = {1, 1};
    out.pixelsPerUnit = s->pixelsPerUnit;
    out.texture = s->texture();
    return true;
}

Vector2 MainWorldToScreen(Vector3 world) {
    const Camera* cam = Camera::main();
    // Without a main camera, x and y pass through unchanged.
    if (!cam) return world;
    Vector3 s = cam->WorldToScreenPoint(world);
    return {s.x, s.y};
}

// A screen point lifted onto the z = 0 plane, where world-space canvases sit.
Vector3 MainScreenToWorld(Vector2 screen) {
    const Camera* cam = Camera::main();
    if (!cam) return screen;
    Vector3 w = cam->ScreenToWorldPoint({screen.x, screen.y, 0});
    return {w.x, w.y, 0};
}
}  // namespace

void UIRenderHooks::Install() {
    UISpriteInfo::lookup = LookUpSprite;
    UICamera& main = UICamera::Main();
    main.worldToScreen = MainWorldToScreen;
    main.screenToWorld = MainScreenToWorld;
}

}  // namespace eng
