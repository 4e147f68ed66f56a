/*
 * Plays child tweens and callbacks from one list of items with start and end times. The add
 * methods build that list before the first run, Startup sorts it, and from then on ApplyAt turns a
 * loop and position into a timeline position. MoveTimeline walks the items between the old and new
 * positions, forwards or backwards, sending each child to its local time and firing the callbacks
 * crossed. User callbacks may kill the sequence midway, so the loops keep checking killed.
 */
#include "engine/tween/sequence_core.h"

#include <algorithm>
#include <climits>

#include "engine/core/debug.h"
#include "engine/tween/tween_manager.h"

namespace eng {

SequenceCore::SequenceCore() : TweenCore(0, true) { ease = Ease::Linear; }

// A null child stands for an interval or callback, for which only the sequence's own state
// matters.
bool SequenceCore::CanAdd(const TweenCore* child) const {
    if (updatedOnce || started || killed) return false;
    if (!child) return true;
    if (child->killed || child->parent || child->updatedOnce || child->started) {
        Debug::LogWarning("tween.sequence", "a tween can join one sequence, before it has run");
        return false;
    }
    // Walks up through the parents, so a cycle through several nested sequences is refused too.
    for (const TweenCore* p = this; p; p = p->parent)
        if (p == child) {
            Debug::LogWarning("tween.sequence", "a sequence cannot contain itself");
            return false;
        }
    return true;
}

// Moves the child's delay into its start time and clears it so that it isn't waited for twice.
// Placed at 2 with a delay of 0.5 and a length of 1, the child runs from 2.5 to 3.5, and a
// following Join begins at 2.5.
void SequenceCore::Place(TweenCore* child, double at) {
    if (child->parent != this) manager->Nest(child, this);
    double start = at + child->delay;
    child->delay = 0;
    child->delayComplete = true;
    Item item;
    item.tween = child;
    item.start = start;
    item.end = start + child->FullDuration();
    items_.push_back(std::move(item));
    duration = std::max(duration, items_.back().end);
    lastInsert_ = start;
}

bool SequenceCore::Append(TweenCore* child) {
    if (!child || !CanAdd(child)) return false;
    Place(child, duration);
    return true;
}

bool SequenceCore::Join(TweenCore* child) {
    if (!child || !CanAdd(child)) return false;
    Place(child, lastInsert_);
    return true;
}

bool SequenceCore::Insert(double at, TweenCore* child) {
    if (!child || !CanAdd(child)) return false;
    Place(child, std::max(0.0, at));
    return true;
}

bool SequenceCore::Prepend(TweenCore* child) {
    if (!child || !CanAdd(child)) return false;
    manager->Nest(child, this);
    // Makes room before placing: the existing items move by the child's delay plus its length, so
    // they begin when it ends.
    Shift(child->delay + child->FullDuration());
    Place(child, 0);
    lastInsert_ = 0;
    return true;
}

bool SequenceCore::AppendInterval(double interval) {
    if (!CanAdd(nullptr)) return false;
    // An interval has no item, just a longer duration. After adding 1 second to a sequence of 2,
    // Join starts at 2 and Append at 3.
    lastInsert_ = duration;
    duration += std::max(0.0, interval);
    return true;
}

bool SequenceCore::PrependInterval(double interval) {
    if (!CanAdd(nullptr)) return false;
    Shift(std::max(0.0, interval));
    lastInsert_ = 0;
    return true;
}

void SequenceCore::AddCallbackAt(double at, Callback fn) {
    Item item;
    item.callback = std::move(fn);
    item.isCallback = true;
    item.start = item.end = at;
    items_.push_back(std::move(item));
    // A callback inserted past the end lengthens the sequence to reach it.
    duration = std::max(duration, at);
    lastInsert_ = at;
}

bool SequenceCore::AppendCallback(Callback fn) {
    if (!CanAdd(nullptr)) return false;
    AddCallbackAt(duration, std::move(fn));
    return true;
}

bool SequenceCore::InsertCallback(double at, Callback fn) {
    if (!CanAdd(nullptr)) return false;
    AddCallbackAt(std::max(0.0, at), std::move(fn));
    return true;
}

bool SequenceCore::JoinCallback(Callback fn) {
    if (!CanAdd(nullptr)) return false;
    AddCallbackAt(lastInsert_, std::move(fn));
    return true;
}

bool SequenceCore::PrependCallback(Callback fn) {
    if (!CanAdd(nullptr)) return false;
    AddCallbackAt(0, std::move(fn));
    // A callback takes no time, so the other items stay where they are.
    lastInsert_ = 0;
    return true;
}

// Leaves lastInsert_ alone; the prepending methods set it themselves.
void SequenceCore::Shift(double by) {
    for (Item& item : items_) {
        item.start += by;
        item.end += by;
    }
    duration += by;
}

// A sequence's delay is part of its timeline, so it repeats every loop.
void SequenceCore::BeforeFirstUpdate() {
    if (delay <= 0) return;
    Shift(delay);
    delay = 0;
}

bool SequenceCore::Startup() {
    // Forward stops at the first item that starts too late, so it relies on this order. Being
    // stable, the sort keeps items with equal starts in the order they were added.
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.start < b.start; });
    if (items_.empty() && !HasTweenCallbacks()) return false;
    if (relative)
        for (Item& item : items_)
            if (item.tween && !item.tween->started) item.tween->relative = true;
    return true;
}

