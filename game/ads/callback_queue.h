#pragma once
// Callbacks queued from any thread and run on the main thread: the hand-off behind both
// ThreadedCallback and ThreadedCallbackManager.
#include <functional>
#include <mutex>
#include <vector>

class CallbackQueue {
public:
    using Callback = std::function<void()>;

    // Any thread.
    void Add(Callback callback);
    // Main thread only. Callbacks queued while these run wait for the next call.
    void Drain();
    // Drops what is queued, unrun.
    void Reset();

private:
    std::mutex lockObject;
    std::vector<Callback> callbackQueue;
    std::vector<Callback> executedCallbacks;
};
