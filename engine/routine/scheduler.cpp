/*
 * Keeps one list of entries for routines, delayed calls and delayed destruction, and runs them
 * when their clock, frame or condition allows. Start and Arm record what a routine waits for;
 * RunPoint and RunEndOfFrame pick the ready entries and resume or call them, after which a routine
 * is armed again or killed. Stopping is done in two steps: Kill only marks an entry and frees its
 * routine, and Sweep erases it once passDepth_ is back to zero. That is what lets user code start,
 * stop or cancel entries from inside a pass while raw Entry pointers are in use.
 */
#include "engine/routine/scheduler.h"

#include <algorithm>

#include "engine/core/async_operation.h"
#include "engine/core/component.h"
#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace eng {

Scheduler::~Scheduler() { Clear(); }

void Scheduler::Clear() {
    for (auto& e : entries_) e->routine.Reset();
    entries_.clear();
}

// Dead entries stay in the list until Sweep, so they are skipped here and a stopped routine counts
// as gone at once.
Scheduler::Entry* Scheduler::Find(uint64_t id) const {
    for (auto& e : entries_)
        if (e->id == id && !e->dead) return e.get();
    return nullptr;
}

// Id 0 means "no routine"; an awaited child that could not start therefore never blocks its
// parent.
bool Scheduler::IsRunning(uint64_t id) const { return id != 0 && Find(id) != nullptr; }

// Runs the routine up to its first wait before returning. The handle may thus already belong to a
// finished routine, for which IsRunning gives false.
Coroutine Scheduler::Start(Component* owner, Routine routine) {
    if (!routine.valid()) return {};
    if (!owner || !owner->gameObject || !owner->gameObject->activeInHierarchy()) {
        ENG_ASSERT(false, "StartCoroutine on an inactive object (" +
                              (owner && owner->gameObject ? owner->gameObject->name : std::string("?")) +
                              "); activate it before starting the routine");
        return {};
    }
    auto entry = std::make_unique<Entry>();
    Entry& e = *entry;
    e.id = nextId_++;
    e.type = Type::Routine;
    e.ownerPtr = owner;
    e.owner = owner;
    e.routine = std::move(routine);
    entries_.push_back(std::move(entry));
    // Copied before resuming, because a routine that finishes at once can be swept, which frees e.
    uint64_t id = e.id;
    ResumeRoutine(e);
    return {id};
}

// While the routine's code is on the stack, running stops Kill from destroying its frame and the
// raised passDepth_ stops a nested Stop from erasing the entry. The old wait is cleared first so
// that it cannot carry over into the next Arm.
void Scheduler::ResumeRoutine(Entry& e) {
    e.running = true;
    e.routine.wait() = WaitState{};
    ++passDepth_;
    e.routine.Resume();
    --passDepth_;
    e.running = false;
    if (e.dead || e.routine.done()) {
        // Needed even when the entry is already dead: a routine that stopped itself still holds
        // its frame, and with running now false this second Kill releases it.
        Kill(e);
        Sweep();
        return;
    }
    Arm(e);
}

void Scheduler::Arm(Entry& e) {
    const Clock& clock = engine_.clock;
    WaitState& w = e.routine.wait();
    // A new sequence number on each arming puts the routine behind entries scheduled earlier with
    // the same order key.
    e.seq = nextSeq_++;
    e.armedFrame = clock.frameCount;
    e.armedTicks = clock.time;
    switch (w.kind) {
        case WaitState::Kind::Seconds:
            e.realtime = false;
            e.dueTicks = clock.time + Clock::ToTicks(w.seconds);
            break;
        case WaitState::Kind::Realtime:
            e.realtime = true;
            // Realtime waits are measured on the unscaled clock, so this value must not be
            // compared with the scaled due times of other entries; OrderKey takes care of that.
            e.dueTicks = clock.unscaledTime + Clock::ToTicks(w.seconds);
            break;
        case WaitState::Kind::Child: {
            std::unique_ptr<Routine> child = std::move(w.child);
            // From here the parent waits on an id rather than holding the child, so IsDue only has
            // to ask whether that id still runs.
            w.kind = WaitState::Kind::Started;
            uint64_t parentId = e.id;
            Component* owner = e.owner.get();
            Coroutine c = child ? Start(owner, std::move(*child)) : Coroutine{};
            // The child may have finished inside Start; then Find returns null and the parent is
            // due at the next pass.
            if (Entry* ce = Find(c.id)) ce->parentId = parentId;
            // Start may have grown the list; e is still valid (entries are heap-allocated).
            e.routine.wait().waitedId = c.id;
            break;
        }
        default:
            break;
    }
}

