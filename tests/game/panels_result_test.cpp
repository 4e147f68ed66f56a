// The result panels: the win panel's piggy bank and payouts, the continue offer, the fail panel,
// and the coin flight of the home payouts.
#include "engine/core/prefab.h"
#include "level_ui/coin_collect.h"
#include "level_ui/coin_templates.h"
#include "board/static_def.h"
#include "panels_fixture.h"

namespace {

using panelstest::PanelsTest;
using panelstest::ScriptedAds;

// Reaches the win panel without playing a ball: the star count is written into the game manager
// and the success step is called directly.
class WinPanelTest : public PanelsTest {
protected:
    // Wins level `number` (record brush `brush`) with `stars` collected and opens the win panel.
    void Win(int number, int stars, int brush = 12) {
        Level l = LinkLevel(0);
        l.brush = brush;
        Enter(number, l);
        gm->starNum = stars;
        gm->DelaySuccess();
    }
    WinPanel* win() { return bm->winPanel.get(); }
    std::string PiggyLabel() { return win()->piggyCoinCount->text; }
};

TEST_F(WinPanelTest, NoPiggyBankBeforeLevelNine) {
    Win(8, 5);
    EXPECT_TRUE(win()->isShown());
    // Level 8 is the last level without the bank; the tests below use level 9, where it is
    // present.
    EXPECT_FALSE(win()->piggyCoin->activeSelf());
    EXPECT_TRUE(win()->piggyLocked->activeSelf());  // the card says when the bank opens instead
    EXPECT_EQ(win()->starCount->text, "5");
    EXPECT_EQ(win()->brushCount->text, "12");
}

TEST_F(WinPanelTest, FiveCoinsCountTheBankUpOneByOne) {
    user().piggyCoin = 100;
    Win(9, 5);
    ASSERT_TRUE(win()->piggyCoin->activeSelf());
    EXPECT_FALSE(win()->piggyLocked->activeSelf());
    EXPECT_TRUE(win()->piggyNotFull->activeSelf());
    // Starts with the label as the panel opens and grows only when the text changes, so a skipped
    // or repeated number would show up in the final comparison.
    std::vector<std::string> seen{PiggyLabel()};
    // 120 frames are about two seconds at 60 frames a second, enough for five single steps.
    for (int i = 0; i < 120; ++i) {
        Step(1);
        if (PiggyLabel() != seen.back()) seen.push_back(PiggyLabel());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"100", "101", "102", "103", "104", "105"}));
    EXPECT_EQ(user().piggyCoin, 105) << "banked with the win, before any button";
}

TEST_F(WinPanelTest, AFullBankShowsFullAndDoesNotCount) {
    user().piggyCoin = 497;
    // 497 plus 5 stars would be 502, beyond the cap of 500, so the panel shows its full state and
    // the label stays at the old amount.
    Win(9, 5);
    EXPECT_TRUE(win()->piggyFull->activeSelf());
    EXPECT_FALSE(win()->piggyNotFull->activeSelf());
    StepSeconds(2);
    EXPECT_EQ(PiggyLabel(), "497");
}

// brush and piggy are the totals expected in storage after the payout, not the amounts added.
struct RewardCase {
    bool doubled;
    int piggyBefore, stars;
    int brush, piggy;
};

TEST_F(WinPanelTest, RewardsAdvanceTheLevelAndCapTheBank) {
    // The plain payout gives 40 + 12 = 52 brushes and 490 + 7 = 497 coins. The doubled one gives
    // 40 + 24 = 64 brushes, while 490 + 14 = 504 coins are cut to the cap of 500.
    for (RewardCase c : {RewardCase{false, 490, 7, 52, 497}, {true, 490, 7, 64, 500}}) {
        user() = UserData();
        user().brush = 40;
        user().piggyCoin = c.piggyBefore;
        // Ads() resets the counters of a manager kept from the previous pass, so the interstitial
        // count below belongs to this pass alone.
        ScriptedAds* ads = Ads();
        Win(9, c.stars);
        Click(c.doubled ? win()->adsBtn.get() : win()->nextBtn.get());
        UserData saved = UserData::LoadData();
        // lastbrush keeps the count from before the payout, while brush holds the new total.
        EXPECT_EQ(saved.lastbrush, 40) << c.doubled;
        EXPECT_EQ(saved.brush, c.brush) << c.doubled;
        EXPECT_EQ(saved.curLevel, 10) << c.doubled;
        EXPECT_EQ(saved.piggyCoin, c.piggy) << c.doubled;
        EXPECT_TRUE(StaticDef::LOAD_FROM_GAME);
        EXPECT_EQ(ads->interstitials, c.doubled ? 0 : 1);
        LetLoad();
        EXPECT_EQ(mainBuilds, 1) << c.doubled;
        // The build counter and the static LOAD_FROM_GAME flag outlast a pass, so both are reset
        // or the next pass would check stale values.
        mainBuilds = 0;
        StaticDef::LOAD_FROM_GAME = false;
    }
}

