#include "sdk/ads/reward_worker.h"

namespace adsdk {

#ifdef ADSDK_REWARD_WORKER_INLINE

RewardWorker::RewardWorker() = default;
RewardWorker::~RewardWorker() = default;

// A job posted by a running job waits for it, as it would on the thread.
void RewardWorker::Post(std::function<void()> job) {
    jobs_.push_back(std::move(job));
    if (busy_) return;
    busy_ = true;
    while (!jobs_.empty()) {
        auto next = std::move(jobs_.front());
        jobs_.pop_front();
        next();
    }
    busy_ = false;
}

void RewardWorker::Flush() {}  // every job has run by the time Post returns

void RewardWorker::Run() {}

#else

RewardWorker::RewardWorker() : thread_([this] { Run(); }) {}

RewardWorker::~RewardWorker() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void RewardWorker::Post(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void RewardWorker::Flush() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void RewardWorker::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
        if (jobs_.empty()) return;  // stopping with nothing left
        auto job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        lock.unlock();
        job();
        lock.lock();
        busy_ = false;
        if (jobs_.empty()) idle_.notify_all();
    }
}

#endif

}  // namespace adsdk
