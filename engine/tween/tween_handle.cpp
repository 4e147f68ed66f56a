/*
 * Turns each handle call into a lookup of the core by id, followed by a read or change of that
 * core. Nothing is cached between calls, so a handle to a dead tween falls through to a zero
 * result or does nothing. Setters for timing and start values go through unstarted() and are
 * dropped once the tween has begun or has a parent; the others work on a running tween too.
 * Pausing, playing and restarting are refused for nested tweens, whose time is set by their
 * sequence.
 */
#include "engine/tween/tween_handle.h"

#include <climits>
#include <cmath>
#include <memory>

#include "engine/tween/sequence.h"
#include "engine/tween/sequence_core.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_manager.h"

namespace eng {
namespace {
// An empty function becomes a null pointer, which Fire skips, so passing nullptr to a callback
// setter removes the callback.
TweenCore::Callback Wrap(std::function<void()> fn) {
    return fn ? std::make_shared<const std::function<void()>>(std::move(fn)) : nullptr;
}
}  // namespace

template <class Self>
TweenCore* TweenHandle<Self>::core() const {
    // Id 0 belongs to a default-constructed handle and is never looked up.
    TweenManager* m = id_ ? TweenManager::Find() : nullptr;
    return m ? m->Resolve(id_) : nullptr;
}

template <class Self>
TweenCore* TweenHandle<Self>::unstarted() const {
    TweenCore* c = core();
    // Checks updatedOnce as well as started, and refuses nested cores even before they start.
    return c && !c->started && !c->updatedOnce && !c->parent ? c : nullptr;
}

template <class Self>
bool TweenHandle<Self>::IsActive() const { return core() != nullptr; }

template <class Self>
bool TweenHandle<Self>::IsPlaying() const {
    TweenCore* c = core();
    if (!c || c->complete) return false;
    // A nested tween plays only if its sequences up to the root do too, so pausing the root makes
    // its children read as not playing. A tween still waiting out its delay counts as playing.
    for (TweenCore* p = c; p; p = p->parent)
        if (!p->playing) return false;
    return true;
}

template <class Self>
bool TweenHandle<Self>::IsComplete() const {
    TweenCore* c = core();
    return c && c->complete;
}

template <class Self>
float TweenHandle<Self>::Elapsed(bool includeLoops) const {
    TweenCore* c = core();
    if (!c) return 0;
    // With duration 2, loop 1 and position 0.5 this gives 2.5 with loops and 0.5 without.
    return static_cast<float>(includeLoops ? c->FullElapsed() : (c->complete ? c->duration : c->position));
}

template <class Self>
float TweenHandle<Self>::Duration(bool includeLoops) const {
    TweenCore* c = core();
    if (!c) return 0;
    return static_cast<float>(includeLoops ? c->FullDuration() : c->duration);
}

template <class Self>
int TweenHandle<Self>::CompletedLoops() const {
    // While running this is the index of the current loop; once complete it is the full loop
    // count.
    TweenCore* c = core();
    return c ? c->CompletedLoops() : 0;
}

template <class Self>
int TweenHandle<Self>::Loops() const {
    TweenCore* c = core();
    return c ? c->loops : 0;
}

template <class Self>
float TweenHandle<Self>::timeScale() const {
    TweenCore* c = core();
    // A dead tween and one scaled to 0 both read 0; IsActive tells them apart.
    return c ? c->timeScale : 0;
}

// ---- settings -----------------------------------------------------------------------------------

template <class Self>
Self& TweenHandle<Self>::SetEase(Ease ease) {
    // Leaves overshoot and period as they were, so values from an earlier overload stay in force.
    if (TweenCore* c = core()) c->ease = ease;
    return self();
}

template <class Self>
Self& TweenHandle<Self>::SetEase(Ease ease, float overshoot) {
    if (TweenCore* c = core()) {
        c->ease = ease;
        c->overshoot = overshoot;
    }
    return self();
}

template <class Self>
Self& TweenHandle<Self>::SetEase(Ease ease, float amplitude, float period) {
    if (TweenCore* c = core()) {
        c->ease = ease;
        // Amplitude shares the overshoot field, so whichever overload sets it last wins.
        c->overshoot = amplitude;
        c->period = period;
    }
    return self();
}

template <class Self>
Self& TweenHandle<Self>::SetDelay(float seconds) {
    // Negative delays become 0.
    if (TweenCore* c = unstarted()) c->delay = std::max(0.0f, seconds);
    return self();
}

template <class Self>
Self& TweenHandle<Self>::SetLoops(int loops, LoopType type) {
    if (TweenCore* c = unstarted()) {
        // Any negative count becomes -1, meaning infinite, and 0 becomes 1: -3 gives -1, 0 gives
        // 1, 4 stays 4.
        c->loops = loops < -1 ? -1 : (loops == 0 ? 1 : loops);
        c->loopType = type;
    }
    return self();
}

template <class Self>
Self& TweenHandle<Self>::SetRelative(bool relative) {
    if (TweenCore* c = unstarted()) c->relative = relative;
    return self();
}

template <class Self>
Self& TweenHandle<Self>::SetUpdate(bool independentOfTimeScale) {
    if (TweenCore* c = core()) c->independent = independentOfTimeScale;
    return self();
}

template <class Self>
Self& TweenHandle<Self>::SetUpdate(UpdateType type, bool independentOfTimeScale) {
    if (TweenCore* c = core()) {
        c->updateType = type;
        // The flag defaults to false, so calling this with just a type clears an independent
        // setting made earlier.
        c->independent = independentOfTimeScale;
    }
    return self();
}

template <class Self>
Self& TweenHandle<Self>::SetAutoKill(bool autoKill) {
    // Ignored for a nested tween, but still allowed after a top-level one has started.
    if (TweenCore* c = core(); c && !c->parent) c->autoKill = autoKill;
    return self();
}

template <class Self>
Self& TweenHandle<Self>::SetId(int id) {
    if (TweenCore* c = core()) {
        // The flag lets 0 be a valid id. The string id is a separate field, so a tween can carry
        // both.
        c->hasIntId = true;
        c->intId = id;
    }
    return self();
}

template <class Self>
Self& TweenHandle<Self>::SetId(std::string id) {
    if (TweenCore* c = core()) c->stringId = std::move(id);
    return self();
}

template <class Self>
Self& TweenHandle<Self>::SetTarget(Object* target) {
    if (TweenCore* c = core()) {
        c->target = target;
        // Records that a target was set, so TargetAlive can tell a lost target from none at all.
        // Passing null makes the tween count as alive without a target.
        c->hasTarget = target != nullptr;
    }
    return self();
}

template <class Self>
Self& TweenHandle<Self>::SetTimeScale(float scale) {
    if (TweenCore* c = core()) c->timeScale = scale;
    return self();
}

template <class Self>
Self& TweenHandle<Self>::SetSnapping(bool snapping) {
    // The base core ignores this and SequenceCore does not override it, so on a sequence it has no
    // effect.
    if (TweenCore* c = core()) c->SetSnapping(snapping);
    return self();
}

template <class Self>
Self& TweenHandle<Self>::From() {
    if (TweenCore* c = unstarted()) c->From(nullptr);
    return self();
}

template <class Self>
Self& TweenHandle<Self>::From(TweenValue from) {
    // Passes the address of a parameter that ends with this call, so an override must copy the
    // value rather than keep the pointer.
    if (TweenCore* c = unstarted()) c->From(&from);
    return self();
}

// ---- callbacks ----------------------------------------------------------------------------------

template <class Self>
Self& TweenHandle<Self>::OnStart(std::function<void()> fn) {
    // Each event has one slot, so a second call replaces the first function. Setting onStart after
    // startup has no effect, because RunStartup fires it just once.
    if (TweenCore* c = core()) c->onStart = Wrap(std::move(fn));
    return self();
}

template <class Self>
Self& TweenHandle<Self>::OnPlay(std::function<void()> fn) {
    if (TweenCore* c = core()) c->onPlay = Wrap(std::move(fn));
    return self();
}

template <class Self>
Self& TweenHandle<Self>::OnPause(std::function<void()> fn) {
    if (TweenCore* c = core()) c->onPause = Wrap(std::move(fn));
    return self();
}

template <class Self>
Self& TweenHandle<Self>::OnUpdate(std::function<void()> fn) {
    if (TweenCore* c = core()) c->onUpdate = Wrap(std::move(fn));
    return self();
}

template <class Self>
Self& TweenHandle<Self>::OnStepComplete(std::function<void()> fn) {
    // Fires for the last loop as well, ahead of onComplete.
    if (TweenCore* c = core()) c->onStepComplete = Wrap(std::move(fn));
    return self();
}

template <class Self>
Self& TweenHandle<Self>::OnComplete(std::function<void()> fn) {
    if (TweenCore* c = core()) c->onComplete = Wrap(std::move(fn));
    return self();
}

template <class Self>
Self& TweenHandle<Self>::OnKill(std::function<void()> fn) {
    if (TweenCore* c = core()) c->onKill = Wrap(std::move(fn));
    return self();
}

// ---- control ------------------------------------------------------------------------------------

template <class Self>
void TweenHandle<Self>::Kill(bool complete) {
    // Has no parent check, unlike Pause and Restart; a nested core is handed to the manager as it
    // is.
    if (TweenCore* c = core()) c->manager->Kill(c, complete);
}

template <class Self>
void TweenHandle<Self>::Complete() {
    if (TweenCore* c = core()) c->manager->Complete(c);
}

template <class Self>
void TweenHandle<Self>::Pause() {
    TweenCore* c = core();
    if (!c || c->parent) return;
    // SetPlaying runs the user's onPause before it returns, so Enter and Leave must stay paired
    // around it. FireSlow catches what the callback throws, so Leave is still reached.
    c->manager->Enter();
    c->SetPlaying(false);
    c->manager->Leave();
}

template <class Self>
void TweenHandle<Self>::Play() {
    // Needs no Enter and Leave pair: it just sets flags, and onPlay fires from a later Update.
    if (TweenCore* c = core(); c && !c->parent) c->SetPlaying(true);
}

template <class Self>
void TweenHandle<Self>::TogglePause() {
    TweenCore* c = core();
    if (!c) return;
    // Looks at this core's own flag, not its parents'. On a nested tween both branches do nothing.
    if (c->playing)
        Pause();
    else
        Play();
}

template <class Self>
void TweenHandle<Self>::Restart() {
    TweenCore* c = core();
    if (!c || c->parent) return;
    c->manager->Enter();
    // Rewinds a started tween to its beginning, waits out the delay again and resumes it if it was
    // paused.
    c->Restart();
    c->manager->Leave();
}

// The member bodies live in this source file, so these instantiations provide the code other files
// link to. A new handle type needs its own line here.
template class TweenHandle<Tween>;
template class TweenHandle<Sequence>;

}  // namespace eng
