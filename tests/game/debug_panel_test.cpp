/*
 * Builds the debug panel beside an ads manager and checks what its labels show. Reports reach the
 * panel through AdsDebugView::Current(), the same way the ads manager sends them, while clicks are
 * made by calling the panel's methods directly. Some labels are written at once and others during
 * a frame, so several checks step time first. The last test covers the panel's lifetime: a second
 * build, a scene load and its removal.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "ads_fixture.h"
#include "debug/debug_builder.h"
#include "debug/debug_manager.h"
#include "engine/core/scene_manager.h"

namespace {

// The debug objects as a run builds them, next to a fresh ads manager on the simulated network.
class DebugPanelTest : public adstest::AdsTest {
protected:
    DebugPanelTest() {
        DebugManager::SetForced(true);  // release builds build them only when asked
        DebugBuilder::Build();
        Step(1);
        panel = DebugManager::instance.get();
    }
    // A missing label gives a readable mismatch in the test output instead of a null access.
    static std::string Text(const eng::Ref<eng::Text>& label) { return label ? label->text : "<no label>"; }

    DebugManager* panel = nullptr;
};

TEST_F(DebugPanelTest, TheBannerHistoryListsTheLastThreeIntervalsOldestFirst) {
    ASSERT_TRUE(panel);
    // Each wait becomes the interval closed by the report after it. The fourth report pushes out
    // the oldest, so 1.0 is gone and 2.0, 3.0 and 4.0 remain.
    for (double seconds : {1.0, 2.0, 3.0, 4.0}) {
        StepSeconds(seconds);
        AdsDebugView::Current().SetBannerTime();  // as the ads manager reports a banner show
    }
    EXPECT_EQ(panel->timeQueue.size(), 3u);
    Step(1);
    EXPECT_EQ(Text(panel->bannerHistText), "2.0__3.0__4.0__");
    EXPECT_FALSE(panel->trigger);
    // The single frame above already counts towards the new interval, but the sum still shows as
    // 0.5 with one decimal.
    StepSeconds(0.5);
    EXPECT_EQ(Text(panel->bannerTimeText), "0.5");
}

TEST_F(DebugPanelTest, OpeningShowsTheAdIntervalsAsWholeNumbers) {
    ASSERT_TRUE(panel);
    struct Case {
        float inter, force, afk;
        const char *interText, *forceText, *afkText;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Fractions are cut towards zero, so 30.9 gives 30 and -3.7 gives -3, not -4. A value too
    // large for an int stops at the largest int, and NaN shows as 0; a plain cast of either would
    // be undefined in C++.
    const Case cases[] = {
        {30.9f, 60.5f, 20.99f, "30", "60", "20"},
        {0.4f, -3.7f, 1e12f, "0", "-3", "2147483647"},  // a remote value out of an int's range
        {nan, 5, 7, "0", "5", "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interText);
        // Set before the click, because the labels take these values when the panel opens. The
        // second click closes it, so the next case opens it afresh.
        BaseAdsManager::INTER_ADS = c.inter;
        BaseAdsManager::FORCE_ADS = c.force;
        BaseAdsManager::AFK_ADS = c.afk;
        panel->OnClickDebugPanel();
        EXPECT_TRUE(panel->debugPanel->activeSelf());
        EXPECT_EQ(Text(panel->interCdText), c.interText);
        EXPECT_EQ(Text(panel->forceCdText), c.forceText);
        EXPECT_EQ(Text(panel->afkCdText), c.afkText);
        panel->OnClickDebugPanel();
        EXPECT_FALSE(panel->debugPanel->activeSelf());
    }
}

TEST_F(DebugPanelTest, TheProviderLabelNamesTheNetworkManagerInTheScene) {
    ASSERT_TRUE(panel);
    panel->OnClickDebugPanel();
    EXPECT_EQ(Text(panel->AdsProvider), "-") << "neither manager: the label is left as it was";
    // Closes the panel; the next click opens it again and looks for the managers anew.
    panel->OnClickDebugPanel();
    eng::GameObject::Create("ToponAdsManager");
    panel->OnClickDebugPanel();
    EXPECT_EQ(Text(panel->AdsProvider), "Topon");
    panel->OnClickDebugPanel();
    eng::GameObject* holder = eng::GameObject::Create("Holder");
    // Inactive and nested under another object, so the search has to reach beyond active root
    // objects.
    eng::GameObject::Create("MAXAdsManager", holder->transform())->SetActive(false);
    panel->OnClickDebugPanel();
    EXPECT_EQ(Text(panel->AdsProvider), "MAX") << "both present: the second test wins";
}

TEST_F(DebugPanelTest, TheTimersFollowTheAdsManagersReports) {
    ASSERT_TRUE(panel);
    StepSeconds(2);
    EXPECT_EQ(Text(panel->interTimeText), "2.0");
    AdsDebugView::Current().setInterTime();
    EXPECT_TRUE(LoggedText("InterTime"));
    // Six frames at 60 per second are 0.1 s, which shows that the report restarted the timer from
    // the 2.0 seen before.
    Step(6);
    EXPECT_EQ(Text(panel->interTimeText), "0.1");
    AdsDebugView::Current().UpdateForceTimeInterval(12.34f);
    // No frame is stepped in between: the report writes this label itself, cut to one decimal.
    EXPECT_EQ(Text(panel->forceTimeText), "12.3");
    panel->ResetForceTime();
    EXPECT_EQ(Text(panel->forceTimeText), "0.0");
}

TEST_F(DebugPanelTest, ATestRewardFlashesTheRewardLabelYellowForTwoSeconds) {
    ASSERT_TRUE(panel);
    StartManager();
    ASSERT_TRUE(manager->RewardedAdsIsReady());
    panel->ShowReward();
    EXPECT_EQ(BaseAdsManager::rewardType, BaseAdsManager::RewardType::Test);
    // The simulated ad has to run its full length before the reward is delivered, and the label
    // turns yellow only on delivery.
    StepSeconds(sdk().options.adDuration);
    DeliverRewards();
    EXPECT_EQ(panel->reward->color, DebugManager::REWARD_COLOR);
    // The two checks bracket the two seconds: still yellow at 1.9 s, white again at 2.1 s.
    StepSeconds(1.9);
    EXPECT_EQ(panel->reward->color, DebugManager::REWARD_COLOR);
    StepSeconds(0.2);
    EXPECT_EQ(panel->reward->color, eng::Color::white());
}

TEST_F(DebugPanelTest, OnePanelPerRunThatOutlivesSceneLoads) {
    ASSERT_TRUE(panel);
    EXPECT_EQ(&AdsDebugView::Current(), panel);
    engine.RegisterScene("First", {});
    engine.RegisterScene("Second", {});
    engine.LoadFirstScene(0);
    DebugBuilder::Build();  // a second boot's copy
    // Gives the second copy time to start, so the check shows that the first panel kept its place.
    Step(2);
    EXPECT_EQ(DebugManager::instance.get(), panel);
    eng::SceneManager::LoadScene("Second");
    Step(2);
    ASSERT_EQ(DebugManager::instance.get(), panel);
    EXPECT_TRUE(panel->button->activeInHierarchy()) << "the opening button shows where the panel is built";
    EXPECT_EQ(&AdsDebugView::Current(), panel);
    eng::Destroy(panel->gameObject);
    Step(1);
    // Current() must still return a usable view after the removal, only a different one.
    EXPECT_NE(&AdsDebugView::Current(), panel) << "the ads manager no longer reports to a removed panel";
}

}  // namespace
