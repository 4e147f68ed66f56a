// The autoplayer's two player models: each replays the same attempt from the same seed, the
// casual one needs more moves than the strong one on the same boards, its habits on hand-made
// boards, and the balance report's bands, continue figures and curve rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diagnostics/autoplay/autoplayer.h"
#include "diagnostics/autoplay/balance_report.h"
#include "diagnostics/autoplay/budget_advisor.h"
#include "diagnostics/autoplay/casual_chooser.h"
#include "diagnostics/autoplay/casual_strokes.h"
#include "engine/core/debug.h"
#include "engine/temp_dir.h"
#include "scenes/game_statics.h"

namespace {

// ---- Whole attempts ----

class SimPlayerModelTest : private GameStatics, public ::testing::Test {
protected:
    SimPlayerModelTest() { eng::Debug::SetEcho(false); }

    AttemptResult Play(const PlayerModel& model, int level, unsigned long long seed, int extraMoves = 0) {
        Autoplayer::Options options;
        options.player = model;
        options.extraMoves = extraMoves;
        Autoplayer autoplayer(home / "run", options);
        return autoplayer.Play(level, seed);
    }

    eng::test::TempDir home;
};

TEST_F(SimPlayerModelTest, EachModelReplaysAnAttemptFromItsSeed) {
    for (const PlayerModel& model : {PlayerModel::Strong(), PlayerModel::Casual()})
        for (int level : {9, 20}) {
            SCOPED_TRACE(testing::Message() << model.Name() << " level " << level);
            AttemptResult a = Play(model, level, 11), b = Play(model, level, 11);
            EXPECT_EQ(a.player, model.Name());
            EXPECT_TRUE(a.causes.empty() || !BalanceReport::IsFault(a.causes.front())) << a.ToJson().dump();
            EXPECT_EQ(a.won, b.won);
            EXPECT_EQ(a.moves, b.moves);
            EXPECT_EQ(a.movesLeft, b.movesLeft);
            EXPECT_EQ(a.causes, b.causes);
            EXPECT_EQ(a.detail, b.detail);
        }
}

// With moves to spare both finish every attempt, so the moves they took compare the two fairly.
TEST_F(SimPlayerModelTest, CasualNeedsMoreMovesThanStrongOnTheSameBoards) {
    int strong = 0, casual = 0;
    for (int level : {3, 18, 100})
        for (unsigned long long seed : {1ull, 2ull, 3ull}) {
            AttemptResult s = Play(PlayerModel::Strong(), level, seed, 40);
            AttemptResult c = Play(PlayerModel::Casual(), level, seed, 40);
            ASSERT_TRUE(s.won) << s.ToJson().dump();
            ASSERT_TRUE(c.won) << c.ToJson().dump();
            strong += s.moves;
            casual += c.moves;
        }
    EXPECT_GT(casual, strong + strong / 5);
}

// Out of moves, the attempt buys the three moves once when the goals are within the threshold,
// and plays them; with no threshold it fails at once. The casual player seldom wins level 18.
TEST_F(SimPlayerModelTest, BuysTheContinueOnANearMissOnly) {
    Autoplayer::Options options;
    options.player = PlayerModel::Casual();
    options.continueBalls = 1000;
    AttemptResult bought;
    unsigned long long seed = 1;
    for (; seed <= 8 && !bought.continued; ++seed) bought = Autoplayer(home / "a", options).Play(18, seed);
    ASSERT_TRUE(bought.continued) << bought.ToJson().dump();
    EXPECT_TRUE(bought.nearMiss);
    EXPECT_FALSE(bought.wonOnBudget());
    EXPECT_GT(bought.leftAtFail, 0);
    EXPECT_GT(bought.moves, bought.moveBudget);
    EXPECT_LE(bought.moves, bought.moveBudget + 3);
    EXPECT_TRUE(bought.won || !bought.causes.empty());

    options.continueBalls = 0;
    AttemptResult declined = Autoplayer(home / "b", options).Play(18, seed - 1);
    EXPECT_FALSE(declined.continued);
    EXPECT_FALSE(declined.nearMiss);
    EXPECT_FALSE(declined.won);
    EXPECT_EQ(declined.moves, declined.moveBudget);
    EXPECT_EQ(declined.leftAtFail, bought.leftAtFail) << "the same attempt up to the offer";
}

// ---- Habits on hand-made boards ----

BoardSnapshot StripedBoard() {
    // Long rows of one colour each: every chain the strong player could want is longer than 5.
    BoardSnapshot b = BoardSnapshot::Empty(6, 8);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 8; ++c) b.At(r, c) = r % 3 == 0 ? 0 : r % 3 == 1 ? 1 : 2;
    b.anyNeed = 40;
    return b;
}

