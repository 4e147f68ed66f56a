#pragma once
// Simple particle bursts: emitted at the object's position in world space, moved in scaled
// time with optional gravity, shrinking and fading over their life, drawn as sprites.
#include <random>
#include <vector>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace eng {

class ParticleSystem : public Renderer {
public:
    ParticleSystem();

    float duration = 1;
    bool loop = false;
    bool playOnAwake = true;
    float startLifetime = 1;
    float startSpeedMin = 1, startSpeedMax = 2;
    Marked<float> startSize = 0.2f;
    Marked<float> endSizeFactor = 1;  // size at the end of life, relative to the start
    Marked<Color> startColor = Color::white();
    Marked<bool> fadeOut = true;      // alpha runs to 0 over the life
    float gravityModifier = 0;
    int burstCount = 10;      // emitted at the start of each cycle
    float rateOverTime = 0;   // per second while playing
    float shapeRadius = 0;    // emission circle
    int maxParticles = 500;
    Marked<const Sprite*> sprite = nullptr;  // none: plain squares

    void Play();
    // Stops emitting; live particles finish their life.
    void Stop();
    void Clear() {
        if (!particles_.empty()) ChangeMarks::Mark(this);
        particles_.clear();
    }
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    void SetSprite(const std::string& name) { sprite = Sprite::Find(name); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Render(RenderContext& ctx, const Affine2D& world) override;

    // Advances the simulation by dt seconds (the per-frame hook passes the scaled frame time).
    void Simulate(float dt);

private:
    struct Particle {
        Vector2 position, velocity;
        float z = 0;
        float age = 0, lifetime = 1;
    };
    float Uniform(float lo, float hi);
    void EmitOne();

    std::vector<Particle> particles_;
    std::minstd_rand rng_;
    bool playing_ = false;
    bool emitting_ = false;
    bool burstPending_ = false;
    float time_ = 0;
    float rateCarry_ = 0;
};

}  // namespace eng
