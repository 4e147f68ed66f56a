#include "ads/callback_queue.h"

void CallbackQueue::Add(Callback callback) {
    std::lock_guard lock(lockObject);
    callbackQueue.push_back(std::move(callback));
}

void CallbackQueue::Reset() {
    std::lock_guard lock(lockObject);
    callbackQueue.clear();
    executedCallbacks.clear();
}

void CallbackQueue::Drain() {
    {
        std::lock_guard lock(lockObject);
        executedCallbacks.insert(executedCallbacks.end(), std::make_move_iterator(callbackQueue.begin()),
                                 std::make_move_iterator(callbackQueue.end()));
        callbackQueue.clear();
    }
    // Outside the lock, so a callback may queue another one; moved out so a nested drain is safe.
    auto running = std::move(executedCallbacks);
    executedCallbacks.clear();
    for (auto& callback : running)
        if (callback) callback();
}
