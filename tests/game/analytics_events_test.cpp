/*
 * Sends analytics events through the game-facing calls and reads back the JSON lines they leave in
 * the local events file. Design, resource and progression events are compared field by field with
 * what the game passed in, and the log is checked beside them. Other tests follow start-up:
 * session, network condition, keys, and remote values that arrive one frame after Initialize. The
 * last test runs the same path through the ad sink that the ads manager uses.
 */
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>

#include "ads/ad_analytics.h"
#include "analytics/economy_ga.h"
#include "analytics/level_progress_ga.h"
#include "analytics/pelk_ga.h"
#include "analytics/sdk_ad_analytics.h"
#include "analytics_fixture.h"
#include "sdk/analytics/analytics_sdk.h"

namespace {

using analytics_test::Json;
using analyticssdk::AnalyticsSdk;
using Pelk::Currency;
using Pelk::GameItem;
using Pelk::PelkGA;
using Pelk::Reason;

// Reads the file again on each call, so a test sees events written since its last look.
class AnalyticsEventsTest : public analytics_test::AnalyticsTest {
protected:
    std::vector<Json> Events() const { return Lines(AnalyticsSdk::kEventsFile); }
    // Keeps design events only, in file order, so a session_start or resource line does not
    // disturb the expected lists.
    std::vector<std::string> DesignIds() const {
        std::vector<std::string> ids;
        for (auto& e : Events())
            if (e["event"] == "design") ids.push_back(e["eventId"]);
        return ids;
    }
};

TEST_F(AnalyticsEventsTest, DesignIdentifiersJoinEveryPartWithColons) {
    PelkGA::IndependentEventRecord("a", "b", "c");
    // An empty part keeps its colon, giving "a::c", so later parts stay in their positions. An
    // empty first part gives ":b" in the same way.
    PelkGA::IndependentEventRecord("a", "", "c");
    PelkGA::IndependentEventRecord("", "b");
    PelkGA::IndependentEventRecord("a", "b", "c", "d", "e");
    PelkGA::IndependentEventRecord("solo");
    // The trailing float is sent as the event's value and does not become a fifth part of the
    // identifier.
    PelkGA::IndependentEventRecord("a", "b", "c", "d", 0.1f);
    EXPECT_EQ(DesignIds(), (std::vector<std::string>{"a:b:c", "a::c", ":b", "a:b:c:d:e", "solo", "a:b:c:d"}));
    auto events = Events();
    EXPECT_FALSE(events[0].contains("value"));
    // Widened to double, 0.1f would be about 0.10000000149 and this exact comparison would fail.
    // It holds because the number is written as 0.1.
    EXPECT_EQ(events.back()["value"], 0.1);  // shortest spelling of the float
    EXPECT_EQ(events.back()["time"], "2025-03-07T12:00:05Z");
}

TEST_F(AnalyticsEventsTest, CurrencyAndItemFlowsSendNamesAndLogTheChange) {
    // One call with the fields it should write. The item type may be given as plain text or as a
    // Reason, whose name is then sent, and an empty item id is expected as an empty string.
    struct Case {
        std::function<void()> call;
        const char* flow;
        const char* currency;
        int amount;
        const char* itemType;
        const char* itemId;
        const char* logged;
    };
    const std::vector<Case> cases{
        {[] { PelkGA::CurrencyIncrease(Currency::Coin, 50, "shop", "x"); }, "Source", "Coin", 50, "shop", "x", "Coin+50"},
        {[] { PelkGA::CurrencyDecrease(Currency::Coin, 30, Reason::BuyItem, "bomb"); }, "Sink", "Coin", 30, "BuyItem",
         "bomb", "Coin-30"},
        {[] { PelkGA::CurrencyIncrease(Currency::Flower, 5, Reason::TreasureReward, "room2"); }, "Source", "Flower", 5,
         "TreasureReward", "room2", "Flower+5"},
        {[] { PelkGA::CurrencyDecrease(Currency::Heart, 1, Reason::Upgrade, ""); }, "Sink", "Heart", 1, "Upgrade", "",
         "Heart-1"},
        {[] { PelkGA::ItemIncrease(GameItem::Item011, 2, Reason::LevelPassReward, "10"); }, "Source", "Item011", 2,
         "LevelPassReward", "10", "Item011+2"},
        {[] { PelkGA::ItemDecrease(GameItem::Item001, 1, "board", "12"); }, "Sink", "Item001", 1, "board", "12",
         "Item001-1"},
        // A value outside the named set goes out as its number rather than as garbage.
        {[] { PelkGA::CurrencyIncrease(Currency::Star, 3, static_cast<Reason>(50), "y"); }, "Source", "Star", 3, "50",
         "y", "Star+3"},
    };
    for (auto& c : cases) c.call();
    auto events = Events();
    // Has to stop the test on a mismatch, because the loop pairs events and cases by index.
    ASSERT_EQ(events.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].logged);
        EXPECT_EQ(events[i]["event"], "resource");
        EXPECT_EQ(events[i]["flowType"], cases[i].flow);
        EXPECT_EQ(events[i]["currency"], cases[i].currency);
        EXPECT_EQ(events[i]["amount"], cases[i].amount);
        EXPECT_EQ(events[i]["itemType"], cases[i].itemType);
        EXPECT_EQ(events[i]["itemId"], cases[i].itemId);
        EXPECT_TRUE(LoggedText(cases[i].logged));
    }
}

