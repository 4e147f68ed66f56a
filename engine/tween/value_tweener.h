#pragma once
// A tween of one value through a getter and a setter: float, Vector2, Vector3 or Color (an int
// tween is a float tween whose setter rounds). The start value is read at startup, not at
// creation, so a tween queued behind others starts where they left it.
#include <cmath>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/math.h"
#include "engine/tween/tween_core.h"

namespace eng {

template <class T>
class ValueTweener : public TweenCore {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    ValueTweener(Getter getter, Setter setter, T end, float duration_)
        : TweenCore(duration_), endValue(end), getter_(std::move(getter)), setter_(std::move(setter)) {}

    bool From(const TweenValue* value) override {
        if (started) return false;
        T from = endValue;
        if (value && !Convert(*value, from)) return false;
        endValue = getter_();
        startValue = from;
        isFrom_ = true;
        setter_(startValue);
        return true;
    }
    void SetSnapping(bool on) override { snapping_ = on; }

    T startValue{};
    T endValue{};
    T changeValue{};

protected:
    bool Startup() override {
        if (!isFrom_) {
            startValue = getter_();
            if (relative) endValue = startValue + endValue;
        }
        changeValue = endValue - startValue;
        return true;
    }

    void ApplyAt(int loopIndex, double pos, CallbackMode) override { Write(ValueAt(loopIndex, pos)); }

    T ValueAt(int loopIndex, double pos) const {
        T v = startValue + changeValue * EasedFraction(loopIndex, pos);
        if (loopType == LoopType::Incremental && loopIndex > 0) v = v + changeValue * static_cast<float>(loopIndex);
        return v;
    }
    void Write(T v) { setter_(snapping_ ? Snap(v) : v); }

    Getter getter_;
    Setter setter_;

private:
    static float Snap(float v) { return std::nearbyint(v); }
    static Vector2 Snap(Vector2 v) { return {Snap(v.x), Snap(v.y)}; }
    static Vector3 Snap(Vector3 v) { return {Snap(v.x), Snap(v.y), Snap(v.z)}; }
    static Color Snap(Color c) { return c; }

    // A number fills every axis of a vector; other kinds must match.
    static bool Convert(const TweenValue& value, T& out) {
        if (const T* same = std::get_if<T>(&value)) {
            out = *same;
            return true;
        }
        const float* number = std::get_if<float>(&value);
        if constexpr (std::is_same_v<T, Vector2>) {
            if (number) out = {*number, *number};
            if (const Vector3* v = std::get_if<Vector3>(&value)) out = Vector2(*v);
            return number || std::holds_alternative<Vector3>(value);
        } else if constexpr (std::is_same_v<T, Vector3>) {
            if (number) out = {*number, *number, *number};
            if (const Vector2* v = std::get_if<Vector2>(&value)) out = Vector3(*v);
            return number || std::holds_alternative<Vector2>(value);
        } else {
            return false;
        }
    }

    bool snapping_ = false;
    bool isFrom_ = false;
};

}  // namespace eng
