// The hand-off under several producer threads; run under ThreadSanitizer with
// --gtest_filter='AdsThreadedCallback*'.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "ads/threaded_callback.h"

namespace {

// Six producers add 5000 callbacks each while the main thread drains. A lost or repeated callback
// changes a list's size, and a reordered one breaks the match between index and value.
TEST(AdsThreadedCallback, EveryCallbackRunsOnceInEachThreadsOrder) {
    constexpr int kThreads = 6;
    constexpr int kPerThread = 5000;
    std::vector<std::vector<int>> seen(kThreads);  // touched by the main thread only
    std::atomic<int> running{kThreads};
    std::vector<std::thread> producers;
    for (int t = 0; t < kThreads; ++t)
        producers.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) ThreadedCallback::AddCallback([&seen, t, i] { seen[t].push_back(i); });
            // Comes after the thread's last AddCallback, so a count of zero means everything has
            // been queued.
            running.fetch_sub(1);
        });
    while (running.load() > 0) ThreadedCallback::ImplementRewardCallBack();
    for (auto& p : producers) p.join();
    // The count may reach zero after the loop's last drain had already begun, so this one picks up
    // what was left.
    ThreadedCallback::ImplementRewardCallBack();
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(seen[t].size(), static_cast<size_t>(kPerThread)) << t;
        for (int i = 0; i < kPerThread; ++i) ASSERT_EQ(seen[t][i], i) << t;
    }
}

TEST(AdsThreadedCallback, ACallbackQueuedWhileDrainingRunsOnTheNextDrain) {
    int inner = 0;
    // The outer callback queues another while the drain is running. Leaving it for the next drain
    // means a callback that keeps queueing itself cannot hold up a frame forever.
    ThreadedCallback::AddCallback([&] { ThreadedCallback::AddCallback([&] { ++inner; }); });
    ThreadedCallback::ImplementRewardCallBack();
    EXPECT_EQ(inner, 0);
    ThreadedCallback::ImplementRewardCallBack();
    EXPECT_EQ(inner, 1);
}

}  // namespace