TEST(SimCasualChooser, SeesShortChainsMostlyAndRepeatsForASeed) {
    const BoardSnapshot b = StripedBoard();
    PlayerModel model = PlayerModel::Casual();
    CasualChooser one(model, 3), two(model, 3);
    int longest = 0;
    for (int move = 0; move < 40; ++move) {
        auto a = one.Choose(b), c = two.Choose(b);
        ASSERT_TRUE(a && c);
        EXPECT_EQ(a->cells, c->cells);
        longest = std::max(longest, static_cast<int>(a->cells.size()));
        EXPECT_LE(static_cast<int>(a->cells.size()), model.mediumChain);
    }
    EXPECT_EQ(longest, model.mediumChain) << "medium chains are seen on some moves";
    auto strong = MoveChooser::Choose(b);
    ASSERT_TRUE(strong);
    EXPECT_GT(static_cast<int>(strong->cells.size()), model.mediumChain);

    model.mediumChance = 0;
    CasualChooser shortSighted(model, 3);
    for (int move = 0; move < 20; ++move) EXPECT_LE(static_cast<int>(shortSighted.Choose(b)->cells.size()), 5);
}

TEST(SimCasualStrokes, TriesBlockedPairsStraightAndSlipsOntoAnotherColour) {
    ConnectLayout l;
    l.areaMin = {-3, -2};
    l.areaMax = {3, 2};
    // Pair 0 has a red ball in the way of its straight join; pair 1 is clear.
    l.balls = {{0, {-2, 0}, 0.3f}, {0, {2, 0}, 0.3f}, {1, {0, 0}, 0.3f}, {1, {0.5f, 1.5f}, 0.3f}};
    l.pairs = {{0, 1}, {2, 3}};
    EXPECT_TRUE(CasualStrokes::Blocked(l, {0, 1}));
    EXPECT_FALSE(CasualStrokes::Blocked(l, {2, 3}));
    auto straight = CasualStrokes::Straight(l, {0, 1});
    ASSERT_TRUE(straight);
    EXPECT_EQ(straight->front(), l.balls[0].centre);
    EXPECT_EQ(straight->back(), l.balls[1].centre);
    EXPECT_FALSE(CasualStrokes::Straight(l, {2, 3}));
    auto slip = CasualStrokes::Slip(l, 3);
    ASSERT_TRUE(slip);
    EXPECT_EQ(slip->back(), l.balls[1].centre) << "the nearest ball of another colour";

    // A free ball of the pair's own colour on the way would join the wrong pair: no straight try.
    l.balls[2].kind = 0;
    l.balls[3].kind = 0;
    EXPECT_FALSE(CasualStrokes::Straight(l, {0, 1}));
    // Indexes off the board are refused.
    EXPECT_FALSE(CasualStrokes::Straight(l, {0, 9}));
    EXPECT_FALSE(CasualStrokes::Slip(l, -1));
}

// ---- The report ----

AttemptResult Attempt(int level, int diff, const char* player, bool won, bool nearMiss = false, bool saved = false) {
    AttemptResult r;
    r.level = level;
    r.levelDiff = diff;
    r.player = player;
    r.moveBudget = 10;
    r.won = won || saved;
    r.nearMiss = nearMiss;
    r.continued = nearMiss;
    if (!r.won) r.causes = {"red"};
    return r;
}

// Adds `n` attempts of a level for a model, the first `wins` of them won on budget.
void AddRuns(BalanceReport& report, int level, int diff, const char* player, int n, int wins, int nearMisses = 0,
             int saves = 0) {
    for (int i = 0; i < n; ++i) {
        bool won = i < wins, near = !won && i < wins + nearMisses;
        report.Add(Attempt(level, diff, player, won, near, near && i < wins + saves));
    }
}

bool Mentions(const std::vector<std::string>& findings, const std::string& text) {
    for (const auto& f : findings)
        if (f.find(text) != std::string::npos) return true;
    return false;
}

