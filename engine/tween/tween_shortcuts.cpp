/*
 * Turns a property of a transform or UI rectangle into a getter and setter pair and hands it to a
 * tween core. The public functions pick the property and its space, and the work is done by Value,
 * Jump, Steps and Path. Those builders return an empty handle for a null object before touching
 * the manager; otherwise they wrap the accessors over a Ref, create the core in TweenManager, set
 * its target and return a handle built from its id. The manager owns the cores, so callers hold
 * ids and not pointers.
 */
#include "engine/tween/tween_shortcuts.h"

#include <algorithm>
#include <functional>

#include "engine/core/rect_transform.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/tween/jump_tweener.h"
#include "engine/tween/path_tweener.h"
#include "engine/tween/sequence_core.h"
#include "engine/tween/shake_steps.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/value_tweener.h"
#include "engine/tween/vector3_array_tweener.h"

namespace eng {
namespace {

// Accessors over a weak handle: a removed transform reads as zero and ignores writes, and the
// manager kills the tween on its next update.
template <class T>
using Get = std::function<T(Transform&)>;
template <class T>
using Set = std::function<void(Transform&, T)>;

// The closure keeps the Ref and a plain function pointer by value, so it stays callable after the
// owner is gone; the owner is looked up again on every call.
template <class Owner, class T>
std::function<T()> Reader(Ref<Owner> ref, T (*read)(Owner&)) {
    return [ref, read]() -> T {
        Owner* o = ref.get();
        return o ? read(*o) : T{};
    };
}

template <class Owner, class T>
std::function<void(T)> Writer(Ref<Owner> ref, void (*write)(Owner&, T)) {
    return [ref, write](T v) {
        if (Owner* o = ref.get()) write(*o, v);
    };
}

// Sets target and hasTarget together, since the manager's removal handling skips a core whose
// hasTarget is false. Returning the concrete core type lets callers chain calls and keep using it.
template <class Core>
Core* Targeted(Core* core, Object* target) {
    core->target = target;
    core->hasTarget = true;
    return core;
}

// T is deduced from read, write and end alike, so all three must agree on the type: a float end
// needs float accessors. The RectTransform shortcuts use the same template with another Owner.
template <class Owner, class T>
Tween Value(Owner* t, T (*read)(Owner&), void (*write)(Owner&, T), T end, float duration, bool snapping = false) {
    if (!t) return Tween();
    Ref<Owner> ref = t;
    auto* core = TweenManager::Get().Create<ValueTweener<T>>(Reader(ref, read), Writer(ref, write), end, duration);
    Targeted(core, t)->SetSnapping(snapping);
    return Tween(TweenManager::IdOf(core));
}

// Position, local position, scale and euler accessors; the axis ones keep the other axes.
Vector3 Position(Transform& t) { return t.position(); }
void SetPosition(Transform& t, Vector3 v) { t.SetPosition(v); }
Vector3 LocalPosition(Transform& t) { return t.localPosition(); }
void SetLocalPosition(Transform& t, Vector3 v) { t.SetLocalPosition(v); }
Vector3 Scale(Transform& t) { return t.localScale(); }
void SetScale(Transform& t, Vector3 v) { t.SetLocalScale(v); }
Vector3 Euler(Transform& t) { return t.eulerAngles(); }
void SetEuler(Transform& t, Vector3 v) { t.SetEulerAngles(v); }
Vector3 LocalEuler(Transform& t) { return t.localEulerAngles(); }
void SetLocalEuler(Transform& t, Vector3 v) { t.SetLocalEulerAngles(v); }

// Read and Write are template arguments so that each instance is an ordinary function with no
// captures, which is the form Value takes.
template <int Axis, Vector3 (*Read)(Transform&), void (*Write)(Transform&, Vector3)>
float AxisGet(Transform& t) { return Read(t)[Axis]; }
// Reads the vector at write time and replaces one component. With Axis 1, a current (1, 2, 3) and
// v = 5 it writes (1, 5, 3), so x and z keep whatever other tweens gave them.
template <int Axis, Vector3 (*Read)(Transform&), void (*Write)(Transform&, Vector3)>
void AxisSet(Transform& t, float v) {
    Vector3 p = Read(t);
    p[Axis] = v;
    Write(t, p);
}

template <int Axis, Vector3 (*Read)(Transform&), void (*Write)(Transform&, Vector3)>
Tween AxisTween(Transform* t, float end, float duration, bool snapping) {
    return Value<Transform, float>(t, &AxisGet<Axis, Read, Write>, &AxisSet<Axis, Read, Write>, end, duration,
                                   snapping);
}

Vector2 AnchorPos(RectTransform& t) { return t.anchoredPosition; }
void SetAnchorPos(RectTransform& t, Vector2 v) { t.anchoredPosition = v; }
float AnchorX(RectTransform& t) { return t.anchoredPosition.x; }
// The pair is assigned whole, so y is read back at that moment: (3, 7) with v = 5 becomes (5, 7).
void SetAnchorX(RectTransform& t, float v) { t.anchoredPosition = {v, t.anchoredPosition.y}; }
float AnchorY(RectTransform& t) { return t.anchoredPosition.y; }
void SetAnchorY(RectTransform& t, float v) { t.anchoredPosition = {t.anchoredPosition.x, v}; }
Vector2 SizeDelta(RectTransform& t) { return t.sizeDelta; }
void SetSizeDelta(RectTransform& t, Vector2 v) { t.sizeDelta = v; }

using Read3 = Vector3 (*)(Transform&);
using Write3 = void (*)(Transform&, Vector3);

// Builds three tweens that start together inside one sequence: x and z go to end, while y is
// handled by a JumpTweener that also gets the height and hop count.
Sequence Jump(Transform* t, Vector3 end, float power, int numJumps, float duration, bool snapping, bool local) {
    if (!t) return Sequence();
    TweenManager& m = TweenManager::Get();
    Ref<Transform> ref = t;
    // A count of 0 or less becomes one hop.
    numJumps = std::max(1, numJumps);
    auto* seq = Targeted(m.Create<SequenceCore>(), t);
    seq->ease = Ease::OutQuad;
    Read3 read = local ? &LocalPosition : &Position;
    Write3 write = local ? &SetLocalPosition : &SetPosition;
    // The axis is a run-time number here, so the AxisGet templates do not fit. The lambda itself
    // borrows the locals, but the closures it returns copy ref, read, write and a, because they
    // outlive this call.
    auto axis = [&](int a) {
        auto get = [ref, read, a]() -> float { Transform* o = ref.get(); return o ? read(*o)[a] : 0.0f; };
        auto set = [ref, read, write, a](float v) {
            if (Transform* o = ref.get()) {
                Vector3 p = read(*o);
                p[a] = v;
                write(*o, p);
            }
        };
        return std::make_pair(std::function<float()>(get), std::function<void(float)>(set));
    };
    auto [getX, setX] = axis(0);
    auto [getY, setY] = axis(1);
    auto [getZ, setZ] = axis(2);
    auto* x = Targeted(m.Create<ValueTweener<float>>(getX, setX, end.x, duration), t);
    auto* y = Targeted(m.Create<JumpTweener>(getY, setY, power, end.y, numJumps, duration), t);
    auto* z = Targeted(m.Create<ValueTweener<float>>(getZ, setZ, end.z, duration), t);
    for (TweenCore* c : {static_cast<TweenCore*>(x), static_cast<TweenCore*>(y), static_cast<TweenCore*>(z)}) {
        c->SetSnapping(snapping);
        // x and z stay linear so that the sequence's own ease alone shapes the horizontal motion;
        // y keeps the ease its core came with.
        if (c != y) c->ease = Ease::Linear;
        seq->Insert(0, c);
    }
    return Sequence(TweenManager::IdOf(seq));
}

// Shared by shakes and punches. steps is taken by value so that its two lists can be handed on by
// move instead of copied.
Tween Steps(Transform* t, Read3 read, Write3 write, ShakeSteps steps, bool snapping) {
    if (!t) return Tween();
    Ref<Transform> ref = t;
    auto* core = TweenManager::Get().Create<Vector3ArrayTweener>(Reader(ref, read), Writer(ref, write),
                                                                 std::move(steps.offsets), std::move(steps.durations));
    Targeted(core, t)->SetSnapping(snapping);
    return Tween(TweenManager::IdOf(core));
}

// vectorStrength tells the step generator whether the caller gave one number or a vector, which
// the strength itself no longer shows: 2 and (2, 2, 2) both arrive as (2, 2, 2).
Tween Shake(Transform* t, Read3 read, Write3 write, float duration, Vector3 strength, bool vectorStrength,
            int vibrato, float randomness, bool snapping, bool fadeOut) {
    // Checked before the steps are generated, so a rejected call builds nothing.
    if (!t || duration <= 0) return Tween();
    return Steps(t, read, write, ShakeSteps::Shake(duration, strength, vectorStrength, vibrato, randomness, fadeOut),
                 snapping);
}

// The accessors and the waypoints must be in the same space, world or local, as nothing is
// converted between them here.
Tween Path(Transform* t, Read3 read, Write3 write, std::vector<Vector3> waypoints, float duration) {
    if (!t) return Tween();
    Ref<Transform> ref = t;
    auto* core = TweenManager::Get().Create<PathTweener>(Reader(ref, read), Writer(ref, write), std::move(waypoints),
                                                         duration);
    Targeted(core, t);
    return Tween(TweenManager::IdOf(core));
}

}  // namespace

Tween DOMove(Transform* t, Vector3 end, float d, bool snap) { return Value(t, &Position, &SetPosition, end, d, snap); }
Tween DOMoveX(Transform* t, float end, float d, bool snap) { return AxisTween<0, Position, SetPosition>(t, end, d, snap); }
Tween DOMoveY(Transform* t, float end, float d, bool snap) { return AxisTween<1, Position, SetPosition>(t, end, d, snap); }
Tween DOMoveZ(Transform* t, float end, float d, bool snap) { return AxisTween<2, Position, SetPosition>(t, end, d, snap); }
Tween DOLocalMove(Transform* t, Vector3 end, float d, bool snap) {
    return Value(t, &LocalPosition, &SetLocalPosition, end, d, snap);
}
Tween DOLocalMoveX(Transform* t, float end, float d, bool snap) {
    return AxisTween<0, LocalPosition, SetLocalPosition>(t, end, d, snap);
}
Tween DOLocalMoveY(Transform* t, float end, float d, bool snap) {
    return AxisTween<1, LocalPosition, SetLocalPosition>(t, end, d, snap);
}
Tween DOLocalMoveZ(Transform* t, float end, float d, bool snap) {
    return AxisTween<2, LocalPosition, SetLocalPosition>(t, end, d, snap);
}

// One number scales evenly: 1.5 becomes (1.5, 1.5, 1.5) and the vector overload does the rest.
Tween DOScale(Transform* t, float end, float d) { return DOScale(t, Vector3(end, end, end), d); }
Tween DOScale(Transform* t, Vector3 end, float d) { return Value(t, &Scale, &SetScale, end, d); }
Tween DOScaleX(Transform* t, float end, float d) { return AxisTween<0, Scale, SetScale>(t, end, d, false); }
Tween DOScaleY(Transform* t, float end, float d) { return AxisTween<1, Scale, SetScale>(t, end, d, false); }
Tween DOScaleZ(Transform* t, float end, float d) { return AxisTween<2, Scale, SetScale>(t, end, d, false); }

// Rotation is tweened as a vector of three angles through the euler accessors, and end is passed
// on as given, with no wrapping at 360 here.
Tween DORotate(Transform* t, Vector3 end, float d) { return Value(t, &Euler, &SetEuler, end, d); }
Tween DOLocalRotate(Transform* t, Vector3 end, float d) { return Value(t, &LocalEuler, &SetLocalEuler, end, d); }

Sequence DOJump(Transform* t, Vector3 end, float power, int numJumps, float d, bool snap) {
    return Jump(t, end, power, numJumps, d, snap, false);
}
Sequence DOLocalJump(Transform* t, Vector3 end, float power, int numJumps, float d, bool snap) {
    return Jump(t, end, power, numJumps, d, snap, true);
}

// A position shake uses the local accessors, so a parent that moves meanwhile carries the shaking
// object along.
Tween DOShakePosition(Transform* t, float d, float strength, int vibrato, float randomness, bool snap, bool fadeOut) {
    return Shake(t, &LocalPosition, &SetLocalPosition, d, {strength, strength, strength}, false, vibrato, randomness,
                 snap, fadeOut);
}
Tween DOShakePosition(Transform* t, float d, Vector3 strength, int vibrato, float randomness, bool snap,
                      bool fadeOut) {
    return Shake(t, &LocalPosition, &SetLocalPosition, d, strength, true, vibrato, randomness, snap, fadeOut);
}
// Scale and rotation shakes offer no snapping, so false is passed for it next to fadeOut; swapping
// those two adjacent flags would still compile.
Tween DOShakeScale(Transform* t, float d, float strength, int vibrato, float randomness, bool fadeOut) {
    return Shake(t, &Scale, &SetScale, d, {strength, strength, strength}, false, vibrato, randomness, false, fadeOut);
}
Tween DOShakeScale(Transform* t, float d, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    return Shake(t, &Scale, &SetScale, d, strength, true, vibrato, randomness, false, fadeOut);
}
Tween DOShakeRotation(Transform* t, float d, float strength, int vibrato, float randomness, bool fadeOut) {
    return Shake(t, &LocalEuler, &SetLocalEuler, d, {strength, strength, strength}, false, vibrato, randomness, false,
                 fadeOut);
}

Tween DOPunchPosition(Transform* t, Vector3 punch, float d, int vibrato, float elasticity, bool snap) {
    return Steps(t, &LocalPosition, &SetLocalPosition, ShakeSteps::Punch(d, punch, vibrato, elasticity), snap);
}
Tween DOPunchScale(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
    return Steps(t, &Scale, &SetScale, ShakeSteps::Punch(d, punch, vibrato, elasticity), false);
}
Tween DOPunchRotation(Transform* t, Vector3 punch, float d, int vibrato, float elasticity) {
    return Steps(t, &LocalEuler, &SetLocalEuler, ShakeSteps::Punch(d, punch, vibrato, elasticity), false);
}

Tween DOPath(Transform* t, std::vector<Vector3> waypoints, float d) {
    return Path(t, &Position, &SetPosition, std::move(waypoints), d);
}
Tween DOLocalPath(Transform* t, std::vector<Vector3> waypoints, float d) {
    return Path(t, &LocalPosition, &SetLocalPosition, std::move(waypoints), d);
}

// The rectangle shortcuts tween fields of the RectTransform directly, and that object becomes the
// target, so a kill by the same pointer finds them.
Tween DOAnchorPos(RectTransform* t, Vector2 end, float d, bool snap) {
    return Value(t, &AnchorPos, &SetAnchorPos, end, d, snap);
}
Tween DOAnchorPosX(RectTransform* t, float end, float d, bool snap) {
    return Value(t, &AnchorX, &SetAnchorX, end, d, snap);
}
Tween DOAnchorPosY(RectTransform* t, float end, float d, bool snap) {
    return Value(t, &AnchorY, &SetAnchorY, end, d, snap);
}
Tween DOSizeDelta(RectTransform* t, Vector2 end, float d, bool snap) {
    return Value(t, &SizeDelta, &SetSizeDelta, end, d, snap);
}

}  // namespace eng
