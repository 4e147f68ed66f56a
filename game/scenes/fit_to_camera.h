#pragma once
// Keeps a full-screen picture covering its camera's view, whatever the view's size.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"

class FitToCamera : public eng::Component {
public:
    eng::Ref<eng::Camera> target;
    eng::Ref<eng::SpriteRenderer> picture;

    void LateUpdate() override;
};
