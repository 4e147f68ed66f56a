/*
 * Checks how lives come back with the clock and how they are gained for coins or an ad. A test
 * writes a profile to its file, opens a small home scene that loads it, moves the replaced clock
 * and steps a frame, then compares the profile in memory, the top bar and often the file again.
 * The profile must be saved before the home opens, because opening replaces the one in memory.
 * Tests that run several cases close the home after each one. The expected numbers rest on a set
 * of five lives and one refill every 30 minutes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>

#include "ads/base_ads_manager.h"
#include "engine/audio/audio_system.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/platform/date_time.h"
#include "engine/temp_dir.h"
#include "features/shop/shop.h"
#include "game_test_base.h"
#include "home/add_lives_panel.h"
#include "home/lack_lives_panel.h"
#include "home/live_refresh.h"
#include "home/lives_builder.h"
#include "home/main.h"
#include "home/static_ui.h"
#include "profile/user_data.h"
#include "runtime/global.h"
#include "runtime/music_mgr.h"
#include "sdk/haptics/haptics_plugin.h"
#include "ui/ami.h"
#include "ui/ui_kit.h"

namespace {

using eng::DateTime;
using eng::DateTimeKind;

// Rewarded ads that hold the reward until the test hands it over.
class HeldAds : public BaseAdsManager {
public:
    int requests = 0;
    // Only counts the request. The stored rewardCallback stays untouched until the test calls it,
    // which leaves room to change the lives or close the home while the ad is running.
    void PlayerRewardAds() override { ++requests; }
};

// A zone with daylight saving, for the clock's jumps; the rest of the tests keep the machine's.
class ZoneScope {
public:
    explicit ZoneScope(const char* zone) {
        // The old value is copied into a string first, because setenv may invalidate the pointer
        // that getenv returned.
        if (const char* old = std::getenv("TZ")) saved = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    // A variable that was not set before is removed again rather than left empty, and tzset makes
    // the C library take up the restored zone.
    ~ZoneScope() {
        if (saved)
            ::setenv("TZ", saved->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }
    // A copy would restore the zone a second time when it is destroyed, possibly in the middle of
    // the test.
    ZoneScope(const ZoneScope&) = delete;
    ZoneScope& operator=(const ZoneScope&) = delete;

private:
    std::optional<std::string> saved;
};

// The parts of the home scene lives touch, built as the home scene builds them: the root with
// the shop and the refill before Main (so Main's start loads the profile after the refill's),
// the top bar's counters and the two panels. The profile comes from its file.
class HomeLivesTest : public gametest::GameTest {
protected:
    static inline const DateTime kNow{2024, 3, 5, 10, 30, 0, 0, DateTimeKind::Local};

    HomeLivesTest() {
        eng::Application::SetPersistentDataPath(dir.path());
        // The clock reads the member on each call, so a test moves time just by assigning to now.
        // The base class removes this provider at the end, so it does not outlive the fixture.
        DateTime::SetNowProvider([this] { return now; });
        // The profile of the scene before, which the home's start replaces from the file.
        Global::Config::userdata = std::make_shared<UserData>();
    }

    // Writes only the file. The profile in memory changes when the home is opened next.
    void SaveProfile(int live, DateTime lastTime, int coin = 1000) {
        UserData u;
        u.curLevel = 7;  // past the first start, which would go straight into a level
        u.live = live;
        u.lastTime = lastTime;
        u.coin = coin;
        ASSERT_TRUE(u.WriteData());
    }

    void OpenHome() {
        root = eng::GameObject::Create("HomeRoot");
        root->AddComponent<MusicMgr>();
        root->AddComponent<Ami>();
        root->AddComponent<Shop>();
        refresh = root->AddComponent<LiveRefresh>();
        main = root->AddComponent<Main>();
        eng::RectTransform* canvas = UiKit::Canvas("Canvas", nullptr, 0);
        bar = canvas->gameObject->AddComponent<StaticUI>();
        bar->liveCountText = Counter(canvas, "Lives");
        bar->liveCountTime = Counter(canvas, "LiveTime");
        bar->coinCountText = Counter(canvas, "Coins");
        // The bar and the panels are connected before the first frame, so that the refill and Main
        // find them when they run on it.
        main->staticUI = bar;
        LivesBuilder::Build(canvas, *main);
        Step(1);
    }
    // The bar sits on the canvas object, so destroying that object takes the counters and both
    // panels along. The step gives the removal a frame to finish before another home is built.
    void CloseHome() {
        eng::Destroy(root);
        eng::Destroy(bar->gameObject);
        Step(1);
    }

    static eng::Text* Counter(eng::Transform* canvas, const char* name) {
        return UiKit::Label(UiKit::Box(name, canvas, {0.5f, 1}, {0, -100}, {300, 100}), "", 50);
    }

    // Looks the profile up on each call, because opening a home puts a new one in its place; a
    // reference kept from before would not follow.
    UserData& user() { return *Global::Config::userdata; }
    // Reads the file anew, so it shows what was really written and not just what is in memory.
    static UserData Saved() { return UserData::LoadData(); }
    std::string BarTime() const { return bar->liveCountTime->text; }
    LackLivesPanel* lack() const { return main->lackLivesPanel.get(); }
    AddLivesPanel* add() const { return main->addLivesPanel.get(); }
    // Counts all clicks played since the engine was made, so a test has to compare the number
    // before and after an action.
    int Clicks() {
        int n = 0;
        for (const auto& p : engine.System<eng::AudioSystem>().played()) n += p.clip == "Click";
        return n;
    }
    // The ad object is created outside the home's root, so it survives CloseHome. A test that
    // opens several homes destroys it itself.
    HeldAds* Ads() {
        auto* ads = eng::GameObject::Create("Ads")->AddComponent<HeldAds>();
        BaseAdsManager::INSTANCE = ads;
        return ads;
    }
    // Shows a panel and waits until its offers have popped in.
    template <class P>
    void Open(P* panel) {
        panel->Show();
        StepSeconds(panel->dua + 0.4);
    }

    eng::test::TempDir dir;
    DateTime now = kNow;
    eng::GameObject* root = nullptr;
    LiveRefresh* refresh = nullptr;
    Main* main = nullptr;
    StaticUI* bar = nullptr;
};

TEST_F(HomeLivesTest, RefillOnOpeningTheHome) {
    struct Case {
        const char* what;
        int live;
        DateTime lastTime;
        int liveAfter;
        const char* bar;
        bool restarted;  // the interval starts again from now, in the file too
    };
    // Whole intervals are counted: 95 minutes hold three, so 2 lives become 5, and 100 minutes
    // also hold three, so 1 becomes 4 and the 10 minutes over are lost. A start one hour ahead
    // restarts the interval, while one 30 seconds ahead is kept and shown as a full 30:00.
    const Case cases[] = {
        {"95 minutes closed", 2, kNow.AddMinutes(-95), 5, "Full", true},
        {"one interval to the full set", 4, kNow.AddMinutes(-30), 5, "Full", true},
        {"a second short of an interval", 3, kNow.AddSeconds(-(29 * 60 + 59)), 3, "00:01", false},
        {"the part of an interval left is dropped", 1, kNow.AddMinutes(-100), 4, "30:00", true},
        {"three hours from none", 0, kNow.AddHours(-3), 5, "Full", true},
        {"clock set back an hour: nothing", 3, kNow.AddHours(1), 3, "30:00", true},
        {"clock a few seconds ahead is no set-back", 3, kNow.AddSeconds(30), 3, "30:00", false},
        {"a start too long ago to count refills", 0, DateTime(), 5, "Full", true},
        {"a full set has no countdown", 5, kNow.AddHours(-5), 5, "Full", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveProfile(c.live, c.lastTime);
        OpenHome();
        EXPECT_EQ(user().live, c.liveAfter);
        EXPECT_EQ(BarTime(), c.bar);
        // The start of the interval moves only if lives were granted or the clock was put back.
        // Otherwise it must stay as it was, or opening the home would throw away the waiting time
        // already served.
        const DateTime expected = c.restarted ? kNow : c.lastTime;
        EXPECT_EQ(user().lastTime.ToString(), expected.ToString());
        EXPECT_EQ(refresh->lastTime.ToString(), expected.ToString());
        UserData saved = Saved();
        EXPECT_EQ(saved.live, c.liveAfter);
        EXPECT_EQ(saved.lastTime.ToString(), expected.ToString());
        // The next case builds the same objects again, so this home has to be gone first.
        CloseHome();
    }
}

TEST_F(HomeLivesTest, NextLifeComesAFullIntervalAfterTheGrant) {
    SaveProfile(3, kNow.AddSeconds(-(29 * 60 + 59)));
    OpenHome();
    EXPECT_EQ(BarTime(), "00:01");
    EXPECT_EQ(refresh->minutes, 0);
    EXPECT_EQ(refresh->seconds, 1);

    // The clock now stands exactly 30 minutes after the saved start, which must be enough for the
    // life.
    now = kNow.AddSeconds(1);
    Step(1);
    EXPECT_EQ(user().live, 4);
    EXPECT_EQ(bar->liveCountText->text, "4");
    EXPECT_EQ(BarTime(), "30:00");

    // Counted from the grant, 29 minutes have passed, so one minute is left and no life is due
    // yet.
    now = now.AddMinutes(29);
    Step(1);
    EXPECT_EQ(user().live, 4);
    EXPECT_EQ(BarTime(), "01:00");
}

TEST_F(HomeLivesTest, DaylightSavingChangesGainAndLoseNothing) {
    // The rule puts the zone one hour ahead of UTC, with summer time from the last Sunday in March
    // to the last Sunday in October, the two days used below.
    ZoneScope zone("CET-1CEST,M3.5.0,M10.5.0/3");
    struct Case {
        const char* what;
        int live;
        DateTime lastTime;  // local clock times, as the profile keeps them
        DateTime now;
        int liveAfter;
        const char* bar;
    };
    // Real time decides: 25 minutes give no life and leave 05:00, and 140 minutes give four lives,
    // with the 20 over dropped. The local clock would have given two intervals in both cases.
    const Case cases[] = {
        // 85 minutes on the local clock, 25 on the real one.
        {"clocks forward", 4, DateTime(2024, 3, 31, 1, 40, 0),
         DateTime(2024, 3, 31, 3, 5, 0, 0, DateTimeKind::Local), 4, "05:00"},
        // 80 minutes on the local clock, 140 on the real one.
        {"clocks back", 0, DateTime(2024, 10, 27, 1, 50, 0),
         DateTime(2024, 10, 27, 3, 10, 0, 0, DateTimeKind::Local), 4, "30:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The clock is set before the home opens, because the refill on opening already reads it.
        now = c.now;
        SaveProfile(c.live, c.lastTime);
        OpenHome();
        EXPECT_EQ(user().live, c.liveAfter);
        EXPECT_EQ(BarTime(), c.bar);
        CloseHome();
    }
}

TEST_F(HomeLivesTest, LackPanelCountsDownWithoutLeadingZeros) {
    SaveProfile(0, kNow.AddSeconds(-(20 * 60 + 55)));
    OpenHome();
    lack()->Show();
    Step(1);
    // With 20:55 gone from 30:00, 9:05 is left. The panel prints plain numbers and the bar pads
    // both to two digits.
    EXPECT_EQ(lack()->time->text, "9:5");
    EXPECT_EQ(BarTime(), "09:05");

    now = now.AddSeconds(5);
    Step(1);
    EXPECT_EQ(lack()->time->text, "9:0");
}

TEST_F(HomeLivesTest, PanelsShowTheirOffersAndCloseOnTheCloseButtonOrTheBackKey) {
    SaveProfile(3, kNow);
    OpenHome();
    for (bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "close button");
        add()->Show();
        // The offers stay hidden until the panel's opening time dua has passed, so they are
        // checked once before and once after that wait.
        EXPECT_FALSE(add()->buyBtn->gameObject->activeSelf());
        EXPECT_FALSE(add()->adsBtn->gameObject->activeSelf());
        EXPECT_EQ(add()->CountText->text, "You have 3 Lives left!");
        EXPECT_EQ(add()->priceText->text, "300");
        StepSeconds(add()->dua);
        EXPECT_TRUE(add()->buyBtn->gameObject->activeSelf());
        EXPECT_TRUE(add()->adsBtn->gameObject->activeSelf());

        // Both counters keep running over the two passes, so only the difference tells that one
        // closing gave exactly one tap and one click.
        const int taps = hapticsdk::HapticsPlugin::tapCount(), clicks = Clicks();
        if (backKey) {
            engine.input.Push({eng::InputEvent::Type::KeyDown, {}, eng::KeyCode::Escape});
            Step(1);
            // The key is released again after its own frame, so that it does not remain held for
            // what follows.
            engine.input.Push({eng::InputEvent::Type::KeyUp, {}, eng::KeyCode::Escape});
        } else {
            add()->closeBtn->onClick.Invoke();
        }
        Step(1);
        EXPECT_FALSE(add()->isShown());
        EXPECT_EQ(hapticsdk::HapticsPlugin::tapCount(), taps + 1);
        EXPECT_EQ(Clicks(), clicks + 1);
        EXPECT_EQ(user().live, 3);
    }
}

TEST_F(HomeLivesTest, AddLivesPanelFollowsTheRefillAndClosesAtAFullSet) {
    SaveProfile(3, kNow.AddMinutes(-20));
    OpenHome();
    Open(add());
    // Twenty minutes had already passed, so ten more complete the interval. The next one starts
    // from this moment, which is why the last life takes another 30 minutes.
    now = now.AddMinutes(10);
    Step(1);
    EXPECT_EQ(user().live, 4);
    EXPECT_TRUE(add()->isShown());
    EXPECT_EQ(add()->CountText->text, "You have 4 Lives left!");

    now = now.AddMinutes(30);
    Step(1);
    EXPECT_EQ(user().live, 5);
    EXPECT_FALSE(add()->isShown());
    EXPECT_EQ(BarTime(), "Full");
}

TEST_F(HomeLivesTest, BuyingFiveLivesForCoins) {
    struct Case {
        const char* what;
        int live;
        int coin;
        int liveAfter;
        int coinAfter;
    };
    // The price is 300 whatever the number of lives gained: at 4 lives it buys only one. A full
    // set or 299 coins leaves both values unchanged.
    const Case cases[] = {
        {"300 coins at 2 lives", 2, 300, 5, 0},
        {"the set is capped at five", 4, 1000, 5, 700},
        {"refused at a full set", 5, 1000, 5, 1000},
        {"299 coins buy nothing", 2, 299, 2, 299},
    };
    for (bool lackPanel : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (lackPanel ? " (lack panel)" : " (add panel)"));
            SaveProfile(c.live, kNow, c.coin);
            OpenHome();
            // The two panel types have no common pointer type of their own, so one side is cast to
            // Panel for the choice to compile.
            Panel* panel = lackPanel ? static_cast<Panel*>(lack()) : add();
            eng::Button* buy = lackPanel ? lack()->buyBtn.get() : add()->buyBtn.get();
            // Open reads dua from the concrete panel type, so it is called with each type
            // separately instead of through the Panel pointer.
            if (lackPanel)
                Open(lack());
            else
                Open(add());
            buy->onClick.Invoke();
            Step(1);
            EXPECT_FALSE(panel->isShown());  // it closes whatever was bought
            EXPECT_EQ(user().live, c.liveAfter);
            EXPECT_EQ(user().coin, c.coinAfter);
            EXPECT_EQ(Saved().coin, c.coinAfter);
            EXPECT_EQ(bar->coinCountText->text, std::to_string(c.coinAfter));
            EXPECT_EQ(bar->liveCountText->text, std::to_string(c.liveAfter));
            CloseHome();
        }
    }
}

TEST_F(HomeLivesTest, AdLifeIsCappedAtFive) {
    struct Case {
        const char* what;
        int live;
        int liveAfter;
    };
    for (Case c :
         {Case{"one more", 3, 4}, {"to the full set", 4, 5}, {"a refill filled the set meanwhile", 5, 5}}) {
        SCOPED_TRACE(c.what);
        // The saved value is at most 4, because the add panel closes itself at a full set and its
        // ad button could not be used then. The case with 5 gets its last life only after the ad
        // was requested.
        SaveProfile(std::min(c.live, 4), kNow);
        OpenHome();
        HeldAds* ads = Ads();
        Open(add());
        add()->adsBtn->onClick.Invoke();
        EXPECT_FALSE(add()->isShown());  // closed at once, before the ad ends
        EXPECT_EQ(ads->requests, 1);
        EXPECT_EQ(BaseAdsManager::rewardType, BaseAdsManager::RewardType::GetLive);
        user().live = c.live;  // a refill may come while the ad plays
        // Ends the ad. The limit is applied now, against the current lives: 3 becomes 4, but 5
        // stays 5.
        ads->rewardCallback();
        EXPECT_EQ(user().live, c.liveAfter);
        EXPECT_EQ(Saved().live, c.liveAfter);
        EXPECT_EQ(bar->liveCountText->text, std::to_string(c.liveAfter));
        eng::Destroy(ads->gameObject);
        CloseHome();
    }
}

TEST_F(HomeLivesTest, AdLifeComesEvenAfterTheHomeIsGone) {
    SaveProfile(0, kNow);
    OpenHome();
    HeldAds* ads = Ads();
    Open(lack());
    lack()->adsBtn->onClick.Invoke();
    // The ad was requested from a panel that is destroyed here, so the reward must not depend on
    // the panel or on Main.
    CloseHome();
    ASSERT_FALSE(Global::Object::main);

    ads->rewardCallback();
    // The life goes to the profile, which outlives the scene, and is written to the file as well.
    EXPECT_EQ(user().live, 1);
    EXPECT_EQ(Saved().live, 1);
}

TEST_F(HomeLivesTest, PanelTextsFitTheirBoxes) {
    // One second into the interval the refill itself works out 29:59, so the frame stepped below
    // does not replace the long text with a shorter one.
    SaveProfile(4, kNow.AddSeconds(-1));
    OpenHome();
    Open(add());
    lack()->Show();
    lack()->UpdateTime(29, 59);
    Step(1);
    for (Panel* panel : {static_cast<Panel*>(add()), static_cast<Panel*>(lack())}) {
        // The argument includes inactive objects, so texts that are hidden at the moment are
        // measured too.
        auto labels = panel->gameObject->GetComponentsInChildren<eng::Text>(true);
        // Without this check an empty list would skip the loop and let the test pass with nothing
        // measured.
        ASSERT_FALSE(labels.empty());
        for (eng::Text* t : labels) {
            SCOPED_TRACE(t->gameObject->name + ": " + t->text);
            eng::Vector2 box = t->rectTransform()->size();
            eng::Vector2 need = eng::Text::Measure(t->text, static_cast<float>(t->fontSize), t->bold);
            EXPECT_LE(need.x, box.x);
            EXPECT_LE(need.y, box.y);
        }
    }
}

}  // namespace
