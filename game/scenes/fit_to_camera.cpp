/*
 * Each late update centres the picture on the camera and scales it evenly until it covers the
 * view.
 */
#include "scenes/fit_to_camera.h"

#include <algorithm>

#include "engine/core/transform.h"

void FitToCamera::LateUpdate() {
    eng::Camera* cam = target.get();
    eng::SpriteRenderer* sprite = picture.get();
    if (!cam || !sprite || !sprite->sprite) return;
    const eng::Vector2 size = sprite->sprite->worldSize();
    if (size.x <= 0 || size.y <= 0) return;
    const float viewH = 2 * cam->orthographicSize;
    const float viewW = viewH * cam->aspect();
    // The larger ratio covers both sides: a 5 by 10 view and a 5 by 8 picture give max(1.25, 1),
    // so the picture becomes 6.25 by 10.
    const float scale = std::max(viewH / size.y, viewW / size.x);
    const eng::Vector3 at = cam->transform()->position();
    transform()->SetPosition({at.x, at.y, 0});
    transform()->SetLocalScale({scale, scale, 1});
}
