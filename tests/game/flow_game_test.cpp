// The flow of one attempt: the mode, the win pass and its bookkeeping, running out of moves.
#include "level_flow_fixture.h"

namespace {

using flowtest::LevelFlowTest;

// Levels 1, 151 and 301 lie 150 apart and are connect levels without being multiples of five; 5,
// 150, 155 and 300 are connect levels because they are. The link list holds their neighbours, so a
// count shifted by one fails at 149, 152 or 302.
TEST(GameMode, ConnectOnTheFirstOfEachCycleAndEveryFifthLevel) {
    for (int n : {1, 5, 150, 151, 155, 300, 301}) EXPECT_EQ(GameManager::ModeOf(n), Game_Type::Connect) << n;
    for (int n : {2, 4, 6, 149, 152, 302}) EXPECT_EQ(GameManager::ModeOf(n), Game_Type::Eliminate) << n;
}

TEST_F(LevelFlowTest, StartGameSwitchesOnTheBoardAndBarOfItsMode) {
    auto* link = eng::GameObject::Create("Eliminate");
    auto* connect = eng::GameObject::Create("Connect");
    // Both boards start switched off, so an active link board can only come from the start of the
    // level.
    link->SetActive(false);
    connect->SetActive(false);
    StartLevel(6, LinkLevel(12));
    gm->eliminate = link;
    gm->connect = connect;
    gm->StartGame();
    // The checks below therefore run after a second StartGame, and 12 moves rather than 24 shows
    // that a repeated start sets the count instead of adding to it.
    StepSeconds(bm->enterPanel->TotalDuration() + 0.1);  // StartGame again: the card hands over again
    EXPECT_TRUE(link->activeSelf());
    EXPECT_FALSE(connect->activeSelf());
    EXPECT_TRUE(hud->DownUIs1->activeSelf());
    EXPECT_FALSE(hud->DownUIs2->activeSelf());
    EXPECT_EQ(gm->player->currentMove, 12);
    EXPECT_EQ(hud->moveNum->text, "12");
}

TEST_F(LevelFlowTest, MovesLeftTurnIntoStarsBeforeTheWinPanel) {
    Level l = LinkLevel(4);
    // A goal of 0 is already met, so the win check passes at once with all four moves unspent.
    l.redBallCount = 0;
    StartLevel(6, l);
    gm->CheckWin();
    // No frame has run yet: the win check itself ends the attempt and locks the balls, before the
    // waits begin.
    EXPECT_TRUE(gm->isGameOver);
    EXPECT_FALSE(gm->canChooseBall);
    // Frame by frame: when each move turns into a star, and when the panel opens.
    std::vector<double> starAt;
    double panelAt = -1, fxAt = -1, t = 0;
    int moves = 4;
    // The five-second limit ends the loop if the panel stays closed; panelAt is then still -1 and
    // the lower bound on it fails.
    while (t < 5 && panelAt < 0) {
        Step(1);
        t += 1.0 / 60;
        if (fxAt < 0 && gm->SuccessFX->activeSelf()) fxAt = t;
        // One entry is stored per move lost, so two moves lost on one frame would give two equal
        // times and fail the spacing check.
        for (; moves > gm->player->currentMove; --moves) starAt.push_back(t);
        if (bm->winPanel->isShown()) panelAt = t;
    }
    // Each wait ends on the first frame past it and a star arrives a frame after it is asked for,
    // so the n-th step may run up to a frame late per wait before it.
    constexpr double kFrame = 1.0 / 60;
    EXPECT_NEAR(fxAt, 1.7, 2 * kFrame);
    ASSERT_EQ(starAt.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        double want = 1.7 + 0.1 * static_cast<double>(i);
        EXPECT_GE(starAt[i], want) << i;
        // For the last star, i = 3, the due time is 2.0 and the limit is 5.5 frames later, about
        // 2.092.
        EXPECT_LE(starAt[i], want + (static_cast<double>(i) + 2.5) * kFrame) << i;
    }
    EXPECT_EQ(hud->moveNum->text, "0");
    // The 0.3 is the three gaps of 0.1 between four stars, and 1.6 is the wait after the last one,
    // so the panel is due at 3.6.
    EXPECT_GE(panelAt, 1.7 + 0.3 + 1.6);
    EXPECT_LE(panelAt, 1.7 + 0.3 + 1.6 + 6.5 * kFrame);
}

TEST_F(LevelFlowTest, WinWithNoMovesLeftOpensThePanelAfterBothWaits) {
    StartLevel(6, LinkLevel(0));
    gm->CheckWin();
    // Without moves there is no star step, so the panel is due after just the two waits; the test
    // looks 0.05 before and 0.05 after.
    StepSeconds(GameManager::WIN_DELAY + GameManager::STAR_TAIL - 0.05);
    EXPECT_FALSE(bm->winPanel->isShown());
    StepSeconds(0.1);
    EXPECT_TRUE(bm->winPanel->isShown());
}

TEST_F(LevelFlowTest, TheWinningMoveBeatsRunningOutOfMoves) {
    Level l = LinkLevel(1);
    l.redBallCount = 1;
    StartLevel(6, l);
    // The ball takes the red goal from 1 to 0 and UpdateMove spends the only move, so both endings
    // are possible here. CheckWin has to run before CheckMove for the win to count.
    gm->CheckTarget(MakeBall(EColor_Type::Red));
    gm->UpdateMove();
    gm->CheckWin();
    gm->CheckMove();
    EXPECT_TRUE(gm->isGameOver);
    EXPECT_FALSE(bm->lackMovesPanel->isShown());
}

TEST_F(LevelFlowTest, SkipWinsOnceWhateverTheGoals) {
    Level l = LinkLevel(0);
    // Nine red balls are still owed, so only the skip can end this level as a win.
    l.redBallCount = 9;
    StartLevel(5, l);
    int rank = user().showRank;
    gm->WinSkip();
    gm->WinSkip();
    StepSeconds(GameManager::WIN_DELAY + GameManager::STAR_TAIL + 0.1);
    EXPECT_TRUE(bm->winPanel->isShown());
    EXPECT_EQ(user().rank, rank);  // a second pass would have taken the already raised rank
}

// firstEnter is put into the level's flag before the start, and crown is what the win must leave
// behind. The pair 7 and 8 pins the level limit, and the two cases for 8 differ only in the flag.
struct CrownCase {
    int level;
    bool firstEnter;
    bool crown;
};

TEST_F(LevelFlowTest, CrownOnlyAfterLevelSevenAndOnlyIfNeverGivenUp) {
    // One attempt per case: the crown is decided with the win, once.
    for (CrownCase c : {CrownCase{7, true, false}, {8, true, true}, {8, false, false}, {158, true, true}}) {
        size_t s = static_cast<size_t>(UserData::FlagIndex(c.level));
        // Both lists are rebuilt for each case, otherwise the crown won in the second case would
        // still be set in the third, which has the same slot.
        user().hascrown.assign(UserData::LEVEL_SLOTS, false);
        user().isFirstEnterLevel.assign(UserData::LEVEL_SLOTS, false);
        user().isFirstEnterLevel[s] = c.firstEnter;
        StartLevel(c.level, LinkLevel(0));
        gm->CheckWin();
        EXPECT_EQ(user().hascrown[s], c.crown) << c.level << " " << c.firstEnter;
        EXPECT_EQ(UserData::LoadData().hascrown[s], c.crown) << "written with the win";
    }
}

TEST_F(LevelFlowTest, ShortFlagListsNeitherCrashNorCrown) {
    StartLevel(6, LinkLevel(0));
    // The level changes only after a normal start, and the lists are emptied after that, so the
    // win code meets lists with no slot at all for its level.
    user().curLevel = 150;
    user().isFirstEnterLevel.clear();
    user().hascrown.clear();
    // DelaySuccess is called directly, which skips the waits: the panel is open without a single
    // frame being stepped.
    gm->DelaySuccess();
    EXPECT_TRUE(bm->winPanel->isShown());
}

TEST_F(LevelFlowTest, TaskProgressFollowsTheLevelAndTheAttempt) {
    StartLevel(6, LinkLevel(0));
    gm->collectblueBalls = 7;
    gm->Make12Link = 2;
    gm->triggerRocketsNum = 3;
    gm->useMoveIndex = 10;
    // Level 4 reports nothing although the counters are filled; level 5 is the first one checked
    // that reports them.
    auto none = gm->TaskProgress(4, true, 2);
    for (int v : none) EXPECT_EQ(v, 0);
    auto add = gm->TaskProgress(5, true, 2);
    // Entries 0 to 2 repeat the blue balls, entry 8 the value of Make12Link and entries 9 to 11
    // the rockets, while 3 to 7 are plain 0 or 1 results.
    std::array<int, 12> want{7, 7, 7, 1, 1, 1, 1, 1, 2, 3, 3, 3};
    EXPECT_EQ(add, want);
    gm->useMoveIndex = 11;
    EXPECT_EQ(gm->TaskProgress(6, false, 2)[4], 0);
    EXPECT_EQ(gm->TaskProgress(6, false, 2)[3], 0);
    gm->useMoveIndex = 3;
    gm->type = Game_Type::Connect;
    EXPECT_EQ(gm->TaskProgress(10, true, 1)[4], 0);
    EXPECT_EQ(gm->TaskProgress(10, true, 1)[3], 0);
}

TEST_F(LevelFlowTest, OutOfMovesOffersTheContinuationOnlyOnce) {
    StartLevel(6, LinkLevel(1));
    // This spends the only move, leaving 0, and is the first of the four uses counted at the end.
    gm->UpdateMove();
    gm->CheckMove();
    EXPECT_FALSE(gm->canChooseBall);
    StepSeconds(LackMovesPanel::SHOW_DELAY + 0.05);  // the banner waits a second before it shows
    EXPECT_TRUE(bm->lackMovesPanel->isShown());
    // Together with the step before, this adds up to the banner's full duration plus 0.05.
    StepSeconds(bm->lackMovesPanel->TotalDuration() - LackMovesPanel::SHOW_DELAY);  // the banner hands over to the failure path
    EXPECT_TRUE(bm->continuePanel->isShown());
    EXPECT_FALSE(gm->isGameOver);
    bm->continuePanel->Hide();
    gm->AddMove(3);
    EXPECT_TRUE(gm->canChooseBall);
    EXPECT_EQ(hud->moveNum->text, "3");
    // The count of used moves runs on through the continuation: one before it and three after it
    // make 4.
    for (int i = 0; i < 3; ++i) gm->UpdateMove();
    gm->CheckMove();
    StepSeconds(bm->lackMovesPanel->TotalDuration() + 0.05);
    EXPECT_FALSE(bm->continuePanel->isShown());
    EXPECT_TRUE(bm->failPanel->isShown());
    EXPECT_TRUE(gm->isGameOver);
    EXPECT_EQ(gm->useMoveIndex, 4);
}

TEST_F(LevelFlowTest, DeclineOnTheContinuePanelFails) {
    StartLevel(6, LinkLevel(0));
    gm->GameFail();
    ASSERT_TRUE(bm->continuePanel->isShown());
    // Declining leads to the failure panel within the click itself, with no frame in between.
    bm->continuePanel->closeBtn->onClick.Invoke();
    EXPECT_TRUE(bm->failPanel->isShown());
    EXPECT_TRUE(gm->isGameOver);
}

}  // namespace
