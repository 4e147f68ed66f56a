#pragma once
// The same main-thread hand-off as ThreadedCallback, as a component kept across scene loads.
#include "ads/callback_queue.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

class ThreadedCallbackManager : public eng::Component {
public:
    using Callback = CallbackQueue::Callback;

    static inline eng::Ref<ThreadedCallbackManager> instance;

    void Awake() override;
    void Update() override;
    // Any thread.
    static void AddCallback(Callback callback) { queue.Add(std::move(callback)); }
    // Forgets the manager and drops what is queued, unrun.
    static void Reset() {
        instance = nullptr;
        queue.Reset();
    }

private:
    static inline CallbackQueue queue;
};
