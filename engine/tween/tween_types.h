#pragma once
// Small enums and values shared by tweens, sequences and the manager.
#include <variant>

#include "engine/core/math.h"

namespace eng {

enum class LoopType { Restart, Yoyo, Incremental };

// Which manager pass advances a tween: the per-frame pass, the late pass or the fixed step.
enum class UpdateType { Normal, Late, Fixed };

// A start value handed to From(value); a number also fills every axis of a vector tween.
using TweenValue = std::variant<float, Vector2, Vector3, Color>;

}  // namespace eng
