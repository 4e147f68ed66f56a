#pragma once
// Hands callbacks from any thread (the ad network reports rewards on its own) to the main
// thread, which runs them during its next frame.
#include <functional>
#include <mutex>
#include <vector>

class ThreadedCallback {
public:
    using Callback = std::function<void()>;

    // Any thread.
    static void AddCallback(Callback callback);
    // Main thread only. Callbacks queued while these run wait for the next call.
    static void ImplementRewardCallBack();

private:
    static inline std::mutex lockObject;
    static inline std::vector<Callback> callbackQueue;
    static inline std::vector<Callback> executedCallbacks;
};