TEST_F(WinPanelTest, OnlyOneRewardEverPays) {
    ScriptedAds* ads = Ads();
    // The scripted manager now records the request but leaves rewardCallback uncalled, so the test
    // can deliver the reward later by hand.
    ads->pays = false;
    user().brush = 40;
    Win(9, 0);
    Click(win()->adsBtn.get());   // the ad starts but has not paid yet
    Click(win()->nextBtn.get());
    Click(win()->nextBtn.get());  // a double tap under the loading overlay
    ASSERT_TRUE(ads->rewardCallback);
    ads->rewardCallback();        // the ad's reward arriving late
    // One payout takes level 9 to 10 and 40 brushes to 52. A second one, from the double tap or
    // the late reward, would push these further.
    EXPECT_EQ(user().curLevel, 10);
    EXPECT_EQ(user().brush, 52);
    EXPECT_EQ(ads->interstitials, 1);
}

TEST_F(WinPanelTest, BoostersAreGivenOnlyAtTheirUnlockLevels) {
    // Level 21 stands for a level just past an unlock, which must give nothing.
    for (int level : {10, 20, 21, 30}) {
        user() = UserData();
        user().curLevel = level;
        WinPanel::AddProp(level);
        EXPECT_EQ(user().propBomb, level == 10 ? 3 : 0) << level;
        EXPECT_EQ(user().propRocket, level == 20 ? 3 : 0) << level;
        EXPECT_EQ(user().propChange, level == 30 ? 3 : 0) << level;
    }
    // The last pass above left propRocket at 0, so the 3 read from storage come from this win and
    // not from the loop.
    Win(20, 0);
    Click(win()->nextBtn.get());
    EXPECT_EQ(UserData::LoadData().propRocket, 3);
}

// Relies on isFirstOut still being true after Enter: the first failure of a level offers the
// continuation, a later one goes to the fail panel.
class ContinuePanelTest : public PanelsTest {
protected:
    // A link level out of moves with the continue panel open.
    void OutOfMoves(Level l) {
        Enter(6, l);
        gm->canChooseBall = false;  // as running out of moves leaves it
        gm->GameFail();
        StepSeconds(bm->continuePanel->dua + 0.1);
    }
    ContinuePanel* panel() { return bm->continuePanel.get(); }
};

TEST_F(ContinuePanelTest, BuyingNeedsTheFullPrice) {
    Level l = LinkLevel(0);
    l.redBallCount = 4;
    // The price is 250 coins for three moves. 249 must run first: it expects storage to hold the
    // untouched 1000, and the purchase in the second pass writes 0 there.
    for (int coins : {249, 250}) {
        user().coin = coins;
        OutOfMoves(l);
        Click(panel()->buyBtn.get());
        EXPECT_EQ(user().coin, coins == 250 ? 0 : 249) << coins;
        EXPECT_EQ(gm->player->currentMove, coins == 250 ? 3 : 0) << coins;
        EXPECT_EQ(gm->canChooseBall, coins == 250) << coins;
        EXPECT_EQ(UserData::LoadData().coin, coins == 250 ? 0 : 1000) << "written only when bought";
    }
}

TEST_F(ContinuePanelTest, LinkSummaryTicksTheMetGoalsAndCountsTheRest) {
    Level l = LinkLevel(0);
    l.redBallCount = 3;
    l.blueBallCount = 4;
    Enter(6, l);
    // The current counts hold what is still to be collected, so 0 means that the red goal is met.
    gm->player->currentRedBall = 0;
    gm->GameFail();
    auto& icons = panel()->balls1List;
    ASSERT_EQ(icons.size(), 9u);
    EXPECT_TRUE(panel()->part1->activeSelf());
    EXPECT_FALSE(panel()->part2->activeSelf());
    int shown = 0;
    for (auto& i : icons) shown += i->gameObject->activeSelf() ? 1 : 0;
    // The list has an icon for each of nine goals, but only red and blue were set on this level.
    EXPECT_EQ(shown, 2);
    // A met goal swaps its number for the tick; an unmet one keeps the number that remains.
    EXPECT_TRUE(icons[0]->getImage->activeSelf());
    EXPECT_FALSE(icons[0]->uiBallNum->gameObject->activeSelf());
    EXPECT_FALSE(icons[2]->getImage->activeSelf());
    EXPECT_EQ(icons[2]->uiBallNum->text, "4");
}

