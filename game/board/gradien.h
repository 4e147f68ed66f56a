#pragma once
// One chain-progress side bar of the HUD: fills with the chain's length in the chain's colour and
// glows once nine balls or a square are chained. The bar's own material carries the glow
// ("_ColorStart", "_ColorMiddle", "_MoveSpeed"); each frame it is shown on the image's colour.
#include <memory>

#include "board/ecolor_type.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/material.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"

class Gradien : public eng::Component {
public:
    static constexpr float FILL_TIME = 0.2f;
    static constexpr float GLOW_SPEED = 20;

    eng::Ref<eng::Image> image;
    std::shared_ptr<eng::Material> material;

    void Start() override;
    void Update() override;

    void UpdateColor(EColor_Type nowType, int count);
    void DoGradient();
    void KillGradient();

    // Fill amount for a chain of `count` balls (9 for a square).
    static float FillTarget(int count);

private:
    eng::Material* Mat();
    eng::Tween fill_;
    float phase_ = 0;
};
