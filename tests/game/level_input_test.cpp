// Who may take the level's input and when: panels hold the board off and give back what they
// found, moves and boosters keep it off while they run, the back key answers the panel on top and
// rests while the attempt ends; the win is saved when it is decided; what quitting costs and says.
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "diagnostics/driver/driver.h"
#include "engine/core/debug.h"
#include "engine/temp_dir.h"
#include "board/gradien.h"
#include "level/game_manager.h"
#include "level_ui/static_ui_inside.h"
#include "panels_fixture.h"
#include "runtime/global.h"
#include "scenes/game_statics.h"
#include "sdk/analytics/analytics_sdk.h"

namespace {

using nlohmann::json;
using panelstest::PanelsTest;

// The game as the headless driver runs it, with the level scene's objects at hand in-process.
class DriverInputTest : private GameStatics, public ::testing::Test {
protected:
    DriverInputTest() { eng::Debug::SetEcho(false); }

    // Each command is dumped to one line of JSON and the answer parsed back from text, so the
    // tests use the driver's own line protocol. A refused command is reported with both texts, but
    // EXPECT lets the test run on, and the answer goes back to the caller either way.
    json Ok(const json& command) {
        json answer = json::parse(driver.HandleLine(command.dump()));
        EXPECT_EQ(answer["ok"], true) << command.dump() << " -> " << answer.dump();
        return answer;
    }
    // Level `level` of a fresh run, returned as soon as it is set up (the entry card showing).
    void Play(int level, int seed = 1) {
        // The seed fixes the board that the level deals, and the cell lists below hold for seed 1
        // only as long as the dealing does not change.
        Ok({{"cmd", "new"}, {"data_dir", home.path()}, {"seed", seed}});
        Ok({{"cmd", "play"}, {"level", level}});
    }
    void Steps(int frames) { Ok({{"cmd", "step"}, {"frames", frames}}); }
    void Back() { Ok({{"cmd", "key"}, {"key", "Escape"}}); }
    void Drag(const json& cells) { Ok({{"cmd", "drag"}, {"cells", cells}, {"frames", 1}}); }
    json State() { return Ok({{"cmd", "state"}}); }
    static GameManager& Game() { return *GameManager::Instance(); }