TEST_F(ContinuePanelTest, ConnectSummaryTicksTheFinishedLines) {
    Level l = LinkLevel(0);
    l.blueLine = 1;
    l.orangeLine = l.pinkLine = 1;
    // A line goal of -1 means the level does not ask for that colour, which hides its icon; 0
    // means finished and 1 still open.
    l.redLine = l.greenLine = l.purpleLine = -1;
    Enter(10, l);
    gm->player->currentOrangeLine = gm->player->currentPinkLine = 0;
    gm->GameFail();
    auto& icons = panel()->balls2List;
    ASSERT_EQ(icons.size(), 6u);
    EXPECT_TRUE(panel()->part2->activeSelf());
    EXPECT_FALSE(panel()->part1->activeSelf());
    // Entry 0 is the open blue line; entries 3 and 5 are the finished orange and pink ones.
    const bool shown[] = {true, false, false, true, false, true};
    const bool ticked[] = {false, false, false, true, false, true};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(icons[i]->gameObject->activeSelf(), shown[i]) << i;
        EXPECT_EQ(icons[i]->getImage->activeSelf(), ticked[i]) << i;
    }
}

struct AdCase {
    bool ready, pays;
    bool failPanel;
};

TEST_F(ContinuePanelTest, AnAdWithoutItsRewardGoesOnToTheFailPanel) {
    // The ad that pays gives three moves and play goes on. One that never calls back and one that
    // is not ready both end at the fail panel with no moves.
    for (AdCase c : {AdCase{true, true, false}, {true, false, true}, {false, false, true}}) {
        ScriptedAds* ads = Ads();
        ads->ready = c.ready;
        ads->pays = c.pays;
        OutOfMoves(LinkLevel(0));
        Click(panel()->adsBtn.get());
        Click(panel()->closeBtn.get());  // no second choice once one is made
        // An ad that stays silent is given up only after REWARD_WAIT, so the outcome is checked
        // just past it.
        StepSeconds(ContinuePanel::REWARD_WAIT + 0.1);
        EXPECT_EQ(bm->failPanel->isShown(), c.failPanel) << c.ready << c.pays;
        EXPECT_EQ(gm->player->currentMove, c.failPanel ? 0 : 3) << c.ready << c.pays;
        EXPECT_EQ(gm->isGameOver, c.failPanel) << c.ready << c.pays;
        EXPECT_FALSE(panel()->isShown());
    }
}

class FailPanelTest : public PanelsTest {
protected:
    void Fail(int level = 12) {
        Enter(level, LinkLevel(0));
        // Marks the continue offer as used, so that GameFail leads straight to the fail panel.
        gm->isFirstOut = false;
        gm->GameFail();
        StepSeconds(bm->failPanel->dua + 0.1);
    }
    FailPanel* panel() { return bm->failPanel.get(); }
    static eng::DateTime Earlier() { return {2024, 3, 1, 8, 0, 0, 0, eng::DateTimeKind::Local}; }
};

// retry picks buyBtn, otherwise closeBtn is used; firstTryKept is the expected first-entry flag of
// the level, and scene is where the choice must lead.
struct LifeCase {
    bool retry;
    int livesBefore, livesAfter;
    bool refillStarts;
    bool firstTryKept;
    const char* scene;
};

TEST_F(FailPanelTest, EachWayOutCostsALifeButNeverBelowNone) {
    // Only the step from 5 to 4 restamps the refill clock. Retrying keeps the first-try flag and
    // closing clears it. A retry with 0 lives cannot restart the level, so it leads to Main.
    const LifeCase cases[] = {
        {false, 5, 4, true, false, "Main"},        {false, 3, 2, false, false, "Main"},
        {true, 5, 4, true, true, "SampleScene"},   {true, 3, 2, false, true, "SampleScene"},
        {true, 0, 0, false, true, "Main"},         {false, 0, 0, false, false, "Main"},
    };
    for (const LifeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.retry << " " << c.livesBefore);
        user() = UserData();
        user().live = c.livesBefore;
        user().lastTime = Earlier();
        Fail(12);
        Click(c.retry ? panel()->buyBtn.get() : panel()->closeBtn.get());
        // If a second click still acted, 5 lives would end at 3 instead of 4, or the other
        // button's scene would load.
        Click(panel()->buyBtn.get());  // each button acts once
        Click(panel()->closeBtn.get());
        UserData saved = UserData::LoadData();
        EXPECT_EQ(saved.live, c.livesAfter);
        EXPECT_EQ(saved.lastTime, c.refillStarts ? kNow : Earlier());
        EXPECT_EQ(saved.isFirstEnterLevel[11], c.firstTryKept);
        LetLoad();
        EXPECT_EQ(engine.activeScene().name, c.scene);
    }
}

