/*
 * Registers each camera with the engine's RenderSystem and converts points between world, viewport
 * (0 to 1) and screen pixels. Screen conversions go through the viewport ones, and all read the
 * current engine's screen size.
 */
#include "engine/render/camera.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/render_system.h"

namespace eng {

Camera::Camera() {
    if (Engine* e = Engine::current()) e->System<RenderSystem>().Add(this);
}

Camera::~Camera() {
    if (system_) system_->Remove(this);
}

Camera* Camera::main() {
    Engine* e = Engine::current();
    RenderSystem* rs = e ? e->FindSystem<RenderSystem>() : nullptr;
    return rs ? rs->mainCamera() : nullptr;
}

Vector2 Camera::pixelSize() const {
    Engine* e = Engine::current();
    return e ? e->screenSize : Vector2{};
}

float Camera::aspect() const {
    Vector2 s = pixelSize();
    return s.y > 0 ? s.x / s.y : 1.0f;
}

bool Camera::CanProject() const {
    Vector2 s = pixelSize();
    return orthographicSize > 1e-6f && s.x > 0 && s.y > 0;
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    Vector3 cam = transform()->position();
    // Maps 0..1 to -1..1 around the camera: with size 5 and the camera at y 0, viewport y 1 gives
    // 5 and 0.5 gives 0.
    return {cam.x + (v.x * 2 - 1) * orthographicSize * aspect(), cam.y + (v.y * 2 - 1) * orthographicSize, cam.z + v.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 w) const {
    Vector3 cam = transform()->position();
    // A size near zero would divide by zero below, so every point lands at the viewport's centre.
    if (orthographicSize <= 1e-6f) return {0.5f, 0.5f, w.z - cam.z};
    return {((w.x - cam.x) / (orthographicSize * aspect()) + 1) / 2, ((w.y - cam.y) / orthographicSize + 1) / 2,
            w.z - cam.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Vector2 s = pixelSize();
    if (s.x <= 0 || s.y <= 0) return transform()->position() + Vector3{0, 0, screen.z};
    return ViewportToWorldPoint({screen.x / s.x, screen.y / s.y, screen.z});
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector2 s = pixelSize();
    Vector3 v = WorldToViewportPoint(world);
    return {v.x * s.x, v.y * s.y, v.z};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    // Orthographic: every ray is parallel to the view axis and starts on the near plane.
    Vector3 p = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
    return Ray(p, Vector3::forward());
}

Affine2D Camera::WorldToScreenMatrix() const {
    Vector2 s = pixelSize();
    Vector3 cam = transform()->position();
    // Pixels per world unit: 1080 high with size 5 gives 108. Width needs no scale of its own, as
    // the aspect cancels it out. When nothing can be projected, 0 collapses every point to the
    // screen's centre.
    float k = CanProject() ? s.y / (2 * orthographicSize) : 0;
    Affine2D m;
    m.a = k;
    m.d = k;
    m.tx = s.x / 2 - cam.x * k;
    m.ty = s.y / 2 - cam.y * k;
    return m;
}

}  // namespace eng
