#pragma once
// Progress of an asynchronous scene or resource load. Scene loads held back by
// allowSceneActivation stop at exactly 0.9 until allowed.
#include <functional>
#include <memory>
#include <vector>

#include "engine/routine/routine.h"

namespace eng {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    float progress = 0;
    bool isDone = false;
    bool allowSceneActivation = true;
    int priority = 0;

    // Runs once the operation is done (at once if it already is).
    void OnCompleted(std::function<void(AsyncOperation*)> fn) {
        if (isDone)
            fn(this);
        else
            completed_.push_back(std::move(fn));
    }
    void Complete() {
        if (isDone) return;
        progress = 1;
        isDone = true;
        auto list = std::move(completed_);
        for (auto& fn : list) fn(this);
    }

private:
    std::vector<std::function<void(AsyncOperation*)>> completed_;
};

struct WaitForAsync {
    std::shared_ptr<AsyncOperation> op;
    bool await_ready() const noexcept { return !op || op->isDone; }
    void await_suspend(Routine::Handle h) const {
        h.promise().wait.kind = WaitState::Kind::Async;
        h.promise().wait.async = op;
    }
    void await_resume() const noexcept {}
};

template <class T>
    requires std::is_base_of_v<AsyncOperation, T>
WaitForAsync operator co_await(const std::shared_ptr<T>& op) {
    return {op};
}

}  // namespace eng
