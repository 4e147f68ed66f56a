#pragma once
// The queue behind routines, operations scheduled by name and delayed destruction. Each
// delayed-call point runs the entries that are due, FIFO by due time then by scheduling order;
// entries added during a pass wait for the next one.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"

namespace eng {

class Component;
class Engine;

class Scheduler {
public:
    explicit Scheduler(Engine& engine) : engine_(engine) {}
    ~Scheduler();
    // Drops every entry and destroys the routine frames (engine teardown).
    void Clear();

    Coroutine Start(Component* owner, Routine routine);
    void Stop(Coroutine coroutine);
    void StopAll(const Component* owner);
    bool IsRunning(uint64_t id) const;

    void Invoke(Component* owner, const std::string& name, double delay, double repeatRate,
                std::function<void()> fn);
    void CancelInvoke(const Component* owner, const std::string* name);  // null name: all
    bool IsInvoking(const Component* owner, const std::string* name) const;
    // Cancels everything the owner scheduled (routines and operations), when it is destroyed.
    void ForgetOwner(const Component* owner);

    void DestroyLater(Object* target, double delay);

    void RunPoint();
    void RunEndOfFrame();
    size_t routineCount() const;

private:
    enum class Type { Routine, Invoke, Destroy };
    struct Entry {
        uint64_t id = 0;
        uint64_t seq = 0;
        Type type = Type::Routine;
        const Component* ownerPtr = nullptr;
        Ref<Component> owner;
        Routine routine;
        uint64_t armedFrame = 0;
        int64_t armedTicks = 0;  // scaled clock when armed, for ordering
        int64_t dueTicks = 0;
        bool realtime = false;
        std::string name;
        std::function<void()> fn;
        double repeat = 0;
        Ref<Object> target;
        bool dead = false;
        bool running = false;
        uint64_t parentId = 0;
    };

    bool IsDue(const Entry& e) const;
    int64_t OrderKey(const Entry& e) const;
    void Run(Entry& e);
    void ResumeRoutine(Entry& e);
    // Reads what the routine now waits for; starts an awaited child routine.
    void Arm(Entry& e);
    void Kill(Entry& e);
    void Sweep();
    Entry* Find(uint64_t id) const;

    Engine& engine_;
    std::vector<std::unique_ptr<Entry>> entries_;
    uint64_t nextId_ = 1;
    uint64_t nextSeq_ = 1;
    int passDepth_ = 0;
};

}  // namespace eng
