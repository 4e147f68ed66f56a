/*
 * Advances a tween through its delay, startup and loops. A top-level tween is stepped by Update, a
 * nested one is placed by GotoFull, and Complete jumps to the end; all three make sure startup has
 * run, then go through MoveTo, which stores the new loop state, applies the value and fires
 * callbacks. Since a callback can kill the tween, a false result from Fire or RunStartup means the
 * caller must stop at once.
 */
#include "engine/tween/tween_core.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/debug.h"
#include "engine/tween/tween_manager.h"

namespace eng {
namespace {
// A loop end this close counts as reached, so sums of float frame deltas do not miss it.
constexpr double kEndEpsilon = 1e-6;
// Loops counted in one step at most; a huge step on a tiny infinite tween stays bounded.
constexpr double kMaxLoopsPerStep = 1e4;
}  // namespace

TweenCore::TweenCore(float duration_, bool isSequence_)
    : duration(std::max(0.0f, duration_)), isSequence(isSequence_) {}

TweenCore::~TweenCore() = default;

double TweenCore::FullDuration() const {
    if (infinite()) return INFINITY;
    return duration * loops;
}

// Duration 2 in loop 1 at position 0.5 gives 2.5. The delay is not counted.
double TweenCore::FullElapsed() const {
    return complete ? FullDuration() : duration * loop + position;
}

// With duration 2, a yoyo loop of index 1 at pos 0.5 is evaluated at 1.5.
double TweenCore::LoopTime(int loopIndex, double pos) const {
    return loopType == LoopType::Yoyo && (loopIndex & 1) ? duration - pos : pos;
}

float TweenCore::EasedFraction(int loopIndex, double pos) const {
    return EvaluateEase(ease, static_cast<float>(LoopTime(loopIndex, pos)), static_cast<float>(duration),
                        overshoot, period);
}

// A throw is logged and does not stop the tween. killed is read after the call, so this core must
// outlive its callback even when the callback kills it.
bool TweenCore::FireSlow(const Callback& fn) {
    Callback keep = fn;
    try {
        (*keep)();
    } catch (const std::exception& e) {
        Debug::LogError("tween.callback", std::string("a tween callback threw: ") + e.what());
    } catch (...) {
        Debug::LogError("tween.callback", "a tween callback threw");
    }
    return !killed;
}

bool TweenCore::RunStartup(CallbackMode mode) {
    if (started) return true;
    if (!TargetAlive()) {
        manager->LoseTarget(this);
        return false;
    }
    if (!Startup()) {
        manager->MarkKilled(this);
        return false;
    }
    // Set before onStart fires, so a callback that re-enters does not capture start values again.
    // In other modes onStart is skipped for good, because later calls return early.
    started = true;
    delayComplete = true;
    return mode != CallbackMode::All || Fire(onStart);
}

void TweenCore::Update(double dt) {
    if (killed || complete) return;
    // Runs once per core; Restart does not reset prepared_.
    if (!prepared_) {
        prepared_ = true;
        BeforeFirstUpdate();
    }
    if (!delayComplete) {
        if (elapsedDelay + dt < delay) {
            elapsedDelay += dt;
            return;
        }
        // With delay 0.5, 0.4 already waited and dt 0.25, the tween itself advances by 0.15.
        dt = elapsedDelay + dt - delay;  // the pass that ends the delay applies the leftover
        elapsedDelay = delay;
        delayComplete = true;
    }
    if (!started && !RunStartup(CallbackMode::All)) return;
    if (playPending) {
        playPending = false;
        if (!Fire(onPlay)) return;
    }
    int newLoop = loop;
    double newPos = std::max(0.0, position + dt);
    bool done = false;
    // A zero duration cannot be divided by: a finite tween finishes now, an infinite one counts
    // one loop per update.
    if (duration <= 0) {
        done = !infinite();
        newLoop = infinite() ? loop + 1 : loops - 1;
        newPos = 0;
    } else if (newPos >= duration - kEndEpsilon) {
        // Duration 1 and newPos 2.25 finish 2 loops and leave 0.25. The epsilon can count a loop
        // slightly early, hence the clamp of the remainder to zero.
        double finished = std::min(std::floor((newPos + kEndEpsilon) / duration), kMaxLoopsPerStep);
        if (!infinite() && newLoop + finished >= loops) {
            done = true;
            newLoop = loops - 1;
            newPos = duration;
        } else {
            newLoop += static_cast<int>(finished);
            newPos = std::max(0.0, newPos - finished * duration);
        }
    }
    updatedOnce = true;
    MoveTo(newLoop, newPos, done, CallbackMode::All);
}

void TweenCore::GotoFull(double full, CallbackMode mode) {
    if (killed || (!started && !RunStartup(mode))) return;
    int newLoop = 0;
    double newPos = 0;
    bool done = false;
    // Infinite loops are treated as a single loop here.
    int count = std::max(loops, 1);
    if (duration <= 0) {
        done = true;
        newLoop = count - 1;
    } else {
        double k = std::floor((std::max(0.0, full) + kEndEpsilon) / duration);
        if (k >= count) {
            done = true;
            newLoop = count - 1;
            newPos = duration;
        } else {
            newLoop = static_cast<int>(k);
            newPos = std::max(0.0, full - k * duration);
        }
    }
    // Skips a move that changes nothing, so onUpdate stays quiet. updatedOnce lets the first move
    // through even when it lands on the initial state.
    if (updatedOnce && newLoop == loop && newPos == position && done == complete) return;
    updatedOnce = true;
    MoveTo(newLoop, newPos, done, mode);
}

void TweenCore::MoveTo(int newLoop, double newPos, bool done, CallbackMode mode) {
    bool wasComplete = complete;
    // A sequence plays out each loop it passes, so its callbacks and loop reports keep their order.
    while (isSequence && loop < newLoop) {
        ApplyAt(loop, duration, mode);
        if (killed) return;
        ++loop;
        position = 0;
        if (mode == CallbackMode::All && !Fire(onStepComplete)) return;
    }
    // Taken after the loop above, so loops a sequence has already reported are not reported twice.
    // A plain tween going from loop 0 to the end of 3 loops fires onStepComplete three times here.
    int before = CompletedLoops();
    loop = newLoop;
    position = newPos;
    complete = done;
    ApplyAt(loop, position, mode);
    if (killed) return;
    if (mode == CallbackMode::None || !Fire(onUpdate)) return;
    if (mode == CallbackMode::All)
        for (int i = before; i < CompletedLoops(); ++i)
            if (!Fire(onStepComplete)) return;
    if (done && !wasComplete) Fire(onComplete);
}

bool TweenCore::Complete(CallbackMode mode) {
    if (killed || infinite()) return false;
    if (complete) return true;
    // Startup runs silently, so completing an unstarted tween never fires its onStart.
    if (!RunStartup(CallbackMode::None)) return false;
    updatedOnce = true;
    MoveTo(loops - 1, duration, true, mode);
    return !killed;
}

void TweenCore::Restart() {
    if (killed) return;
    // Start values exist just after startup. started stays set, so a replay reuses them and does
    // not fire onStart again.
    if (started) Rewind();
    loop = 0;
    position = 0;
    complete = false;
    elapsedDelay = 0;
    delayComplete = false;
    SetPlaying(true);
}

void TweenCore::SetPlaying(bool on) {
    if (on == playing) return;
    playing = on;
    if (on)
        playPending = true;
    else
        Fire(onPause);
}

}  // namespace eng
