#include "ads/threaded_callback_manager.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

void ThreadedCallbackManager::Awake() {
    if (instance && instance.get() != this) {
        eng::Destroy(gameObject);
        return;
    }
    instance = this;
    eng::DontDestroyOnLoad(gameObject);
}

void ThreadedCallbackManager::AddCallback(Callback callback) {
    std::lock_guard lock(lockObject);
    callbackQueue.push_back(std::move(callback));
}

void ThreadedCallbackManager::Update() {
    {
        std::lock_guard lock(lockObject);
        executedCallbacks.insert(executedCallbacks.end(), std::make_move_iterator(callbackQueue.begin()),
                                 std::make_move_iterator(callbackQueue.end()));
        callbackQueue.clear();
    }
    auto running = std::move(executedCallbacks);
    executedCallbacks.clear();
    for (auto& callback : running)
        if (callback) callback();
}
