// The leaderboard list: names, the climb and its length, the daily drop and the countdown.
#include <memory>

#include "engine/core/random.h"
#include "engine/platform/prefs.h"
#include "features/rank/rank_pop_up.h"
#include "features/rank/rank_pop_up_builder.h"
#include "panels_fixture.h"

namespace {

using panelstest::PanelsTest;

TEST(RankItem, RandomNamesUseOnlyTheDrawableLetters) {
    eng::Random::InitState(7);
    for (int i = 0; i < 2000; ++i) {
        std::string n = RankItem::RandomName();
        ASSERT_GE(n.size(), 1u);
        ASSERT_LE(n.size(), 9u);
        for (char ch : n) {
            ASSERT_FALSE(ch >= 'A' && ch <= 'I') << n;
            ASSERT_NE(ch, 'z') << n;
        }
    }
}

TEST(RankPopUp, ClimbLengthGrowsWithTheClimbFromOneToThreeSeconds) {
    // Five places take the minimum of one second, and no climb at all takes the same. Thirty and
    // sixty places both take three seconds, so the length stops growing by thirty.
    EXPECT_FLOAT_EQ(RankPopUp::ScrollDuration(40, 35), 1);
    EXPECT_FLOAT_EQ(RankPopUp::ScrollDuration(100, 40), 3);
    EXPECT_FLOAT_EQ(RankPopUp::ScrollDuration(70, 40), 3);
    EXPECT_FLOAT_EQ(RankPopUp::ScrollDuration(40, 40), 1);
}

class RankTest : public PanelsTest {
protected:
    // A level is started first because the list is built under bm's transform. Init is called here
    // so that rows can be inspected without stepping a frame.
    RankPopUp* Build(bool dailyDrop = false) {
        StartLevel(6, LinkLevel(0));
        RankPopUp* pop = RankPopUpBuilder::Build(bm->transform(), {0, 0}, {820, 700}, dailyDrop);
        pop->Init();
        return pop;
    }
};

TEST_F(RankTest, ListHoldsEveryPlaceFromFourOn) {
    RankPopUp* pop = Build();
    // Places 4 to 105 make 102 rows; the first three are held in topThree, which is why RowOf(3)
    // finds nothing.
    ASSERT_EQ(pop->allLeaders.size(), 102u);
    EXPECT_EQ(pop->RowOf(4)->rank, 4);
    EXPECT_EQ(pop->RowOf(105)->rankCount->text, "105");
    EXPECT_EQ(pop->RowOf(3), nullptr);
    EXPECT_EQ(pop->topThree.size(), 3u);
}

TEST_F(RankTest, AClimbCountsThePlaceAndMarksThePlayersNewRow) {
    RankPopUp* pop = Build();
    user().userName = "Me";
    pop->Show(40, 35);
    pop->Show(90, 20);  // one climb per list
    // The first climb covers 5 places and lasts 1 s. Had the second call been accepted, its 70
    // places would have made this 3 s.
    EXPECT_FLOAT_EQ(pop->scrollerDua, 1);
    StepSeconds(pop->startScrollerDua + 0.05);
    EXPECT_TRUE(pop->playerItemContainer->activeSelf());
    EXPECT_EQ(pop->RowOf(35)->name->text, "Me");
    // The steps follow the animation: the start delay, the marker growing, the scroll, then the
    // marker shrinking. The small extra times carry each check just past the end of its phase.
    StepSeconds(pop->containerAmpDua + pop->scrollerDua + 0.1);
    EXPECT_EQ(pop->playerItem->rankCount->text, "35");
    eng::Vector3 row = pop->RowOf(35)->transform()->position();
    eng::Vector3 mark = pop->playerItem->transform()->position();
    // The marker must end level with the real row, or the player would see a jump when it is
    // hidden.
    EXPECT_NEAR(row.y, mark.y, 1);
    StepSeconds(pop->containerAmpDua + 0.1);
    EXPECT_FALSE(pop->playerItemContainer->activeSelf());
    EXPECT_TRUE(pop->scrollView->enabled());
}

TEST_F(RankTest, NoClimbJustMarksThePlayer) {
    RankPopUp* pop = Build();
    user().userName = "Me";
    // Equal places skip the moving marker, but the name is still written into the row and
    // scrolling stays enabled.
    pop->Show(50, 50);
    StepSeconds(pop->startScrollerDua + 0.05);
    EXPECT_EQ(pop->RowOf(50)->name->text, "Me");
    EXPECT_FALSE(pop->playerItemContainer->activeSelf());
    EXPECT_TRUE(pop->scrollView->enabled());
}

TEST_F(RankTest, TheDailyDropComesOncePerDay) {
    user().rank = user().showRank = 50;
    RankPopUp* pop = Build(true);
    Step(2);
    int dropped = user().rank;
    EXPECT_GT(dropped, 50);
    EXPECT_EQ(eng::Prefs::GetString("loginTime"), kNow.ToShortDateString());
    // A second list on the same day finds the stored date and must leave the rank alone. The clock
    // is fixed, so the day cannot change between the two.
    RankPopUpBuilder::Build(bm->transform(), {0, 0}, {820, 700}, true);
    Step(2);
    EXPECT_EQ(user().rank, dropped);
    (void)pop;
}

TEST_F(RankTest, CountdownRunsToTheComingMidnightAndRollsOnPastIt) {
    // The provider holds its own share of the clock, so the time can be moved from the test and
    // stays valid while the provider is installed.
    auto clock = std::make_shared<eng::DateTime>(2024, 3, 5, 23, 59, 30, 0, eng::DateTimeKind::Local);
    eng::DateTime::SetNowProvider([clock] { return *clock; });
    RankPopUp* pop = Build();
    Step(2);
    EXPECT_EQ(pop->txtTime->text, "00:00:30");
    *clock = eng::DateTime(2024, 3, 6, 0, 0, 10, 0, eng::DateTimeKind::Local);
    Step(2);
    // Ten seconds past midnight leave 24:00:00 less 00:00:10, which is 23:59:50.
    EXPECT_EQ(pop->txtTime->text, "23:59:50") << "counts to the next midnight, not up from the last";
}

// The win panel opens the same list on the player's climb; only the home's list drops the player.
TEST_F(RankTest, TheWinPanelsListClimbsWithoutADailyDrop) {
    StartLevel(6, LinkLevel(0));
    user().userName = "Me1";
    user().rank = user().showRank = 60;
    gm->DelaySuccess();
    // The places are read after the win is handled, so the test follows the numbers the win
    // produced and not the 60 set above.
    const int from = user().rank, to = user().showRank;
    RankPopUp* pop = bm->winPanel->rankPopUp.get();
    ASSERT_TRUE(bm->winPanel->isShown());
    // Waits for the whole climb: the start delay, the marker's two size changes and the scroll,
    // with 0.3 s to spare.
    StepSeconds(pop->startScrollerDua + 2 * pop->containerAmpDua + pop->scrollerDua + 0.3);
    EXPECT_EQ(pop->oldRankPosition, from);
    EXPECT_EQ(pop->RowOf(to)->name->text, "Me1");
    EXPECT_EQ(user().rank, from);
    EXPECT_EQ(eng::Prefs::GetString("loginTime"), "");
}

}  // namespace
