/*
 * Centres the overlay on the main camera and sizes it to the view, keeping its own depth.
 */
#include "level/tutorial/tutorial_dim.h"

#include "engine/core/transform.h"
#include "engine/render/camera.h"

void TutorialDim::Fit() {
    eng::Camera* cam = eng::Camera::main();
    eng::SpriteRenderer* sprite = dim.get();
    if (!cam || !sprite) return;
    // orthographicSize is half the height: 5 at aspect 0.5 gives a 5 by 10 view and a 7 by 12
    // sprite.
    const float viewH = 2 * cam->orthographicSize;
    const float viewW = viewH * cam->aspect();
    sprite->size = {viewW + 2 * MARGIN, viewH + 2 * MARGIN};
    const eng::Vector3 at = cam->transform()->position();
    transform()->SetPosition({at.x, at.y, transform()->position().z});
}
