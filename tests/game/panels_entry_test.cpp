// Entering a level, the guide, the in-level settings and leaving the level.
#include "panels_fixture.h"
#include "runtime/haptics.h"

namespace {

using panelstest::PanelsTest;

// Passing false to StartLevel returns while the entry card is still up; Enter in the fixture omits
// it and comes back after the hand-over.
TEST_F(PanelsTest, EntryCardShowsTheGoalsAndHandsOverToTheHud) {
    Level l = LinkLevel(25);
    l.greenBallCount = 12;
    l.redBallCount = 8;
    StartLevel(2, l, false);
    EnterPanel* enter = bm->enterPanel.get();
    EXPECT_TRUE(enter->isShown());
    EXPECT_EQ(enter->text->text, "25");
    auto* goals = enter->part1->transform();
    // The card has its own order: red is child 0 and green is child 1, although green was set
    // first.
    EXPECT_EQ(goals->GetChild(0)->gameObject->GetComponent<BallShowItem>()->uiBallNum->text, "8");
    EXPECT_EQ(goals->GetChild(1)->gameObject->GetComponent<BallShowItem>()->uiBallNum->text, "12");
    // Icons without a goal stay in the hierarchy but inactive, so the active ones are counted, not
    // the children.
    int shown = 0;
    for (auto* c : goals->children()) shown += c->gameObject->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 2);
    EXPECT_FALSE(hud->gameObject->activeSelf());
    // The two waits bracket the hand-over, from 0.1 s before the card's total duration to 0.1 s
    // after it.
    StepSeconds(enter->TotalDuration() - 0.1);
    EXPECT_FALSE(hud->gameObject->activeSelf());
    StepSeconds(0.2);
    EXPECT_FALSE(enter->isShown());
    EXPECT_TRUE(hud->gameObject->activeSelf());
}

TEST_F(PanelsTest, DifficultyBadgeFollowsTheLevel) {
    // Indexed by levelDiff. Entry 0 is never compared, because the badge is hidden at difficulty
    // 0.
    const char* want[] = {"", "diff_hard", "diff_superhard"};
    for (int diff = 0; diff < 3; ++diff) {
        Level l = LinkLevel(20);
        l.levelDiff = diff;
        StartLevel(2, l, false);
        eng::Image* badge = bm->enterPanel->topImage.get();
        EXPECT_EQ(badge->gameObject->activeSelf(), diff > 0) << diff;
        if (diff > 0) {
            EXPECT_EQ(badge->sprite, want[diff]);
        }
    }
}

TEST_F(PanelsTest, TheGuideOpensOnlyOnTheFirstVisitOfLevelOne) {
    for (int level : {1, 1, 151}) {
        // Read before StartLevel, which has cleared the flag in storage by the time the guide is
        // checked.
        bool first = user().isFirstEnterLevel[0];
        StartLevel(level, LinkLevel(20), false);
        EXPECT_EQ(bm->guidePanel->isShown(), first && level == 1) << level;
        EXPECT_FALSE(UserData::LoadData().isFirstEnterLevel[0]) << level;
        if (bm->guidePanel->isShown()) {
            // Closes the guide so that the next pass does not find it still open.
            bm->guidePanel->btnPlay->onClick.Invoke();
            EXPECT_FALSE(bm->guidePanel->isShown());
        }
    }
}

TEST_F(PanelsTest, SettingsThenQuitThenStayGivesTheBoardBack) {
    Enter(6, LinkLevel(20));
    hud->settingBtn->onClick.Invoke();
    EXPECT_FALSE(gm->canChooseBall);
    StepSeconds(bm->settingPanelInside->dua + 0.1);
    ASSERT_TRUE(bm->settingPanelInside->exitBtn->gameObject->activeSelf());
    Click(bm->settingPanelInside->exitBtn.get());
    EXPECT_FALSE(bm->settingPanelInside->isShown());
    EXPECT_TRUE(bm->quitLevel->isShown());
    // The board stays locked while one panel replaces the other; closing the quit panel is what
    // unlocks it.
    EXPECT_FALSE(gm->canChooseBall);
    Click(bm->quitLevel->closeBtn.get());
    EXPECT_FALSE(bm->quitLevel->isShown());
    EXPECT_TRUE(gm->canChooseBall);
    // Backing out of the quit panel costs no life.
    EXPECT_EQ(user().live, 5);
}

TEST_F(PanelsTest, SwitchesActAndAreSavedAtOnce) {
    Enter(6, LinkLevel(20));
    hud->settingBtn->onClick.Invoke();
    auto& items = bm->settingPanelInside->itemList;
    ASSERT_EQ(items.size(), 3u);
    // Entry 1 is the sound switch and entry 2 the haptics switch. selectBtn shows while a switch
    // is on, and clicking it puts unSelectBtn in its place.
    SettingPanelItem* sound = items[1].get();
    EXPECT_TRUE(sound->selectBtn->gameObject->activeSelf());
    Click(sound->selectBtn.get());
    EXPECT_FALSE(user().isSoundsOn);
    EXPECT_TRUE(sound->unSelectBtn->gameObject->activeSelf());
    Click(items[2]->selectBtn.get());
    EXPECT_FALSE(Haptics::isOn());
    UserData saved = UserData::LoadData();
    EXPECT_FALSE(saved.isSoundsOn) << "written as soon as it changes";
    EXPECT_FALSE(saved.isHapticOn);
    // Reopening must show the changed state, not the one the panel first opened with.
    Click(bm->settingPanelInside->closeBtn.get());
    hud->settingBtn->onClick.Invoke();
    EXPECT_TRUE(sound->unSelectBtn->gameObject->activeSelf());
    EXPECT_FALSE(sound->selectBtn->gameObject->activeSelf());
    // Haptics keeps its state behind static calls, so it is put back on for the tests that follow.
    Haptics::SetOn(true);
}

// refillStarts tells whether quitting stamps lastTime with the current time or leaves the old
// stamp.
struct QuitCase {
    int livesBefore, livesAfter;
    bool refillStarts;
};

TEST_F(PanelsTest, QuittingCostsALifeAndTheCrownChance) {
    const eng::DateTime earlier{2024, 3, 1, 8, 0, 0, 0, eng::DateTimeKind::Local};
    // Going from 5 lives to 4 starts the refill clock at kNow. Going from 2 to 1 keeps the earlier
    // stamp, and 0 stays at 0 instead of turning negative.
    for (QuitCase c : {QuitCase{5, 4, true}, {2, 1, false}, {0, 0, false}}) {
        user() = UserData();
        user().live = c.livesBefore;
        user().lastTime = earlier;
        Enter(12, LinkLevel(20));
        hud->settingBtn->onClick.Invoke();
        StepSeconds(bm->settingPanelInside->dua + 0.1);
        Click(bm->settingPanelInside->exitBtn.get());
        StepSeconds(bm->quitLevel->dua);
        Click(bm->quitLevel->quitBtn.get());
        Click(bm->quitLevel->quitBtn.get());  // acts once
        UserData saved = UserData::LoadData();
        EXPECT_EQ(saved.live, c.livesAfter) << c.livesBefore;
        EXPECT_EQ(saved.lastTime, c.refillStarts ? kNow : earlier) << c.livesBefore;
        // The flags are indexed by level number minus one, so level 12 uses entry 11.
        EXPECT_FALSE(saved.isFirstEnterLevel[11]) << c.livesBefore;
        LetLoad();
        EXPECT_EQ(engine.activeScene().name, "Main");
    }
}

}  // namespace
