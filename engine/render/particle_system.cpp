/*
 * Spawns particles, moves and ages them, and draws the live ones as tinted quads. Play bursts at
 * once, while OnEnable leaves its burst to the next Simulate. A step runs in a fixed order:
 * pending burst, emission by rate, end of cycle, motion, then removal of the expired. When
 * emission runs out by itself, the system counts as playing until its last particle is gone.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/render_context.h"

namespace eng {
namespace {
constexpr float kGravity = 9.81f;
}

// Effects draw from their own stream so they never shift the game's seeded random sequence.
ParticleSystem::ParticleSystem() : rng_(static_cast<unsigned>(sequence() % 2147483646u) + 1u) {}

float ParticleSystem::Uniform(float lo, float hi) {
    // Reversed bounds give lo, so a minimum speed above the maximum wins; the distribution itself
    // requires lo <= hi.
    if (hi <= lo) return lo;
    std::uniform_real_distribution<float> d(lo, hi);
    return d(rng_);
}

void ParticleSystem::Play() {
    playing_ = emitting_ = true;
    time_ = 0;
    rateCarry_ = 0;
    burstPending_ = false;
    Emit(burstCount);
}

void ParticleSystem::Stop() { playing_ = emitting_ = burstPending_ = false; }

void ParticleSystem::Emit(int count) {
    if (count > 0) ChangeMarks::Mark(this);
    // Particles over the cap are dropped, not queued: with 495 alive and a cap of 500, a burst of
    // 10 adds 5.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    Vector3 origin = transform()->position();
    float angle = Uniform(0, 2 * Math::PI);
    Vector2 dir{std::cos(angle), std::sin(angle)};
    Particle p;
    // Offset and velocity share one direction, so particles fly outward from the centre of the
    // circle.
    p.position = Vector2(origin) + dir * Uniform(0, shapeRadius);
    p.z = origin.z;
    p.velocity = dir * Uniform(startSpeedMin, startSpeedMax);
    // The floor keeps the age / lifetime division in Render from dividing by zero.
    p.lifetime = std::max(startLifetime, 1e-3f);
    particles_.push_back(p);
}

// Deferred to the first step, so a template can finish setting the system up (and place it)
// after adding it.
void ParticleSystem::OnEnable() {
    if (!playOnAwake) return;
    playing_ = emitting_ = true;
    time_ = 0;
    rateCarry_ = 0;
    burstPending_ = true;
}

void ParticleSystem::OnDisable() {
    Clear();
    playing_ = emitting_ = burstPending_ = false;
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::Simulate(float dt) {
    // Handled before the dt check, so the first burst appears even while scaled time stands still.
    if (burstPending_) {
        burstPending_ = false;
        Emit(burstCount);
    }
    if (dt <= 0) return;
    if (emitting_) {
        time_ += dt;
        rateCarry_ += rateOverTime * dt;
        // The fraction is carried over: at 30 per second and steps of 0.05, 1.5 are due, so one is
        // emitted and 0.5 waits; the next step emits two.
        int due = static_cast<int>(rateCarry_);
        rateCarry_ -= static_cast<float>(due);
        Emit(due);
        if (time_ >= duration) {
            if (loop && duration > 0) {
                // Keeps the overshoot, so 1.05 in a cycle of 1 continues at 0.05. A step spanning
                // several cycles still gives a single burst.
                time_ = std::fmod(time_, duration);
                Emit(burstCount);
            } else {
                emitting_ = false;
            }
        }
    }
    // Marked before the removal below, or the step that erases the last particle would leave it on
    // screen.
    if (!particles_.empty()) ChangeMarks::Mark(this);  // they move, shrink and fade
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= kGravity * gravityModifier * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Render(RenderContext& ctx, const Affine2D& /*world*/) {
    if (particles_.empty()) return;
    static const std::string kUntextured;
    const std::string& texture = sprite ? sprite->texture() : kUntextured;
    const Material* mat = sharedMaterial.get();
    Color tint = mat ? startColor * mat->color() : startColor;
    for (const Particle& p : particles_) {
        float t = Math::Clamp01(p.age / p.lifetime);
        // With size 0.2, end factor 0.5 and half the life gone, the factor is 0.75 and the
        // half-width 0.075.
        float half = startSize * Math::LerpUnclamped(1, endSizeFactor, t) / 2;
        Color c = tint;
        if (fadeOut) c.a *= 1 - t;
        Affine2D at;
        at.tx = p.position.x;
        at.ty = p.position.y;
        ctx.Quad(texture, ctx.ToScreen(at), {-half, -half}, {half, half}, {0, 0}, {1, 1}, c);
        ++ctx.stats.particlesDrawn;
    }
}

}  // namespace eng