bool Scheduler::IsDue(const Entry& e) const {
    const Clock& clock = engine_.clock;
    switch (e.type) {
        case Type::Invoke:
        case Type::Destroy:
            return clock.time >= e.dueTicks;
        case Type::Routine:
            break;
    }
    if (!e.routine.valid()) return false;
    const WaitState& w = const_cast<Entry&>(e).routine.wait();
    // Timed and plain waits need a later frame than the one they were armed in, so a wait of 0
    // seconds still yields for a frame.
    bool nextFrame = clock.frameCount > e.armedFrame;
    switch (w.kind) {
        case WaitState::Kind::Seconds: return nextFrame && clock.time >= e.dueTicks;
        case WaitState::Kind::Realtime: return nextFrame && clock.unscaledTime >= e.dueTicks;
        // Left to RunEndOfFrame, which is the one place that resumes these.
        case WaitState::Kind::EndOfFrame: return false;
        // The frame test comes first, so the predicate is not called in the frame that armed it.
        // An empty predicate counts as true.
        case WaitState::Kind::Until: return nextFrame && (!w.until || w.until());
        case WaitState::Kind::Started: return !IsRunning(w.waitedId);
        case WaitState::Kind::Async: return !w.async || w.async->isDone;
        default: return nextFrame;
    }
}

// All keys are on the scaled clock. A routine armed at tick 100 for 50 ticks has key 150 and runs
// after a plain wait armed at tick 120, whose key is 120.
int64_t Scheduler::OrderKey(const Entry& e) const {
    if (e.type != Type::Routine || (!e.realtime && e.routine.valid() &&
                                    const_cast<Entry&>(e).routine.wait().kind == WaitState::Kind::Seconds))
        return e.dueTicks;
    return e.armedTicks;
}

void Scheduler::RunPoint() {
    // Held above zero until the loop ends, so no Sweep can free an entry that due still points to.
    ++passDepth_;
    uint64_t limit = nextSeq_;
    std::vector<Entry*> due;
    for (auto& e : entries_)
        if (!e->dead && e->seq < limit && IsDue(*e)) due.push_back(e.get());
    std::stable_sort(due.begin(), due.end(), [this](const Entry* a, const Entry* b) {
        int64_t ka = OrderKey(*a), kb = OrderKey(*b);
        return ka != kb ? ka < kb : a->seq < b->seq;
    });
    for (Entry* e : due) {
        // An entry that ran earlier in this pass may have killed this one.
        if (e->dead) continue;
        // An owner was given but its reference is now empty. Destroy entries have no ownerPtr and
        // pass this test.
        if (e->ownerPtr && !e->owner) {
            Kill(*e);
            continue;
        }
        Run(*e);
    }
    --passDepth_;
    Sweep();
}

// Resumes in list order without a clock or frame test, so a routine that began its wait earlier in
// this frame continues in the same frame.
void Scheduler::RunEndOfFrame() {
    ++passDepth_;
    uint64_t limit = nextSeq_;
    std::vector<Entry*> due;
    for (auto& e : entries_)
        if (!e->dead && e->seq < limit && e->type == Type::Routine && e->routine.valid() &&
            e->routine.wait().kind == WaitState::Kind::EndOfFrame)
            due.push_back(e.get());
    for (Entry* e : due) {
        if (e->dead) continue;
        if (!e->owner) {
            Kill(*e);
            continue;
        }
        ResumeRoutine(*e);
    }
    --passDepth_;
    Sweep();
}