TEST_F(AnalyticsEventsTest, ProgressScoresWholeSecondsSinceTheLastProgressionEvent) {
    PelkGA::ProgressStart(3);
    // The fraction is dropped, not rounded: 42.7 seconds score 42 and the later 5.5 score 5, where
    // rounding would give 43 and 6.
    StepSeconds(42.7);
    PelkGA::ProgressComplete(3);
    StepSeconds(5.5);
    PelkGA::ProgressFail(12);  // no new start: measured from the completion
    auto events = Events();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]["status"], "Start");
    EXPECT_EQ(events[0]["progression01"], "Level3");
    EXPECT_FALSE(events[0].contains("score"));
    EXPECT_EQ(events[1]["status"], "Complete");
    EXPECT_EQ(events[1]["progression01"], "Level3");
    EXPECT_EQ(events[1]["progression02"], "Time");
    EXPECT_EQ(events[1]["score"], 42);
    EXPECT_EQ(events[2]["status"], "Fail");
    EXPECT_EQ(events[2]["progression01"], "Level12");
    // The failure is for level 12 although level 3 was the one started, so the elapsed time is not
    // tied to a level number.
    EXPECT_EQ(events[2]["score"], 5);
    EXPECT_TRUE(LoggedText("Level3 Start"));
    EXPECT_TRUE(LoggedText("Level3 Complete"));
    EXPECT_TRUE(LoggedText("Level12 Fail"));
}

TEST_F(AnalyticsEventsTest, PlaytimeIsSavedAndAStaleOneFromAnEarlierRunGivesANegativeScore) {
    StepSeconds(2);
    PelkGA::ProgressStart(1);
    eng::Prefs::Reset();  // reread from the file, as after a restart
    EXPECT_NEAR(eng::Prefs::GetFloat(PelkGA::kPlaytimeKey), 2.0f, 0.02f);
    // The stored time is larger than this run's clock of about 2 seconds, so the score is 2 minus
    // 100, or -98. The result is sent as it is, without being clamped to zero.
    eng::Prefs::SetFloat(PelkGA::kPlaytimeKey, 100.f);  // a start late in the previous run
    PelkGA::ProgressComplete(1);
    EXPECT_EQ(Events().back()["score"], -98);
}

TEST_F(AnalyticsEventsTest, InitStartsOneSessionAndReportsTheTime) {
    PelkGA::OnInit();
    auto events = Events();
    // One session start, one design event for the network condition and one for the time. A second
    // OnInit adds only the last two, which makes five.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]["event"], "session_start");
    EXPECT_EQ(events[0]["session"], 1);
    EXPECT_EQ(events[2]["eventId"], "TimeStamp");
    // The stamp travels as a 32-bit float.
    EXPECT_EQ(static_cast<float>(events[2]["value"].get<double>()), static_cast<float>(kNow));
    // The log keeps the exact second. Floats of this size are 128 apart, so the value sent is
    // 1741348864, and the check above compares both sides as floats for that reason.
    EXPECT_TRUE(LoggedText("当前时间戳: 1741348805"));
    PelkGA::OnInit();  // the ads manager initialises again: no second session
    EXPECT_EQ(Events().size(), 5u);
    EXPECT_EQ(Events()[3]["event"], "design");
}

