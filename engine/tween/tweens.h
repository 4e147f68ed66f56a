#pragma once
// Entry points for tweens that are not shortcuts: sequences, value tweens through a getter and
// a setter, and the operations on many tweens at once (by target, by id, all).
//
//   eng::Tweens::To([&] { return v; }, [&](float x) { v = x; }, 10.0f, 1.0f);
//   eng::Tweens::Kill(transform);
//
// Value tweens have no target: give them one with SetTarget so they die with it. An int tween
// writes round(start + change × ease), computed in float, with banker's rounding.
#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"

namespace eng {

class Tweens {
public:
    static ::eng::Sequence Sequence();

    template <class Getter, class Setter, class End>
    static Tween To(Getter getter, Setter setter, End end, float duration) {
        using T = std::decay_t<std::invoke_result_t<Getter&>>;
        if constexpr (std::is_same_v<T, float>)
            return ToFloat(std::move(getter), std::move(setter), static_cast<float>(end), duration);
        else if constexpr (std::is_same_v<T, int>)
            return ToInt(std::move(getter), std::move(setter), static_cast<int>(end), duration);
        else if constexpr (std::is_same_v<T, Vector2>)
            return ToVector2(std::move(getter), std::move(setter), Vector2(end), duration);
        else if constexpr (std::is_same_v<T, Vector3>)
            return ToVector3(std::move(getter), std::move(setter), Vector3(end), duration);
        else if constexpr (std::is_same_v<T, Color>)
            return ToColor(std::move(getter), std::move(setter), Color(end), duration);
        else
            static_assert(!sizeof(T), "Tweens::To tweens float, int, Vector2, Vector3 or Color");
    }

    static Tween ToFloat(std::function<float()> getter, std::function<void(float)> setter, float end, float duration);
    static Tween ToInt(std::function<int()> getter, std::function<void(int)> setter, int end, float duration);
    static Tween ToVector2(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                           float duration);
    static Tween ToVector3(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                           float duration);
    static Tween ToColor(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration);
    // Writes alpha only and re-reads the colour each update, so a colour change elsewhere stays.
    static Tween ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
                         float duration);

    // Live top-level tweens whose target (or id) matches; the count acted on is returned.
    static int Kill(const Object* target, bool complete = false);
    static int Kill(int id, bool complete = false);
    static int Kill(const std::string& id, bool complete = false);
    static int KillAll(bool complete = false);
    static int Complete(const Object* target);
    static int Complete(int id);
    static bool IsTweening(const Object* target);
    static int TotalPlayingTweens();

    // Scales every tween (1 = normal speed).
    static void SetTimeScale(float scale);
    static float timeScale();
};

}  // namespace eng
