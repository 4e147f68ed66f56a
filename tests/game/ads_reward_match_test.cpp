// A rewarded ad's reward pays the request that ad was shown for, even when the network reports it
// after the player has asked for the next ad.
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>

#include "ads_fixture.h"

namespace {
using adstest::AdsTest;
using RewardType = BaseAdsManager::RewardType;

// Holds the network's worker inside its reward report until opened: a listener added before the
// manager's runs first on that thread.
class WorkerGate {
public:
    void Wait() {
        std::unique_lock lock(mutex_);
        open_.wait(lock, [this] { return opened_; });
    }
    void Open() {
        {
            std::lock_guard lock(mutex_);
            opened_ = true;
        }
        open_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable open_;
    bool opened_ = false;
};

class AdsRewardMatchTest : public AdsTest {
protected:
    ~AdsRewardMatchTest() override { gate.Open(); }
    WorkerGate gate;
};

TEST_F(AdsRewardMatchTest, ALateRewardPaysItsOwnRequestAndTheNextAdPaysTheNext) {
    sdk().RewardedEvents.OnAdReceivedRewardEvent += [this](const std::string&, const adsdk::AdInfo&) { gate.Wait(); };
    StartManager();
    manager->ShowRewardAds(RewardType::GetLive, [&] { ++rewards[0]; });
    WatchAd();  // the life ad ends; its reward is held on the network's thread
    ASSERT_TRUE(manager->RewardedAdsIsReady());
    manager->ShowRewardAds(RewardType::GetCoin, [&] { ++rewards[1]; });
    ASSERT_TRUE(sdk().IsShowing());

    gate.Open();
    DeliverRewards();
    EXPECT_EQ(rewards[0], 1);  // the life ad paid the life
    EXPECT_EQ(rewards[1], 0);  // and not the coins, whose ad is still on screen
    EXPECT_EQ(BaseAdsManager::rewardType, RewardType::GetCoin);  // the coin ad's placement still

    WatchAd();
    DeliverRewards();
    EXPECT_EQ(rewards[0], 1);
    EXPECT_EQ(rewards[1], 1);
    EXPECT_EQ(BaseAdsManager::rewardType, RewardType::Null);
}

TEST_F(AdsRewardMatchTest, AReportRepeatedForOneAdPaysOnce) {
    StartManager();
    uint64_t impression = 0;
    manager->ShowRewardAds(RewardType::GetMove, [&] { ++rewards[0]; });
    impression = sdk().ShowingImpression();
    ASSERT_NE(impression, 0u);
    WatchAd();
    DeliverRewards();
    manager->PayReward(impression);  // the network says it again
    Step(2);
    EXPECT_EQ(rewards[0], 1);
}

// The figure scripts/reward_stress.sh reports: 150 ads in a row while the network's worker takes a
// random while over each report, so reports cross the next requests at random. Run on purpose
// (it takes a while): --gtest_also_run_disabled_tests. LINKHOME_REWARD_STRESS_ADS sets the count.
TEST_F(AdsRewardMatchTest, DISABLED_StressEveryRewardPaysItsOwnRequestOnce) {
    const char* env = std::getenv("LINKHOME_REWARD_STRESS_ADS");
    const int ads = env ? std::atoi(env) : 150;
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> delayMs(0, 120);
    std::vector<int> delays(static_cast<size_t>(ads) + 1);
    for (int& d : delays) d = delayMs(rng);
    std::atomic<size_t> reports{0};
    sdk().RewardedEvents.OnAdReceivedRewardEvent += [&](const std::string&, const adsdk::AdInfo&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(delays[reports++ % delays.size()]));
    };
    gate.Open();
    StartManager();
    const RewardType kinds[] = {RewardType::GetLive, RewardType::GetCoin, RewardType::DoubleBrush, RewardType::GetMove};
    std::vector<int> paid(static_cast<size_t>(ads), 0);
    for (int i = 0; i < ads; ++i) {
        for (int frame = 0; frame < 600 && !manager->RewardedAdsIsReady(); ++frame) Step(1);
        ASSERT_TRUE(manager->RewardedAdsIsReady()) << i;
        // Each request's own callback: a report paying another request shows as one paid twice
        // and one not at all.
        manager->ShowRewardAds(kinds[i % 4], [&paid, i] { ++paid[static_cast<size_t>(i)]; });
        StepSeconds(sdk().options.adDuration + 0.05);  // watched; the report is on its way
    }
    DeliverRewards();
    int right = 0;
    for (int n : paid) right += n == 1;
    std::printf("rewarded-ad stress: %d of %d rewards paid, each once to its own request\n", right, ads);
    EXPECT_EQ(right, ads);
}

}  // namespace

