#pragma once
// Marks an object as a body for trigger contacts. There is no dynamics: non-static bodies move
// by their velocity in fixed steps (tweens move the rest), and gravity is not applied.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace eng {

class PhysicsSystem;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

class Rigidbody2D : public Component {
public:
    Rigidbody2D();
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float gravityScale = 1;
    Vector2 velocity{};
    bool simulated = true;

private:
    friend class PhysicsSystem;
    PhysicsSystem* system_ = nullptr;
};

}  // namespace eng
