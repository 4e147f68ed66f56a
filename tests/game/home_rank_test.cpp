// The home's leaderboard page: the climb when the player enters it, the daily drop of each home
// load, and the player's own row in the top three.
#include <memory>

#include "engine/core/random.h"
#include "engine/platform/date_time.h"
#include "engine/platform/prefs.h"
#include "features/rank/rank_panel.h"
#include "features/rank/rank_panel_builder.h"
#include "features/rank/rank_pop_up.h"
#include "home/main.h"
#include "home/main_ui.h"
#include "level_flow_fixture.h"
#include "ui/ui_kit.h"

namespace {

using eng::DateTime;
using eng::DateTimeKind;

constexpr const char* kPlayer = "Me1";  // random names have no digits

class HomeRankTest : public flowtest::LevelFlowTest {
protected:
    HomeRankTest() {
        eng::Random::InitState(5);
        DateTime::SetNowProvider([clock = clock] { return *clock; });
        canvas = UiKit::Canvas("Canvas", nullptr, 0);
        // The registry only: its start would load the profile from the file and maybe start a level.
        eng::GameObject* holder = eng::GameObject::Create("Main");
        holder->SetActive(false);
        home = holder->AddComponent<Main>();
        Global::Object::main = home.get();
        strip = eng::GameObject::Create("MainUI")->AddComponent<MainUI>();
        user().userName = kPlayer;
        user().curLevel = 8;
    }
    ~HomeRankTest() override { DateTime::SetNowProvider(nullptr); }

    // One home load: the old page goes, a new one is built, shown and started.
    RankPopUp* LoadHome() {
        if (page) eng::Destroy(page->gameObject);
        page = UiKit::Stretch("RankPage", canvas.get());
        RankPanelBuilder::Build(page.get(), *home);
        home->rankPanel->Show();
        Step(1);
        return home->rankPanel->rankPopUp.get();
    }
    // The day's drop already happened, so a load keeps the place as it is.
    void DroppedToday() { eng::Prefs::SetString("loginTime", DateTime::Today().ToShortDateString()); }
    // What a won level does to the place.
    void Win() {
        user().rank = user().showRank;
        user().UpRankNum();
        user().WriteData();
    }
    void EnterPage() { strip->Move(MainUI::RANK_PAGE); }
    void SetClock(int day, int hour, int minute) {
        *clock = DateTime(2024, 3, day, hour, minute, 0, 0, DateTimeKind::Local);
    }

    std::shared_ptr<DateTime> clock =
        std::make_shared<DateTime>(2024, 3, 5, 10, 30, 0, 0, DateTimeKind::Local);
    eng::Ref<eng::RectTransform> canvas;
    eng::Ref<eng::RectTransform> page;
    eng::Ref<Main> home;
    eng::Ref<MainUI> strip;
};

TEST_F(HomeRankTest, EnteringThePageAfterWinsClimbsOnceAndSavesThePlace) {
    DroppedToday();
    user().rank = user().showRank = 60;
    Win();
    Win();
    const int from = user().rank, to = user().showRank;
    ASSERT_GT(from, to);
    RankPopUp* list = LoadHome();
    EXPECT_EQ(home->rankPanel->maxIndex, 3);
    EnterPage();
    EXPECT_EQ(UserData::LoadData().rank, to) << "rank := showRank, written";
    EnterPage();  // back on the page in the same load: no second climb
    EXPECT_EQ(list->oldRankPosition, from);
    StepSeconds(list->startScrollerDua + 0.05);
    EXPECT_TRUE(list->playerItemContainer->activeSelf());
    StepSeconds(2 * list->containerAmpDua + list->scrollerDua + 0.2);
    EXPECT_FALSE(list->playerItemContainer->activeSelf());
    EXPECT_EQ(list->RowOf(to)->name->text, kPlayer);
    EXPECT_EQ(list->playerItem->rankCount->text, std::to_string(to));
}

TEST_F(HomeRankTest, TheDailyDropComesWithTheFirstHomeLoadOfEachDay) {
    user().rank = user().showRank = 5;
    const struct {
        int day, hour, minute;
        bool drops;
    } loads[] = {{5, 10, 30, true}, {5, 23, 59, false}, {6, 0, 1, true}, {6, 18, 0, false}};
    for (const auto& load : loads) {
        SCOPED_TRACE(load.day * 10000 + load.hour * 100 + load.minute);
        SetClock(load.day, load.hour, load.minute);
        const int before = user().rank;
        LoadHome();
        EXPECT_EQ(user().rank > before, load.drops);
        EXPECT_EQ(user().showRank, user().rank);
        EXPECT_EQ(UserData::LoadData().rank, user().rank);
    }
}

TEST_F(HomeRankTest, ADropWaitsForTheProfileOfItsLoad) {
    std::shared_ptr<UserData> profile = Global::Config::userdata;
    profile->rank = profile->showRank = 20;
    Global::Config::userdata.reset();
    LoadHome();
    EXPECT_EQ(eng::Prefs::GetString("loginTime"), "") << "the day is not spent without a profile";
    Global::Config::userdata = profile;
    Step(1);
    EXPECT_GT(profile->rank, 20);
}

TEST_F(HomeRankTest, APlayerInTheTopThreeIsShownInThatRow) {
    const struct { int from, to; } cases[] = {{5, 2}, {2, 2}, {9, 1}, {3, 3}};
    DroppedToday();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        user().rank = c.from;
        user().showRank = c.to;
        RankPopUp* list = LoadHome();
        EnterPage();
        StepSeconds(list->startScrollerDua + 0.05);
        for (int place = 1; place <= 3; ++place) {
            RankItem* row = list->topThree[static_cast<size_t>(place - 1)].get();
            EXPECT_EQ(row->name->text == kPlayer, place == c.to) << place;
            EXPECT_EQ(row->rank, place);
        }
        EXPECT_EQ(list->topThree[static_cast<size_t>(c.to - 1)]->back->sprite,
                  list->playerItem->backImages[0]);
        for (auto& row : list->allLeaders) EXPECT_NE(row->name->text, kPlayer) << row->rank;
        EXPECT_TRUE(list->scrollView->enabled());
    }
}

}  // namespace
