/*
 * Wraps the caller's own getter and setter in value tweens, and applies kill, complete and count
 * requests to groups of tweens by predicate. Creating calls and SetTimeScale go through
 * TweenManager::Get, which makes the manager when it is missing; the others use Find, so with no
 * manager they do nothing and report 0, false or the default scale. No target is set here, so
 * matching by object finds such a tween only once it has been given one.
 */
#include "engine/tween/tweens.h"

#include <cmath>

#include "engine/tween/sequence_core.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/value_tweener.h"

namespace eng {
namespace {

// An empty getter or setter gives an empty handle, since calling an empty std::function throws.
template <class T>
Tween Make(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    if (!getter || !setter) return Tween();
    auto* core = TweenManager::Get().Create<ValueTweener<T>>(std::move(getter), std::move(setter), end, duration);
    return Tween(TweenManager::IdOf(core));
}

// A null target matches nothing; without that test it would match a tween whose target reference
// reads as null.
bool SameTarget(const TweenCore& t, const Object* target) {
    return target && t.hasTarget && t.target.get() == target;
}

int KillMatching(const std::function<bool(const TweenCore&)>& match, bool complete) {
    TweenManager* m = TweenManager::Find();
    return m ? m->KillWhere(match, complete) : 0;
}

int CompleteMatching(const std::function<bool(const TweenCore&)>& match) {
    TweenManager* m = TweenManager::Find();
    return m ? m->CompleteWhere(match) : 0;
}

}  // namespace

::eng::Sequence Tweens::Sequence() {
    auto* core = TweenManager::Get().Create<SequenceCore>();
    return ::eng::Sequence(TweenManager::IdOf(core));
}

Tween Tweens::ToFloat(std::function<float()> getter, std::function<void(float)> setter, float end, float duration) {
    return Make<float>(std::move(getter), std::move(setter), end, duration);
}

// Runs as a float tween so the rounding happens on start + change × ease, not on steps.
Tween Tweens::ToInt(std::function<int()> getter, std::function<void(int)> setter, int end, float duration) {
    // Checked before wrapping, because the lambdas below are never empty and would pass the test
    // in Make even around an empty function.
    if (!getter || !setter) return Tween();
    return Make<float>([g = std::move(getter)] { return static_cast<float>(g()); },
                       [s = std::move(setter)](float v) { s(static_cast<int>(std::nearbyint(v))); },
                       static_cast<float>(end), duration);
}

Tween Tweens::ToVector2(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 end,
                         float duration) {
    return Make<Vector2>(std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::ToVector3(std::function<Vector3()> getter, std::function<void(Vector3)> setter, Vector3 end,
                         float duration) {
    return Make<Vector3>(std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::ToColor(std::function<Color()> getter, std::function<void(Color)> setter, Color end, float duration) {
    return Make<Color>(std::move(getter), std::move(setter), end, duration);
}

Tween Tweens::ToAlpha(std::function<Color()> getter, std::function<void(Color)> setter, float endAlpha,
                       float duration) {
    if (!getter || !setter) return Tween();
    return Make<float>([getter] { return getter().a; },
                       [getter, s = std::move(setter)](float a) {
                           Color c = getter();
                           c.a = a;
                           s(c);
                       },
                       endAlpha, duration);
}

int Tweens::Kill(const Object* target, bool complete) {
    return KillMatching([target](const TweenCore& t) { return SameTarget(t, target); }, complete);
}

// hasIntId is tested too, so a tween that was given no number is not matched by whatever intId
// happens to hold.
int Tweens::Kill(int id, bool complete) {
    return KillMatching([id](const TweenCore& t) { return t.hasIntId && t.intId == id; }, complete);
}

int Tweens::Kill(const std::string& id, bool complete) {
    // Capturing id by reference is enough, as KillWhere has finished with the predicate when it
    // returns.
    return KillMatching([&id](const TweenCore& t) { return !id.empty() && t.stringId == id; }, complete);
}

int Tweens::KillAll(bool complete) {
    return KillMatching([](const TweenCore&) { return true; }, complete);
}

int Tweens::Complete(const Object* target) {
    return CompleteMatching([target](const TweenCore& t) { return SameTarget(t, target); });
}

int Tweens::Complete(int id) {
    return CompleteMatching([id](const TweenCore& t) { return t.hasIntId && t.intId == id; });
}

bool Tweens::IsTweening(const Object* target) {
    TweenManager* m = TweenManager::Find();
    return m && m->CountWhere([target](const TweenCore& t) { return SameTarget(t, target) && t.playing; }) > 0;
}

int Tweens::TotalPlayingTweens() {
    TweenManager* m = TweenManager::Find();
    return m ? static_cast<int>(m->playingCount()) : 0;
}

// The scale is kept in the manager, so one set before the first tween applies to that tween as
// well.
void Tweens::SetTimeScale(float scale) { TweenManager::Get().timeScale = scale; }

float Tweens::timeScale() {
    TweenManager* m = TweenManager::Find();
    return m ? m->timeScale : 1;
}

}  // namespace eng
