#pragma once
// The state behind one tween or sequence. The manager owns every core; user code holds
// Tween/Sequence handles that resolve by id, so a dead tween reads as inactive.
// Timing is kept in double so long runs of small frames land on the same end as one long frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_types.h"

namespace eng {

class TweenManager;
class SequenceCore;

// Which callbacks a move fires: all; all but a sequence's callback children (Complete); none
// (rewinds).
enum class CallbackMode { All, NoSequenceCallbacks, None };

class TweenCore {
public:
    // Shared so a callback that replaces itself while running does not free the code it runs.
    using Callback = std::shared_ptr<const std::function<void()>>;

    explicit TweenCore(float duration, bool isSequence = false);
    virtual ~TweenCore();
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // One step of a top-level tween: delay, startup, loops and callbacks.
    void Update(double dt);
    // Moves a nested tween to a time over all its loops, as its sequence's timeline dictates.
    void GotoFull(double full, CallbackMode mode);
    // Jumps to the end of all loops; false when it cannot (infinite loops, dead).
    bool Complete(CallbackMode mode = CallbackMode::NoSequenceCallbacks);
    void Restart();
    void SetPlaying(bool on);
    virtual bool From(const TweenValue* value) { (void)value; return false; }
    virtual void SetSnapping(bool on) { (void)on; }

    bool infinite() const { return loops < 0; }
    double FullDuration() const;
    double FullElapsed() const;
    int CompletedLoops() const { return complete ? loops : loop; }
    bool TargetAlive() const { return !hasTarget || target.get() != nullptr; }
    // Runs a callback, logging what it throws; false when it killed this tween.
    bool Fire(const Callback& fn) { return fn ? FireSlow(fn) : !killed; }
    bool HasTweenCallbacks() const { return onComplete || onStepComplete || onUpdate || onStart; }

    // Settings.
    double duration = 0;
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
    float period = 0;
    bool relative = false;
    bool independent = false;
    UpdateType updateType = UpdateType::Normal;
    bool autoKill = true;
    float timeScale = 1;
    bool hasIntId = false;
    int intId = 0;
    std::string stringId;
    Ref<Object> target;
    bool hasTarget = false;

    // Identity and ownership.
    const bool isSequence;
    uint32_t slot = 0;
    uint32_t serial = 0;
    TweenManager* manager = nullptr;
    SequenceCore* parent = nullptr;

    // State.
    bool killed = false;
    bool playing = true;
    bool started = false;  // start values captured
    bool updatedOnce = false;
    bool playPending = true;
    bool complete = false;
    bool delayComplete = false;
    double elapsedDelay = 0;
    double position = 0;  // within the current loop
    int loop = 0;         // index of the current loop

    Callback onStart, onPlay, onPause, onUpdate, onStepComplete, onComplete, onKill;

protected:
    // Captures start values; false when the tween cannot run (its target is gone).
    virtual bool Startup() = 0;
    // Applies the value of loop `loopIndex` at `pos` within it.
    virtual void ApplyAt(int loopIndex, double pos, CallbackMode mode) = 0;
    // Called before the first update, before the delay runs.
    virtual void BeforeFirstUpdate() {}
    // Puts a started tween back at its start without callbacks.
    virtual void Rewind() { ApplyAt(0, 0, CallbackMode::None); }
    // Time within a loop the ease is evaluated at, reversed on yoyo's odd loops.
    double LoopTime(int loopIndex, double pos) const;
    float EasedFraction(int loopIndex, double pos) const;

private:
    bool RunStartup(CallbackMode mode);
    void MoveTo(int newLoop, double newPos, bool done, CallbackMode mode);
    bool FireSlow(const Callback& fn);
    bool prepared_ = false;
};

}  // namespace eng
