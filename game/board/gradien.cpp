/*
 * Shows a chain count as a fill amount and a colour. UpdateColor writes the colours or the glow
 * speed into the material and starts a tween on the fill; Update then reads the material back each
 * frame and mixes the image's colour from it, so the material is the state both share.
 */
#include "board/gradien.h"

#include <cmath>

#include "board/static_def.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"

namespace {

constexpr const char* kStart = "_ColorStart";
constexpr const char* kMiddle = "_ColorMiddle";
constexpr const char* kSpeed = "_MoveSpeed";

eng::Color Mix(eng::Color a, eng::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace

void Gradien::Start() { Mat(); }

eng::Material* Gradien::Mat() {
    // Made on first use, so UpdateColor works even before Start.
    if (!material) {
        material = std::make_shared<eng::Material>("UI/Gradient");
        material->SetColor(kStart, eng::Color::white());
        material->SetColor(kMiddle, eng::Color::white());
        material->SetFloat(kSpeed, 0);
    }
    return material.get();
}

// Up to 3 gives 0, then each ball adds a sixth: 4 gives 1/6, 6 gives 0.5, 9 gives 1.
float Gradien::FillTarget(int count) {
    if (count < 4) return 0;
    if (count == 9) return 1;
    return static_cast<float>(count - 3) / 6;
}

void Gradien::UpdateColor(EColor_Type nowType, int count) {
    eng::Material* mat = Mat();
    if (count == 9) {
        // The middle colour stays as the last shorter count left it, so white pulses over the
        // chain's colour.
        DoGradient();
    } else if (count < 9) {
        KillGradient();
        eng::Color c = StaticDef::ColorOf(StaticDef::ColorSet::K, nowType, mat->GetColor(kMiddle));
        mat->SetColor(kStart, c);
        mat->SetColor(kMiddle, c);
    }
    eng::Image* img = image.get();
    if (!img) return;
    // Two running tweens would both write the fill.
    fill_.Kill();
    eng::Ref<eng::Image> target = img;
    fill_ = eng::Tweens::To([target] { return target ? target->fillAmount() : 0.0f; },
                             [target](float v) {
                                 if (target) target->SetFillAmount(v);
                             },
                             FillTarget(count), FILL_TIME)
                .SetTarget(img);
}

void Gradien::DoGradient() {
    eng::Material* mat = Mat();
    mat->SetColor(kStart, eng::Color::white());
    mat->SetFloat(kSpeed, GLOW_SPEED);
}

void Gradien::KillGradient() {
    eng::Material* mat = Mat();
    eng::Tweens::Kill(mat);
    mat->SetFloat(kSpeed, 0);
}

void Gradien::Update() {
    eng::Image* img = image.get();
    if (!img || !material) return;
    // The glow runs a band of the start colour over the middle one at the material's speed.
    const float speed = material->GetFloat(kSpeed);
    // At GLOW_SPEED the phase grows by 20 * 0.25 = 5 radians a second, one pulse in about 1.26
    // seconds; the wrap at a full turn keeps it small.
    phase_ = speed > 0 ? std::fmod(phase_ + eng::Time::deltaTime() * speed * 0.25f, 6.2831853f) : 0;
    const float band = speed > 0 ? 0.5f + 0.5f * std::sin(phase_) : 0;
    img->color = Mix(material->GetColor(kMiddle), material->GetColor(kStart), band);
}
