#pragma once
// Owns and advances every tween. Created on first use and kept by the engine, so tweens outlive
// scene loads; a tween whose target is removed is killed (kill callback, no complete callback).
// Kills during a pass are only marked; cores are freed when no tween code is running, so a
// callback can kill anything, itself included.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/engine_system.h"
#include "engine/tween/tween_core.h"

namespace eng {

class SequenceCore;

class TweenManager : public EngineSystem {
public:
    TweenManager();
    ~TweenManager() override;

    // The manager of the running engine, created when missing; Find() never creates one.
    static TweenManager& Get();
    static TweenManager* Find();

    void OnFixedStep() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnObjectRemoved(Object* object) override;

    template <class T, class... Args>
    T* Create(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Register(std::move(owned));
        return raw;
    }

    // Live (not killed) core of a handle id, or null.
    TweenCore* Resolve(uint64_t id) const;
    static uint64_t IdOf(const TweenCore* core);

    // User-level operations; nested tweens are left alone.
    void Kill(TweenCore* core, bool complete);
    void Complete(TweenCore* core);
    int KillWhere(const std::function<bool(const TweenCore&)>& match, bool complete);
    int CompleteWhere(const std::function<bool(const TweenCore&)>& match);
    int CountWhere(const std::function<bool(const TweenCore&)>& match) const;

    // Engine-side operations.
    void MarkKilled(TweenCore* core);
    void LoseTarget(TweenCore* core);  // warns, then kills
    void Nest(TweenCore* child, SequenceCore* parent);

    // Brackets tween code run from outside a pass, so frees wait until it returns.
    void Enter() { ++depth_; }
    void Leave();

    size_t activeCount() const;   // live top-level tweens
    size_t playingCount() const;  // of those, playing and not complete
    float timeScale = 1;          // scales every tween

private:
    struct Slot {
        std::unique_ptr<TweenCore> core;
        uint32_t serial = 0;
    };

    void Register(std::unique_ptr<TweenCore> core);
    void Pass(UpdateType type, double scaledDelta);
    void Flush();
    void Free(TweenCore* core);

    std::vector<Slot> slots_;
    std::vector<uint32_t> freeSlots_;
    std::vector<TweenCore*> active_;  // top-level tweens in creation order
    std::vector<TweenCore*> pendingKill_;
    std::vector<TweenCore*> killing_;
    bool activeDirty_ = false;
    int depth_ = 0;
    double lastRealtime_[3] = {0, 0, 0};
};

}  // namespace eng
