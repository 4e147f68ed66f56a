#pragma once
// The network's own thread: reward reports leave from here, as on a phone.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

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
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace adsdk
