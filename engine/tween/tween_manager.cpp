/*
 * Advances tweens in three engine passes and frees them only when no tween code is running. Cores
 * are owned by slots_, while active_, pendingKill_ and killing_ hold raw pointers to the same
 * objects. Work that may run callbacks is bracketed by Scope; a kill inside it only sets a flag
 * and queues the core. When the outermost bracket closes, Flush fires onKill, prunes active_ and
 * then frees the slots.
 */
#include "engine/tween/tween_manager.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/tween/sequence_core.h"

namespace eng {
namespace {
constexpr double kMinDelta = 1e-6;  // smaller steps are skipped: no value, no callbacks

// Serials are unique across managers, so a handle kept from an earlier engine never matches.
uint32_t NextSerial() {
    static uint32_t serial = 0;
    // Zero is skipped on wrap-around because Free stores it as the serial of an empty slot.
    if (++serial == 0) ++serial;
    return serial;
}

// Brackets nest: a Kill from a callback inside a pass takes depth_ from 1 to 2 and back to 1, so
// only the pass's own exit flushes.
struct Scope {
    explicit Scope(TweenManager& m) : manager(m) { manager.Enter(); }
    ~Scope() { manager.Leave(); }
    TweenManager& manager;
};
}  // namespace

TweenManager::TweenManager() {
    slots_.emplace_back();  // slot 0 is the null handle
    double now = Engine::current() ? Time::realtimeSinceStartup() : 0;
    std::fill(std::begin(lastRealtime_), std::end(lastRealtime_), now);
}

TweenManager::~TweenManager() = default;

TweenManager& TweenManager::Get() { return Engine::Get().System<TweenManager>(); }

TweenManager* TweenManager::Find() {
    Engine* engine = Engine::current();
    return engine ? engine->FindSystem<TweenManager>() : nullptr;
}

void TweenManager::Register(std::unique_ptr<TweenCore> core) {
    uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    core->slot = slot;
    core->serial = NextSerial();
    core->manager = this;
    active_.push_back(core.get());
    slots_[slot].serial = core->serial;
    slots_[slot].core = std::move(core);
}

// The serial fills the high 32 bits and the slot the low 32: serial 3 in slot 5 gives 3 ×
// 4294967296 + 5 = 12884901893. A null core gives 0, which Resolve rejects as slot 0.
uint64_t TweenManager::IdOf(const TweenCore* core) {
    return core ? (static_cast<uint64_t>(core->serial) << 32) | core->slot : 0;
}

TweenCore* TweenManager::Resolve(uint64_t id) const {
    auto slot = static_cast<uint32_t>(id & 0xffffffffu);
    auto serial = static_cast<uint32_t>(id >> 32);
    if (slot == 0 || slot >= slots_.size()) return nullptr;
    const Slot& s = slots_[slot];
    if (s.serial != serial || !s.core || s.core->killed) return nullptr;
    return s.core.get();
}

// ---- passes ------------------------------------------------------------------------------------

void TweenManager::OnFixedStep() { Pass(UpdateType::Fixed, Time::deltaTime()); }
void TweenManager::OnUpdate() { Pass(UpdateType::Normal, Time::deltaTime()); }
void TweenManager::OnLateUpdate() { Pass(UpdateType::Late, Time::deltaTime()); }

void TweenManager::Pass(UpdateType type, double scaledDelta) {
    auto index = static_cast<size_t>(type);
    double now = Time::realtimeSinceStartup();
    double realDelta = now - lastRealtime_[index];
    lastRealtime_[index] = now;
    Scope scope(*this);
    // Tweens created during the pass wait for the next one.
    for (size_t i = 0, n = active_.size(); i < n; ++i) {
        // Indexed access survives a callback that creates a tween and makes active_ reallocate;
        // removals wait for Flush, so positions below n hold still.
        TweenCore* t = active_[i];
        if (t->killed || t->parent || !t->playing || t->updateType != type) continue;
        // An independent tween swaps only the engine delta for real time; both time scales still
        // apply. A scaled delta of 0.02, a manager scale of 0.5 and a tween scale of 3 give 0.03.
        double dt = (t->independent ? realDelta : scaledDelta) * timeScale * t->timeScale;
        if (std::fabs(dt) < kMinDelta) continue;
        if (!t->TargetAlive()) {
            LoseTarget(t);
            continue;
        }
        t->Update(dt);
        if (t->complete && t->autoKill) MarkKilled(t);
    }
}

// ---- kills -------------------------------------------------------------------------------------

void TweenManager::MarkKilled(TweenCore* core) {
    if (!core || core->killed) return;
    core->killed = true;
    pendingKill_.push_back(core);
    activeDirty_ = true;
}

void TweenManager::LoseTarget(TweenCore* core) {
    if (!core || core->killed) return;
    Debug::LogWarning("tween.target", "a tween's target was destroyed; the tween is killed");
    MarkKilled(core);
}

void TweenManager::Kill(TweenCore* core, bool complete) {
    if (!core || core->killed || core->parent) return;
    // Held across Complete(), whose callbacks may kill this same core; it then stays allocated and
    // MarkKilled finds it already marked.
    Scope scope(*this);
    if (complete) core->Complete();
    MarkKilled(core);
}

void TweenManager::Complete(TweenCore* core) {
    if (!core || core->killed || core->parent) return;
    Scope scope(*this);
    if (core->Complete() && core->autoKill) MarkKilled(core);
}

int TweenManager::KillWhere(const std::function<bool(const TweenCore&)>& match, bool complete) {
    // Without this outer bracket each Kill would flush on return and erase entries from active_
    // while the loop is indexing it.
    Scope scope(*this);
    int count = 0;
    for (size_t i = 0, n = active_.size(); i < n; ++i) {
        TweenCore* t = active_[i];
        if (t->killed || t->parent || !match(*t)) continue;
        Kill(t, complete);
        ++count;
    }
    return count;
}

int TweenManager::CompleteWhere(const std::function<bool(const TweenCore&)>& match) {
    Scope scope(*this);
    int count = 0;
    for (size_t i = 0, n = active_.size(); i < n; ++i) {
        TweenCore* t = active_[i];
        if (t->killed || t->parent || t->complete || t->infinite() || !match(*t)) continue;
        Complete(t);
        ++count;
    }
    return count;
}

int TweenManager::CountWhere(const std::function<bool(const TweenCore&)>& match) const {
    return static_cast<int>(std::count_if(active_.begin(), active_.end(), [&](const TweenCore* t) {
        return !t->killed && !t->parent && match(*t);
    }));
}

void TweenManager::OnObjectRemoved(Object* object) {
    if (!object || active_.empty()) return;
    Scope scope(*this);
    for (size_t i = 0, n = active_.size(); i < n; ++i) {
        TweenCore* t = active_[i];
        if (t->killed || !t->hasTarget || !(t->target == object)) continue;
        // A finished tween whose target goes (say, from its own complete callback) is no loss.
        if (t->complete)
            MarkKilled(t);
        else
            LoseTarget(t);
    }
}

void TweenManager::Nest(TweenCore* child, SequenceCore* parent) {
    child->parent = parent;
    child->autoKill = false;
    // Makes the next Flush drop the child from active_ even when nothing was killed; its slot
    // keeps owning it.
    activeDirty_ = true;
    if (child->infinite()) {
        Debug::LogWarning("tween.loops", "infinite loops inside a sequence run as the largest count");
        child->loops = INT_MAX;
    }
}

void TweenManager::Leave() {
    if (--depth_ == 0) Flush();
}

// Kill callbacks first (they may kill or create more), then drop the dead from the active list,
// then free them.
void TweenManager::Flush() {
    if (depth_ > 0 || (pendingKill_.empty() && !activeDirty_)) return;
    // Raised so that a Scope opened by an onKill callback returns to 1 and cannot start a second
    // Flush inside this one.
    ++depth_;
    while (!pendingKill_.empty()) {
        // Marks where the new batch starts, so earlier callbacks are not fired again. If two cores
        // are queued and the first one's onKill kills a third, the next round starts at 2 and
        // fires only the third.
        size_t from = killing_.size();
        killing_.insert(killing_.end(), pendingKill_.begin(), pendingKill_.end());
        pendingKill_.clear();
        for (size_t i = from; i < killing_.size(); ++i) killing_[i]->Fire(killing_[i]->onKill);
    }
    --depth_;
    // Must precede the frees, because the test reads through every pointer in active_.
    std::erase_if(active_, [](const TweenCore* t) { return t->killed || t->parent; });
    activeDirty_ = false;
    for (TweenCore* t : killing_) Free(t);
    killing_.clear();
}

void TweenManager::Free(TweenCore* core) {
    // Children are reached through the sequence, so they must be freed before its own slot is
    // reset.
    if (core->isSequence) {
        static_cast<SequenceCore*>(core)->ForEachChild([this](TweenCore* child) {
            child->killed = true;
            Free(child);
        });
    }
    uint32_t slot = core->slot;
    if (slot == 0 || slot >= slots_.size() || slots_[slot].core.get() != core) return;
    slots_[slot].core.reset();
    slots_[slot].serial = 0;
    freeSlots_.push_back(slot);
}

// Killed and nested cores can linger in active_ until a flush, so the size alone would overcount.
size_t TweenManager::activeCount() const {
    return static_cast<size_t>(std::count_if(active_.begin(), active_.end(),
                                             [](const TweenCore* t) { return !t->killed && !t->parent; }));
}

size_t TweenManager::playingCount() const {
    return static_cast<size_t>(std::count_if(active_.begin(), active_.end(), [](const TweenCore* t) {
        return !t->killed && !t->parent && t->playing && !t->complete;
    }));
}

}  // namespace eng