TEST(SimBalanceReport, JudgesBandsContinuesAndTheCurve) {
    struct Case {
        const char* name;
        int diff, previousDiff, casualWins, nearMisses, saves, strongWins;
        const char* finding;  // empty: none about this level
    };
    const Case cases[] = {
        {"normal in band", 0, 0, 80, 0, 0, 100, ""},
        {"normal too easy", 0, 0, 100, 0, 0, 100, "outside 70 %-95 %"},
        {"hard too easy", 1, 0, 80, 0, 0, 100, "outside 35 %-60 %"},
        {"super hard in band", 2, 0, 25, 30, 20, 90, ""},
        {"hard, continue saves too few", 1, 0, 50, 30, 5, 100, "save 5 of 30"},
        {"rest after super hard too hard", 0, 2, 85, 0, 0, 100, "outside 90 %-100 %"},
        {"strong never wins", 1, 0, 0, 0, 0, 0, "strong player never won"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BalanceReport report;
        AddRuns(report, 40, c.previousDiff, "casual", 100, 90);
        AddRuns(report, 41, c.diff, "casual", 100, c.casualWins, c.nearMisses, c.saves);
        AddRuns(report, 41, c.diff, "strong", 100, c.strongWins);
        // Findings on level 41 itself, and on its label's continue figures (level 40 has none).
        std::vector<std::string> about41;
        for (const auto& f : report.Findings())
            if (f.rfind("level 41", 0) == 0 || f.find("near misses") != std::string::npos) about41.push_back(f);
        if (*c.finding)
            EXPECT_TRUE(Mentions(about41, c.finding)) << (about41.empty() ? "no finding" : about41.front());
        else
            EXPECT_TRUE(about41.empty()) << about41.front();
        const std::vector<LevelFigures> levels = report.Levels();
        const ModelFigures* casual = levels.back().Of("casual");
        ASSERT_TRUE(casual);
        EXPECT_DOUBLE_EQ(casual->winRate, c.casualWins / 100.0) << "bought moves do not count as wins";
        EXPECT_EQ(casual->saves, c.saves);
    }
}

TEST(SimBalanceReport, CurveWantsSpikesApartAndARestAfterEachSuperHardLevel) {
    BalanceReport report;
    const int diffs[] = {0, 0, 1, 1, 0, 2, 0};  // levels 1-7; no hard level by 10 is not judged on 7 levels
    for (int i = 0; i < 7; ++i) AddRuns(report, i + 1, diffs[i], "casual", 10, i == 6 ? 8 : 9);
    auto findings = report.Findings();
    EXPECT_TRUE(Mentions(findings, "levels 3 and 4 are both hard"));
    EXPECT_TRUE(Mentions(findings, "level 7 after super-hard level 6 is no rest"));
    EXPECT_FALSE(Mentions(findings, "no hard level by"));
}

// On a run with moves to spare, the budget is read off the moves each attempt took.
TEST(SimBudgetAdvisor, PutsTheCasualWinRateWhereTheBandAims) {
    auto runs = [](std::vector<int> moves, const char* mode) {
        std::vector<AttemptResult> out;
        for (int m : moves) {
            AttemptResult r;
            r.mode = mode;
            r.moveBudget = 10;
            r.extraMoves = 40;
            r.won = m > 0;
            r.moves = m > 0 ? m : 50;
            out.push_back(r);
        }
        return out;
    };
    // Ten attempts: won in 6, 7, ..., 13 moves, two never.
    const auto casual = runs({6, 7, 8, 9, 10, 11, 12, 13, 0, 0}, "Eliminate");
    const auto strong = runs({5, 5, 5, 6, 6, 6, 6, 7, 7, 7}, "Eliminate");
    EXPECT_DOUBLE_EQ(BudgetAdvisor::WinRateAt(casual, 10), 0.5);
    EXPECT_EQ(BudgetAdvisor::Suggest(casual, strong, {0.35, 0.6, 0.48}), 10);
    EXPECT_EQ(BudgetAdvisor::Suggest(casual, strong, {0.7, 0.95, 0.85}), 13);
    // The strong player must win at least once, so no budget under its fewest moves.
    EXPECT_EQ(BudgetAdvisor::Suggest(runs({3, 3, 3, 3, 0, 0, 0, 0, 0, 0}, "Eliminate"), strong, {0.15, 0.35, 0.25}),
              5);
    // A connect board keeps two moves over its pairs (the fewest moves anyone joined them in).
    EXPECT_EQ(BudgetAdvisor::Suggest(runs({4, 4, 4, 4, 4, 4, 4, 4, 4, 4}, "Connect"), runs({4}, "Connect"),
                                     {0.7, 0.95, 0.85}),
              6);
    EXPECT_FALSE(BudgetAdvisor::Suggest({}, strong, {0.7, 0.95, 0.85}));
    // A win past moveNum on such a run is no win on the level's budget.
    EXPECT_FALSE(casual[6].wonOnBudget());
    EXPECT_TRUE(casual[4].wonOnBudget());
}

}  // namespace
