#pragma once
// Keeps the tutorial's dimming overlay over the main camera's whole view, a little past its edges
// so the slice's rounded corners never show. Sized to the view rather than made huge: a software
// rasteriser drops triangles that reach far off screen.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"

class TutorialDim : public eng::Component {
public:
    static constexpr float MARGIN = 1;  // world units past each edge of the view

    eng::Ref<eng::SpriteRenderer> dim;

    void OnEnable() override { Fit(); }
    void LateUpdate() override { Fit(); }
    void Fit();
};