    // Declared before the driver, so it is destroyed after it: the driver's data directory
    // outlives the driver.
    eng::test::TempDir home;
    Driver driver;
};

// Level 2 on seed 1 opens with eleven blue balls in one chain and an orange chain of three.
const json kLongBlue = {{1, 3}, {2, 2}, {3, 2}, {4, 1}, {5, 0}, {5, 1}, {5, 2}, {5, 3}, {4, 3}, {4, 4}, {4, 5}};
// Each pair is indexed as board[first][second]. The step from {2, 3} to {3, 4} is diagonal, which
// counts as a neighbour.
const json kOrange = {{2, 3}, {3, 4}, {3, 5}};

// The settings open and close while the blue chain is still being cleared. Closing them must not
// switch input on early, or the orange drag would count as a second move. Only one move may be
// spent at the end, and input must be back by then without any further key.
TEST_F(DriverInputTest, ClosingTheSettingsDuringAMoveLeavesInputOffUntilItEnds) {
    Play(2);
    Steps(180);
    // Taken before the drag, as the baseline for the count of moves left.
    json before = State();
    json board = before["board"];
    // These checks stop the test at once if the seed deals another board, instead of letting the
    // drags below fail for an unclear reason.
    for (const json& cell : kLongBlue) ASSERT_EQ(board[cell[0].get<int>()][cell[1].get<int>()], "Bule") << cell;
    for (const json& cell : kOrange) ASSERT_EQ(board[cell[0].get<int>()][cell[1].get<int>()], "Orange") << cell;
    Drag(kLongBlue);
    Back();
    Steps(12);
    Back();
    EXPECT_FALSE(Game().canChooseBall) << "the blue balls are still being cleared";
    Drag(kOrange);  // joins nothing and spends nothing
    Steps(240);
    json s = State();
    EXPECT_EQ(s["game"]["useMoveIndex"], 1);
    EXPECT_EQ(s["game"]["Make12Link"], 0);
    EXPECT_EQ(s["player"]["currentMove"], before["player"]["currentMove"].get<int>() - 1);
    EXPECT_TRUE(Game().canChooseBall) << "the move's end gives input back";
}

// The rocket is armed by its button and fired by the press on {0, 0}, which takes the stock from 3
// to 2. The back key then opens and closes the settings, and the press on {5, 5} must find nothing
// left to fire. A second shot would leave 1.
TEST_F(DriverInputTest, ARocketInFlightIsNotFiredAgainAfterTheSettings) {
    Play(22);
    Global::Config::userdata->propRocket = 3;  // before the HUD binds its boosters
    Steps(180);
    StaticUI_Inside* hud = StaticUI_Inside::Current();
    // Guards the index below: without a HUD, or with another number of boosters, the test ends
    // here.
    ASSERT_TRUE(hud && hud->propItems().size() == 3);
    hud->propItems()[1]->gameObject->GetComponent<eng::Button>()->onClick.Invoke();
    ASSERT_TRUE(Game().isUseItem);
    Ok({{"cmd", "press"}, {"cell", {0, 0}}});
    Ok({{"cmd", "release"}});
    ASSERT_EQ(Global::Config::userdata->propRocket, 2);
    Back();
    Back();
    Ok({{"cmd", "press"}, {"cell", {5, 5}}});
    Ok({{"cmd", "release"}});
    Steps(300);
    EXPECT_EQ(Global::Config::userdata->propRocket, 2);
    EXPECT_FALSE(Game().isUseItem);
}

// The same orange drag is made twice. Under the entry card it spends nothing; once no panel is
// left it counts as move 1. The second drag proves that the chain itself is valid, so the first
// was refused only because input was off.
TEST_F(DriverInputTest, ChainsWaitForTheEntryCardToHandOverToTheHud) {
    Play(2);
    ASSERT_EQ(State()["panels"], json::array({"EnterPanel"}));
    EXPECT_FALSE(Game().canChooseBall);
    Drag(kOrange);
    Steps(30);
    EXPECT_EQ(State()["game"]["useMoveIndex"], 0);
    Steps(180);
    EXPECT_EQ(State()["panels"], json::array());
    Drag(kOrange);
    Steps(60);
    EXPECT_EQ(State()["game"]["useMoveIndex"], 1);
}

class LevelInputTest : public PanelsTest {
protected:
    // Key down and key up each get a frame of their own, so the game sees a full press and a
    // second call starts with the key released.
    void PressBack() {
        engine.input.Push({eng::InputEvent::Type::KeyDown, {}, eng::KeyCode::Escape});
        Step(1);
        engine.input.Push({eng::InputEvent::Type::KeyUp, {}, eng::KeyCode::Escape});
        Step(1);
    }
    bool SettingsShown() { return bm->settingPanelInside->isShown(); }
    // Calls the button's handler directly, then waits for the panel's own opening time and a tenth
    // of a second more, so that its buttons can be clicked next.
    void OpenSettings() {
        hud->settingBtn->onClick.Invoke();
        StepSeconds(bm->settingPanelInside->dua + 0.1);
    }
};

// Nothing else holds input here, so it goes off with the opening panel and is back as soon as the
// panel closes.
TEST_F(LevelInputTest, BackKeyOpensAndClosesTheSettings) {
    Enter(2, LinkLevel(20));
    PressBack();
    EXPECT_TRUE(SettingsShown());
    EXPECT_FALSE(gm->canChooseBall);
    PressBack();
    EXPECT_FALSE(SettingsShown());
    EXPECT_TRUE(gm->canChooseBall);
}

struct HoldCase {
    bool throughQuit;     // leave by the quit card's stay instead of the settings' close
    bool endsUnderPanel;  // the move ends while the panel shows, or after it closed
};

// Covers both ways out of the settings, each with the move ending before and after the panel
// closes. A panel that found input off must leave it off, since the move is still running. If the
// move ended meanwhile, the panel keeps input off while it shows and hands it over on closing.
TEST_F(LevelInputTest, APanelGivesBackTheInputItFoundOrThatAMoveGaveBack) {
    for (HoldCase c : {HoldCase{false, true}, {false, false}, {true, true}, {true, false}}) {
        SCOPED_TRACE(testing::Message() << c.throughQuit << " " << c.endsUnderPanel);
        Enter(6, LinkLevel(20));
        gm->canChooseBall = false;  // a chain is being cleared
        OpenSettings();
        if (c.throughQuit) {
            Click(bm->settingPanelInside->exitBtn.get());
            StepSeconds(bm->quitLevel->dua);
        }
        auto moveEnds = [&] {
            // The flag alone is not enough: the frame after it gives the open panel the chance to
            // take input away again, which the next check relies on.
            gm->canChooseBall = true;  // as the end of a move does
            Step(1);
        };
        if (c.endsUnderPanel) {
            moveEnds();
            EXPECT_FALSE(gm->canChooseBall) << "no input under the panel";
        }
        Click(c.throughQuit ? bm->quitLevel->closeBtn.get() : bm->settingPanelInside->closeBtn.get());
        // The expected value is the case flag itself: true if the move ended under the panel,
        // false if it is still running and its own end has yet to give input back.
        EXPECT_EQ(gm->canChooseBall, c.endsUnderPanel);
        if (!c.endsUnderPanel) moveEnds();
        EXPECT_TRUE(gm->canChooseBall);
    }
}

// One level scene per case: a second HUD in the same scene would answer the key too.
enum class Ending { BannerPending, ContinueOffer, WinPass, WinCard };
class EndingTest : public LevelInputTest, public testing::WithParamInterface<Ending> {};

// BannerPending and WinPass are tested right after the attempt is decided, the other two after
// waiting until their card is due. In each of them the back key and the settings button must leave
// the settings closed, input off and the five lives untouched.
TEST_P(EndingTest, TheBackKeyAndTheSettingsButtonRestWhileTheAttemptEnds) {
    Ending e = GetParam();
    Level l = LinkLevel(1);
    bool win = e == Ending::WinPass || e == Ending::WinCard;
    // The two lost endings keep a goal of five open, so running out of moves cannot turn into a
    // win.
    l.redBallCount = win ? -1 : 5;
    Enter(12, l);
    if (win) {
        gm->CheckWin();
    } else {
        gm->UpdateMove();
        gm->CheckMove();
    }
    if (e == Ending::ContinueOffer) StepSeconds(bm->lackMovesPanel->TotalDuration() + 0.5);
    if (e == Ending::WinCard) StepSeconds(GameManager::WIN_DELAY + GameManager::STAR_TAIL + 0.5);
    PressBack();
    PressBack();
    hud->settingBtn->onClick.Invoke();
    Step(1);
    EXPECT_FALSE(SettingsShown());
    EXPECT_FALSE(gm->canChooseBall);
    EXPECT_EQ(user().live, 5);
    hud->UpdateMoveNum(-1);
    EXPECT_EQ(hud->moveNum->text, "0") << "never a negative count";
}

// A new ending in the enum is tested only once it is listed here too.
INSTANTIATE_TEST_SUITE_P(Moments, EndingTest,
                         testing::Values(Ending::BannerPending, Ending::ContinueOffer, Ending::WinPass, Ending::WinCard));

enum class Card { Guide, Booster };
class TopCardTest : public LevelInputTest, public testing::WithParamInterface<Card> {};

// The first press closes the card on top, disarms a booster if one was armed, and leaves input on.
// Only the second press, with no card left, reaches the settings.
TEST_P(TopCardTest, TheBackKeyAnswersTheCardOnTopInsteadOfOpeningTheSettingsBehindIt) {
    Card card = GetParam();
    user().propBomb = 1;  // and level 1 is not visited yet: the guide opens
    Enter(card == Card::Guide ? 1 : 12, LinkLevel(20));
    // The cast gives both branches of the conditional one type: the other pointer then converts to
    // Panel* by itself.
    Panel* top = card == Card::Guide ? static_cast<Panel*>(bm->guidePanel.get()) : bm->propDescriptionPanel.get();
    if (card == Card::Booster) hud->propItems()[0]->gameObject->GetComponent<eng::Button>()->onClick.Invoke();
    ASSERT_TRUE(top->isShown());
    // The guide keeps input off while it shows, but the booster's card must leave it on, because
    // the next press on the board chooses the target.
    EXPECT_EQ(gm->canChooseBall, card == Card::Booster) << "an armed booster waits for its ball";
    PressBack();
    EXPECT_FALSE(top->isShown());
    EXPECT_FALSE(SettingsShown());
    EXPECT_FALSE(gm->isUseItem);
    EXPECT_TRUE(gm->canChooseBall);
    PressBack();
    EXPECT_TRUE(SettingsShown()) << "with nothing on top the key opens the settings";
}

INSTANTIATE_TEST_SUITE_P(Cards, TopCardTest, testing::Values(Card::Guide, Card::Booster));

// Level 6 is the link case and level 10 the other one. Both bars are checked, as they must switch
// together.
TEST_F(LevelInputTest, TheSideBarsShowOnlyInLinkMode) {
    for (int level : {6, 10}) {
        Enter(level, LinkLevel(20));
        bool link = level == 6;
        EXPECT_EQ(hud->leftJinDu->gameObject->activeSelf(), link) << level;
        EXPECT_EQ(hud->RightJinDu->gameObject->activeSelf(), link) << level;
    }
}

enum class Exit { None, Next, Double };

// Level 9 starts with 40 brushes and 480 piggy coins. The win adds 12 brushes and 5 stars, so 52
// and 485 are saved at once; two late stars make it 487 when the card opens. Doubling pays the
// same win again, 12 and 7, which gives 64 and 494. The other exits change nothing more.
TEST_F(LevelInputTest, AWinIsSavedWhenDecidedAndTheAdPaysOnlyTheDoubling) {
    for (Exit exit : {Exit::None, Exit::Next, Exit::Double}) {
        SCOPED_TRACE(static_cast<int>(exit));
        user() = UserData();
        user().brush = 40;
        user().piggyCoin = 480;
        // The arrays count from zero, so index 8 belongs to level 9. The crown is expected at the
        // same index after the win.
        user().isFirstEnterLevel[8] = true;
        Ads();
        Level l = LinkLevel(0);
        l.brush = 12;
        Enter(9, l);
        gm->starNum = 5;
        gm->CheckWin();
        // Read back from storage instead of from the running game's data, so a win held only in
        // memory would fail here.
        UserData saved = UserData::LoadData();  // as a restart after the game died would find it
        EXPECT_EQ(saved.curLevel, 10);
        EXPECT_EQ(saved.lastbrush, 40);
        EXPECT_EQ(saved.brush, 52);
        EXPECT_EQ(saved.piggyCoin, 485);
        EXPECT_TRUE(saved.hascrown[8]);
        gm->starNum += 2;  // stars still landing after the winning move
        StepSeconds(GameManager::WIN_DELAY + GameManager::STAR_TAIL + 0.5);
        ASSERT_TRUE(bm->winPanel->isShown());
        EXPECT_EQ(UserData::LoadData().piggyCoin, 487) << "banked when the card opens";
        if (exit == Exit::Next) Click(bm->winPanel->nextBtn.get());
        if (exit == Exit::Double) Click(bm->winPanel->adsBtn.get());
        // For Exit::None this is the first click on the card; for the other two it follows a
        // button that has already acted, and must not pay or advance again.
        Click(bm->winPanel->nextBtn.get());  // neither button acts twice
        saved = UserData::LoadData();
        bool doubled = exit == Exit::Double;
        EXPECT_EQ(saved.curLevel, 10);
        EXPECT_EQ(saved.lastbrush, 40);
        EXPECT_EQ(saved.brush, doubled ? 64 : 52);
        EXPECT_EQ(saved.piggyCoin, doubled ? 494 : 487);
        LetLoad();
        mainBuilds = 0;
    }
}

struct QuitCase {
    int lives;
    const char* says;
    bool heart;
};

// With 3 lives the card warns of the loss, shows the minus, and quitting leaves 2. With 0 lives
// there is nothing to take: the text speaks of progress only, the minus is hidden, and the count
// stays at 0 instead of going below it.
TEST_F(LevelInputTest, QuittingReportsNothingAndSaysWhatItCosts) {
    std::string events = analyticssdk::AnalyticsSdk::EventsPath();
    for (QuitCase c : {QuitCase{3, "You will lose a life!", true}, {0, "Your progress in this level will be lost.", false}}) {
        SCOPED_TRACE(c.lives);
        user() = UserData();
        user().live = c.lives;
        Enter(12, LinkLevel(20));
        OpenSettings();
        Click(bm->settingPanelInside->exitBtn.get());
        StepSeconds(bm->quitLevel->dua);
        eng::Transform* frame = bm->quitLevel->frame.get();
        EXPECT_EQ(frame->Find("Text")->gameObject->GetComponent<eng::Text>()->text, c.says);
        EXPECT_EQ(frame->Find("Heart/Minus")->gameObject->activeSelf(), c.heart) << "the -1";
        Click(bm->quitLevel->quitBtn.get());
        EXPECT_EQ(UserData::LoadData().live, c.lives > 0 ? c.lives - 1 : 0);
        std::ifstream in(events);
        // The empty braces are the end-of-stream iterator, so the whole file is read. If no file
        // was written the text is empty, which also counts as nothing reported.
        std::string text{std::istreambuf_iterator<char>(in), {}};
        EXPECT_EQ(text.find("Heart"), std::string::npos) << text;
        LetLoad();
    }
}

}  // namespace