void Scheduler::Run(Entry& e) {
    switch (e.type) {
        case Type::Routine:
            ResumeRoutine(e);
            break;
        case Type::Invoke: {
            std::function<void()> fn = e.fn;  // the call may cancel its own entry
            if (e.repeat > 0) {
                // Counted from the previous due time, not from now, so late frames don't add
                // drift: due at 100, repeating every 30 ticks and run at 145, it is next due at
                // 130. It still runs once per pass, and the minimum of one tick keeps the due time
                // moving.
                e.dueTicks += std::max<int64_t>(1, Clock::ToTicks(e.repeat));
                e.seq = nextSeq_++;
            } else {
                // Killed before the call, so IsInvoking is already false inside it and the
                // callback can schedule the same name again.
                Kill(e);
            }
            if (fn) fn();
            break;
        }
        case Type::Destroy:
            // The reference yields null when the target has already gone, and then just the entry
            // is dropped.
            if (Object* target = e.target.get()) engine_.Destroy(target, 0);
            Kill(e);
            break;
    }
}

// May be called twice for one entry: the first call during a run only marks it, the second frees
// the routine. Children are followed recursively, so stopping a routine also stops what its child
// awaits. Nothing is erased here, which lets callers loop over entries_ while killing.
void Scheduler::Kill(Entry& e) {
    if (e.dead && !e.routine.valid()) return;
    e.dead = true;
    if (!e.running) {
        e.routine.Reset();
        e.fn = nullptr;
    }
    // A routine awaited directly belongs to its parent and stops with it.
    if (e.type == Type::Routine)
        for (auto& other : entries_)
            if (other->parentId == e.id && !other->dead) Kill(*other);
}

void Scheduler::Sweep() {
    if (passDepth_ > 0) return;
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) { return e->dead && !e->running; });
}

void Scheduler::Stop(Coroutine coroutine) {
    if (Entry* e = Find(coroutine.id)) Kill(*e);
    Sweep();
}

// Matches on the stored address and leaves the owner's delayed calls alone; ForgetOwner takes
// both.
void Scheduler::StopAll(const Component* owner) {
    for (auto& e : entries_)
        if (e->type == Type::Routine && e->ownerPtr == owner && !e->dead) Kill(*e);
    Sweep();
}

// The call waits for a RunPoint even with a delay of 0. Negative delays count as 0, and a
// repeatRate of 0 or less means a single call. Names need not be unique: CancelInvoke removes
// every match.
void Scheduler::Invoke(Component* owner, const std::string& name, double delay, double repeatRate,
                       std::function<void()> fn) {
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->seq = nextSeq_++;
    entry->type = Type::Invoke;
    entry->ownerPtr = owner;
    entry->owner = owner;
    entry->name = name;
    entry->fn = std::move(fn);
    entry->repeat = repeatRate;
    entry->dueTicks = engine_.clock.time + Clock::ToTicks(std::max(0.0, delay));
    entries_.push_back(std::move(entry));
}

void Scheduler::CancelInvoke(const Component* owner, const std::string* name) {
    for (auto& e : entries_)
        if (e->type == Type::Invoke && e->ownerPtr == owner && !e->dead && (!name || e->name == *name)) Kill(*e);
    Sweep();
}

bool Scheduler::IsInvoking(const Component* owner, const std::string* name) const {
    for (auto& e : entries_)
        if (e->type == Type::Invoke && e->ownerPtr == owner && !e->dead && (!name || e->name == *name)) return true;
    return false;
}

void Scheduler::ForgetOwner(const Component* owner) {
    for (auto& e : entries_)
        if (e->ownerPtr == owner && !e->dead) Kill(*e);
    Sweep();
}

// Has no owner, so stopping or forgetting a component leaves it pending.
void Scheduler::DestroyLater(Object* target, double delay) {
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->seq = nextSeq_++;
    entry->type = Type::Destroy;
    entry->target = target;
    entry->dueTicks = engine_.clock.time + Clock::ToTicks(std::max(0.0, delay));
    entries_.push_back(std::move(entry));
}

size_t Scheduler::routineCount() const {
    size_t n = 0;
    for (auto& e : entries_)
        if (e->type == Type::Routine && !e->dead) ++n;
    return n;
}

}  // namespace eng
