#pragma once
// The network's own thread: reward reports leave from here, as on a phone. A web page built
// without threads runs each job inline as it is posted; the hand-off is the same code path.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define ADSDK_REWARD_WORKER_INLINE 1
#endif

namespace adsdk {

class RewardWorker {
public:
    RewardWorker();
    ~RewardWorker();
    RewardWorker(const RewardWorker&) = delete;
    RewardWorker& operator=(const RewardWorker&) = delete;

    void Post(std::function<void()> job);
    // Blocks until every job posted so far has run (tests and shutdown).
    void Flush();

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> jobs_;
    bool busy_ = false;
#ifndef ADSDK_REWARD_WORKER_INLINE
    bool stop_ = false;
#endif
    std::thread thread_;  // never started inline
};

}  // namespace adsdk
