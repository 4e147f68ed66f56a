#pragma once
// The user-facing side of a tween: a small value holding an id, safe to keep across frames.
// Once the tween is dead every query reads false/zero and every setter does nothing. Setters
// return the handle so calls chain.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_types.h"

namespace eng {

class TweenCore;

template <class Self>
class TweenHandle {
public:
    TweenHandle() = default;
    explicit TweenHandle(uint64_t id) : id_(id) {}

    uint64_t id() const { return id_; }
    bool IsActive() const;
    bool IsPlaying() const;
    bool IsComplete() const;
    float Elapsed(bool includeLoops = true) const;
    float Duration(bool includeLoops = true) const;  // infinite loops read as infinity
    int CompletedLoops() const;
    int Loops() const;
    float timeScale() const;

    Self& SetEase(Ease ease);
    Self& SetEase(Ease ease, float overshoot);
    Self& SetEase(Ease ease, float amplitude, float period);
    // Delay, loops and the relative flag are ignored once the tween has started.
    Self& SetDelay(float seconds);
    Self& SetLoops(int loops, LoopType type = LoopType::Restart);
    Self& SetRelative(bool relative = true);
    Self& SetUpdate(bool independentOfTimeScale);
    Self& SetUpdate(UpdateType type, bool independentOfTimeScale = false);
    Self& SetAutoKill(bool autoKill = true);
    Self& SetId(int id);
    Self& SetId(std::string id);
    Self& SetTarget(Object* target);
    Self& SetTimeScale(float scale);
    // Rounds every written value (banker's rounding); value tweens only.
    Self& SetSnapping(bool snapping = true);
    // Plays from the given value (or from the end value) to the current one; applied at once.
    Self& From();
    Self& From(TweenValue from);

    Self& OnStart(std::function<void()> fn);
    Self& OnPlay(std::function<void()> fn);
    Self& OnPause(std::function<void()> fn);
    Self& OnUpdate(std::function<void()> fn);
    Self& OnStepComplete(std::function<void()> fn);
    Self& OnComplete(std::function<void()> fn);
    Self& OnKill(std::function<void()> fn);

    void Kill(bool complete = false);
    void Complete();
    void Pause();
    void Play();
    void TogglePause();
    void Restart();

    bool operator==(const TweenHandle& o) const { return id_ == o.id_; }

protected:
    TweenCore* core() const;
    // A core whose start-time settings can still change.
    TweenCore* unstarted() const;
    Self& self() { return static_cast<Self&>(*this); }
    uint64_t id_ = 0;
};

}  // namespace eng