TEST_F(AnalyticsEventsTest, InitReportsTheNetworkCondition) {
    struct Case {
        bool interfaceUp;
        eng::NetworkReachability reachability;
        const char* sent;
    };
    // Either source can report no connection. In the last row the reachability says local network,
    // but the interface check is false and wins.
    const std::vector<Case> cases{
        {true, eng::NetworkReachability::NotReachable, "NoInternet"},
        {true, eng::NetworkReachability::ReachableViaCarrierDataNetwork, "CellularData"},
        {true, eng::NetworkReachability::ReachableViaLocalAreaNetwork, "Wi-Fi"},
        {false, eng::NetworkReachability::ReachableViaLocalAreaNetwork, "NoInternet"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.sent);
        // Removes the previous case's lines, and the log is cleared with them, so each case sees
        // only its own two design events.
        std::remove((dir / AnalyticsSdk::kEventsFile).c_str());
        log.clear();
        analyticssdk::NetworkProbe::SetInterfaceCheck([&] { return c.interfaceUp; });
        eng::Application::SetInternetReachability(c.reachability);
        PelkGA::OnInit();
        EXPECT_EQ(DesignIds(), (std::vector<std::string>{c.sent, "TimeStamp"}));
        EXPECT_TRUE(LoggedText(c.sent));
    }
}

TEST_F(AnalyticsEventsTest, LevelEventsUseCurLevelAndCompleteGoesBeforeTheAdvance) {
    int curLevel = 7;
    // The level is passed by the caller, so Complete has to run before the increment or the win
    // would be recorded for level 8.
    LevelProgressGA::Complete(curLevel);  // win panel's next-level button
    ++curLevel;
    LevelProgressGA::Start(curLevel);
    LevelProgressGA::Fail(curLevel);
    auto events = Events();
    ASSERT_EQ(events.size(), 3u);
    // These names carry an underscore, Level_7, unlike the Level3 form that PelkGA's progress
    // calls write. They also send neither a second progression part nor a score.
    const char* expected[][2] = {{"Complete", "Level_7"}, {"Start", "Level_8"}, {"Fail", "Level_8"}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(events[i]["status"], expected[i][0]);
        EXPECT_EQ(events[i]["progression01"], expected[i][1]);
        EXPECT_FALSE(events[i].contains("progression02"));
        EXPECT_FALSE(events[i].contains("score"));
    }
}

TEST_F(AnalyticsEventsTest, EconomyNamesMapBoostersInPropOrder) {
    // Booster indexes start at 0 and item names at 1, so index 2 is Item003.
    EXPECT_EQ(EconomyGA::Booster(0), GameItem::Item001);
    EXPECT_EQ(EconomyGA::Booster(2), GameItem::Item003);
    PelkGA::ItemDecrease(EconomyGA::Booster(1), 1, Reason::Use, "5");
    EXPECT_EQ(Events().back()["currency"], "Item002");
}

TEST_F(AnalyticsEventsTest, RemoteConfigArrivesAtTheNextFrameAndNotifiesOnce) {
    WriteFile("remote_config.json", R"({"INTER_ADS": 45, "INTER_START": "3", "FRESHMAN_INIER": 30.5})");
    auto& sdk = AnalyticsSdk::Get();
    int updates = 0;
    sdk.AddRemoteConfigsUpdatedListener([&] { ++updates; });
    sdk.Initialize();
    // The second call must not load or notify twice, which the single update counted below
    // confirms.
    sdk.Initialize();
    EXPECT_FALSE(sdk.IsRemoteConfigsReady());
    // Until the next frame the caller's own default comes back, even though the file already holds
    // a value.
    EXPECT_EQ(sdk.GetRemoteConfigsValueAsString("INTER_ADS", "60"), "60");
    Step(3);
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(sdk.IsRemoteConfigsReady());
    // Values come back as text whatever their JSON type: the number 45 gives "45", and the string
    // "3" comes without quotes. A key the file lacks gives the caller's default.
    EXPECT_EQ(sdk.GetRemoteConfigsValueAsString("INTER_ADS", "60"), "45");
    EXPECT_EQ(sdk.GetRemoteConfigsValueAsString("INTER_START", "0"), "3");
    EXPECT_EQ(sdk.GetRemoteConfigsValueAsString("FRESHMAN_INIER", "0"), "30.5");
    EXPECT_EQ(sdk.GetRemoteConfigsValueAsString("BANNER_ADS", "20"), "20");
}

TEST_F(AnalyticsEventsTest, UnreadableRemoteConfigKeepsDefaultsWithoutANotification) {
    // The JSON breaks off before the value, so parsing fails. The error is logged, listeners are
    // not called and the default still answers.
    WriteFile("remote_config.json", "{\"INTER_ADS\": ");
    int updates = 0;
    AnalyticsSdk::Get().AddRemoteConfigsUpdatedListener([&] { ++updates; });
    AnalyticsSdk::Get().Initialize();
    Step(2);
    EXPECT_EQ(updates, 0);
    EXPECT_TRUE(Logged("analytics.remote_config"));
    EXPECT_EQ(AnalyticsSdk::Get().GetRemoteConfigsValueAsString("INTER_ADS", "60"), "60");
}

