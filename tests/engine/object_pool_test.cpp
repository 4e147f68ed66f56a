/*
 * Drives one pool of ints through get, release and clear, with hooks that append to a shared list,
 * so both the counts and the exact order of callbacks are checked.
 */
#include "engine/core/object_pool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ObjectPoolTest, ParksUpToItsMaximumAndDestroysTheRest) {
    std::vector<std::string> steps;
    int made = 0;
    eng::ObjectPool<int> pool([&] { return ++made; }, [&](int& v) { steps.push_back("get" + std::to_string(v)); },
                              [&](int& v) { steps.push_back("release" + std::to_string(v)); },
                              [&](int& v) { steps.push_back("destroy" + std::to_string(v)); }, 4, 2);
    int a = pool.Get(), b = pool.Get(), c = pool.Get();
    EXPECT_EQ(made, 3);
    EXPECT_EQ(pool.CountActive(), 3);
    pool.Release(a);
    pool.Release(b);
    pool.Release(c);  // over the maximum of two
    EXPECT_EQ(pool.CountInactive(), 2);
    EXPECT_EQ(pool.Get(), b) << "the last parked comes back first";
    EXPECT_EQ(made, 3);
    pool.Clear();
    // The third release still runs its release hook before the value is destroyed, and Clear
    // destroys 1, the one value still parked.
    EXPECT_EQ(steps, (std::vector<std::string>{"get1", "get2", "get3", "release1", "release2", "release3", "destroy3",
                                               "get2", "destroy1"}));
}

}  // namespace