TEST_F(FailPanelTest, RetryStartsTheLevelAgainInTheNewScene) {
    // Takes the place of the fixture's counting-only scene, so the load builds a real HUD and game
    // flow. It must be registered before the retry asks for the scene.
    engine.RegisterScene("SampleScene", [this](eng::Scene& s) {
        ++levelBuilds;
        eng::GameObject::Create("Pool")->AddComponent<PoolMgr>();
        eng::GameObject::Create("Res")->AddComponent<ResMgr>();
        BuildLevelHud(s);
        BuildGameFlow(nullptr, nullptr);
    });
    Fail(12);
    Click(panel()->buyBtn.get());
    LetLoad();
    ASSERT_EQ(levelBuilds, 1);
    BattleMain* fresh = Global::Object::battleMain.get();
    ASSERT_TRUE(fresh);
    EXPECT_TRUE(fresh->enterPanel->isShown());
    // Fail set this to false in the old level, so true shows that the retry has its continue offer
    // back.
    EXPECT_TRUE(GameManager::Instance()->isFirstOut);
}

TEST_F(PanelsTest, OutOfMovesBannerPassesThenOffersTheContinuation) {
    Enter(6, LinkLevel(1));
    // Uses up the single move; CheckMove then finds none left and starts the banner's delay.
    gm->UpdateMove();
    gm->CheckMove();
    LackMovesPanel* banner = bm->lackMovesPanel.get();
    StepSeconds(LackMovesPanel::SHOW_DELAY - 0.1);
    EXPECT_FALSE(banner->isShown());
    StepSeconds(0.2);
    EXPECT_TRUE(banner->isShown());
    EXPECT_FALSE(bm->continuePanel->isShown());
    // Brings the time since CheckMove to TotalDuration plus 0.1 s, so that duration includes the
    // delay before the banner shows.
    StepSeconds(banner->TotalDuration() - LackMovesPanel::SHOW_DELAY);
    EXPECT_FALSE(banner->isShown());
    EXPECT_TRUE(bm->continuePanel->isShown());
}

class CoinCollectTest : public PanelsTest {};

TEST_F(CoinCollectTest, TheFifthCoinRunsTheCallbackOnceAndTheEffectGoes) {
    StartLevel(6, LinkLevel(0));
    RegisterCoinTemplates();
    auto* counter = eng::GameObject::Create("CoinCounter", bm->transform(), true);
    counter->rectTransform()->anchoredPosition = {300, 800};
    auto* label = counter->AddComponent<eng::Text>();
    label->text = "100";
    CoinCollect::coinTrans = counter->transform();
    CoinCollect::coinText = label;
    // The 600 coins are already the player's while the label still reads 100: the effect only
    // brings the label up to the balance.
    user().coin = 600;
    eng::GameObject* fx = eng::Instantiate(eng::PrefabRegistry::Find("FX_CoinCollect"));
    CoinCollect* collect = fx->GetComponent<CoinCollect>();
    // A Ref tests false once its object is destroyed, which lets the test check for the effect's
    // end without touching the raw pointer.
    eng::Ref<CoinCollect> alive = collect;
    int calls = 0;
    collect->DoMove(bm->transform()->position(), [&calls] { ++calls; });
    Step(1);
    // Leaves out five other children of the effect. It reads fx, so it may be called only while
    // the effect is alive.
    auto stars = [&] { return static_cast<int>(fx->transform()->childCount()) - 5; };
    EXPECT_EQ(stars(), 5);
    // The callback falls between about 1.27 s and 1.47 s after DoMove, counting the single frame
    // above.
    StepSeconds(1.25);
    EXPECT_EQ(calls, 0);
    StepSeconds(0.2);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(alive);
    // The label goes on counting after the effect object is gone and must still reach the full
    // balance.
    StepSeconds(0.6);
    EXPECT_EQ(label->text, "600");
    EXPECT_EQ(calls, 1);
}

}  // namespace