TEST_F(AnalyticsEventsTest, KeysComeFromSettingsAndNeverReachTheLogOrTheFile) {
    // Written before OnInit, which is when the keys are expected to be picked up.
    WriteFile(AnalyticsSdk::kSettingsFile, R"({"gameKey": "gk-4f1c9a", "secretKey": "sk-77e0b2d1"})");
    PelkGA::OnInit();
    EXPECT_TRUE(AnalyticsSdk::Get().HasKeys());
    EXPECT_FALSE(Logged("analytics.keys_missing"));
    std::string text = FileText(AnalyticsSdk::kEventsFile);
    // Searches the whole events file and the log for both keys, so a key leaking through any field
    // or message would be found.
    for (const char* secret : {"gk-4f1c9a", "sk-77e0b2d1"}) {
        EXPECT_EQ(text.find(secret), std::string::npos);
        EXPECT_FALSE(LogMentions(secret));
    }
}

TEST_F(AnalyticsEventsTest, MissingKeysAreReportedAndEventsStayLocal) {
    PelkGA::OnInit();
    EXPECT_FALSE(AnalyticsSdk::Get().HasKeys());
    EXPECT_TRUE(Logged("analytics.keys_missing"));
    // The same three start-up events as in the session test, so missing keys do not stop local
    // recording.
    EXPECT_EQ(Events().size(), 3u);
}

TEST_F(AnalyticsEventsTest, AFailedAppendLogsAndKeepsEarlierLines) {
    PelkGA::IndependentEventRecord("before");
    eng::Application::SetPersistentDataPath(dir / "blocked");
    // The slash inside "blocked/" is needed: / binds tighter than +, and + joins the text without
    // adding a separator. A folder with the events file's name then makes opening it for append
    // fail.
    std::filesystem::create_directories(dir / "blocked/" + AnalyticsSdk::kEventsFile);  // a folder in the file's place
    PelkGA::CurrencyIncrease(Currency::Coin, 1, "x", "y");
    EXPECT_TRUE(Logged("analytics.write"));
    EXPECT_TRUE(LoggedText("Coin+1"));  // the game went on
    // Back in the original folder, the earlier line is still there and the next event is added
    // after it.
    eng::Application::SetPersistentDataPath(dir.path());
    PelkGA::IndependentEventRecord("after");
    EXPECT_EQ(DesignIds(), (std::vector<std::string>{"before", "after"}));
}

TEST_F(AnalyticsEventsTest, AdSinkForwardsAdEventsImpressionsAndRemoteValues) {
    WriteFile("remote_config.json", R"({"INTER_SECOND": 90})");
    // Comes before Current() so that the reference taken below is the installed sink.
    SdkAdAnalytics::Install();
    AdAnalytics& sink = AdAnalytics::Current();
    int updates = 0;
    sink.Initialize();
    // Added after Initialize and still notified, because the remote values arrive only with the
    // following frame.
    sink.AddRemoteConfigsUpdatedListener([&] { ++updates; });
    Step(1);
    sink.NewAdEvent(AdAnalytics::AdAction::Show, AdAnalytics::AdType::RewardedVideo, "net-a", "AddMove");
    sink.NewAdEvent(AdAnalytics::AdAction::FailedShow, AdAnalytics::AdType::Interstitial, "net-a", "inter");
    sink.AdImpression("REWARDED", "unit-1", 0.004, "net-a");
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(sink.GetRemoteConfigsValueAsString("INTER_SECOND", "60"), "90");
    auto events = Events();
    // Detaches the sink before the assert, which could leave the test early and hand the sink on
    // to later tests. The events have already been read.
    AdAnalytics::Use(nullptr);
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0]["event"], "session_start");
    // Drops the session line so that the indexes below match the order of the three calls.
    events.erase(events.begin());
    EXPECT_EQ(events[0]["action"], "Show");
    EXPECT_EQ(events[0]["adType"], "RewardedVideo");
    EXPECT_EQ(events[0]["adSdkName"], "net-a");
    EXPECT_EQ(events[0]["adPlacement"], "AddMove");
    EXPECT_EQ(events[1]["action"], "FailedShow");
    EXPECT_EQ(events[1]["adType"], "Interstitial");
    EXPECT_EQ(events[2]["event"], "impression");
    EXPECT_EQ(events[2]["adUnitId"], "unit-1");
    EXPECT_EQ(events[2]["revenue"], 0.004);
}

}  // namespace
