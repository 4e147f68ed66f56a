#pragma once
// Hands callbacks from any thread (the ad network reports rewards on its own) to the main
// thread, which runs them during its next frame.
#include "ads/callback_queue.h"

class ThreadedCallback {
public:
    using Callback = CallbackQueue::Callback;

    // Any thread.
    static void AddCallback(Callback callback) { queue.Add(std::move(callback)); }
    // Main thread only. Callbacks queued while these run wait for the next call.
    static void ImplementRewardCallBack() { queue.Drain(); }
    // Drops what is queued, unrun: callbacks of a finished run must not reach the next one.
    static void Reset() { queue.Reset(); }

private:
    static inline CallbackQueue queue;
};
