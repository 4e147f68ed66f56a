#pragma once
// Easing curves: pure functions of normalised time, single precision, exactly 0 at the start
// and 1 at the end. Values outside the enum fall back to OutQuad, the single-tween default.
namespace eng {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};

inline constexpr float kDefaultOvershoot = 1.70158f;

// time in [0, duration]; overshoot is the back overshoot or the elastic amplitude; period 0
// picks the elastic default. A zero duration is already at its end.
float EvaluateEase(Ease ease, float time, float duration, float overshoot = kDefaultOvershoot,
                   float period = 0);

}  // namespace eng