// Eases the position of the whole timeline: with a duration of 4 and OutQuad, t = 1 becomes 4 *
// 0.4375 = 1.75. Eases that overshoot can return a value outside the timeline.
double SequenceCore::Warp(double t) const {
    if (duration <= 0) return 0;
    if (ease == Ease::Linear) return std::clamp(t, 0.0, duration);
    return duration * EvaluateEase(ease, static_cast<float>(t), static_cast<float>(duration), overshoot, period);
}

// Steps through the loops one at a time, so a large jump in time still fires the callbacks of the
// loops it passes.
void SequenceCore::ApplyAt(int loopIndex, double pos, CallbackMode mode) {
    while (timelineLoop_ < loopIndex && !killed) NextLoop();
    while (timelineLoop_ > loopIndex && !killed) PreviousLoop();
    if (killed) return;
    // On a yoyo's way back the position is mirrored: 1 second into a leg of 3 is timeline position
    // 2.
    double t = BackLeg(loopIndex) ? duration - pos : pos;
    MoveTimeline(Warp(t), mode);
}

// Finishes the current loop with callbacks, then starts the next: restart rewinds the
// children quietly, yoyo turns around where it stands.
void SequenceCore::NextLoop() {
    MoveTimeline(BackLeg(timelineLoop_) ? 0 : duration, CallbackMode::All);
    ++timelineLoop_;
    if (killed || loopType == LoopType::Yoyo) return;
    MoveTimeline(0, CallbackMode::None);
    // Set explicitly because with a zero duration the move above goes nowhere and leaves the flag
    // false.
    fresh_ = true;
}

// Only reached when an outer timeline runs this sequence backwards across its loops.
void SequenceCore::PreviousLoop() {
    MoveTimeline(BackLeg(timelineLoop_) ? duration : 0, CallbackMode::All);
    --timelineLoop_;
    if (killed || loopType == LoopType::Yoyo) return;
    MoveTimeline(duration, CallbackMode::None);
}

void SequenceCore::Rewind() {
    MoveTimeline(0, CallbackMode::None);
    timelineLoop_ = 0;
    fresh_ = true;
}

// fresh_ says that callbacks exactly at the current position are still due. It lets a move of zero
// length run the items at the start, and it is updated only after the walk because Forward reads
// it.
void SequenceCore::MoveTimeline(double to, CallbackMode mode) {
    double from = timeline_;
    if (to > from || (to == from && fresh_))
        Forward(from, to, mode);
    else if (to < from)
        Backward(from, to, mode);
    // A quiet rewind to the start leaves the callbacks there due again.
    fresh_ = to <= 0 && to < from && mode == CallbackMode::None;
    timeline_ = to;
}

void SequenceCore::Forward(double from, double to, CallbackMode mode) {
    for (size_t i = 0; i < items_.size() && !killed; ++i) {
        Item& item = items_[i];
        if (item.start > to) break;
        if (!item.isCallback) {
            // Capped at the item's end, so a large step leaves the child exactly at its finish.
            Visit(item, std::min(to, item.end) - item.start, mode);
        } else if (mode == CallbackMode::All && (fresh_ ? item.start >= from : item.start > from)) {
            Fire(item.callback);
        }
    }
}

// Callbacks fire on the way back too (yoyo's backward legs).
void SequenceCore::Backward(double from, double to, CallbackMode mode) {
    for (size_t i = items_.size(); i-- > 0 && !killed;) {
        Item& item = items_[i];
        // Not reached yet. The walk runs from the latest start down, so earlier items still follow
        // and the loop must go on.
        if (item.start > from) continue;
        if (!item.isCallback) {
            // A target before the item's start clamps to local time 0, which takes the child back
            // to its beginning.
            Visit(item, std::clamp(to, item.start, item.end) - item.start, mode);
        } else if (mode == CallbackMode::All && item.start >= to && item.start < from) {
            Fire(item.callback);
        }
    }
}

void SequenceCore::Visit(Item& item, double local, CallbackMode mode) {
    TweenCore* child = item.tween;
    if (!child) return;
    local = std::max(0.0, local);
    // Skips children already at that time, but not one that has never updated, which still needs
    // its first update at 0.
    if (child->updatedOnce && child->FullElapsed() == local) return;
    if (!child->TargetAlive()) {
        Drop(item);
        return;
    }
    child->GotoFull(local, mode);
    if (child->killed) Drop(item);
}

// A failing child is dropped; the sequence goes on unless nothing is left to run.
void SequenceCore::Drop(Item& item) {
    TweenCore* child = item.tween;
    // Cleared first so that later visits pass over the item. It stays in the list and the duration
    // is unchanged, which keeps the timing of the others.
    item.tween = nullptr;
    if (!child->killed) manager->LoseTarget(child);
    bool anyLeft = std::any_of(items_.begin(), items_.end(), [](const Item& i) { return i.tween || i.isCallback; });
    if (!anyLeft && !HasTweenCallbacks()) manager->MarkKilled(this);
}

}  // namespace eng
