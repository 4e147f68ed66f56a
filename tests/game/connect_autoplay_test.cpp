// The autoplayer on connect levels: the router's plans on made-up boards, the checker that
// guards them, the live board as the player reads it, and whole attempts through the driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "connect_fixture.h"
#include "diagnostics/autoplay/autoplayer.h"
#include "diagnostics/autoplay/connect_router.h"
#include "diagnostics/autoplay/connect_scene.h"
#include "diagnostics/autoplay/route_check.h"
#include "engine/core/debug.h"
#include "scenes/game_statics.h"
#include "level/connect/connect_board.h"

namespace connecttest {
namespace {

using Points = ConnectRouter::Stroke;

// The area is centred on the origin, so Box(4, 2) runs from -2 to 2 across and from -1 to 1
// upwards.
ConnectLayout Box(float w, float h) {
    ConnectLayout l;
    l.areaMin = {-w / 2, -h / 2};
    l.areaMax = {w / 2, h / 2};
    return l;
}

// Points from a to b no more than 0.25 apart, as a finger would move.
Points Straight(eng::Vector2 a, eng::Vector2 b) {
    const int n = static_cast<int>(std::ceil(eng::Vector2::Distance(a, b) / 0.25f));
    Points s;
    for (int k = 0; k <= n; ++k) s.push_back(a + (b - a) * (static_cast<float>(k) / static_cast<float>(n)));
    return s;
}

// The member pointer chooses x or y. The search starts from the opposite infinity, so the first
// point replaces it; an empty stroke would return that infinity.
float Extreme(const Points& s, float eng::Vector2::*axis, bool highest) {
    float best = highest ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    for (eng::Vector2 p : s) best = highest ? std::max(best, p.*axis) : std::min(best, p.*axis);
    return best;
}

// The straight joins cross in the middle and neither pair can pass above or below the other's
// balls: the only way is for the upright pair to go round an end of the flat one.
ConnectLayout CrossedPairs() {
    ConnectLayout l = Box(4, 2);
    // The upright balls reach from 0.7 to 1.0, right up to the area's edge, which blocks the flat
    // pair. The flat balls end at 1.8, leaving a strip 0.2 wide on each side for the upright pair.
    l.balls = {{0, {-1.5f, 0}, 0.3f}, {0, {1.5f, 0}, 0.3f}, {1, {0, 0.7f}, 0.3f}, {1, {0, -0.7f}, 0.3f}};
    l.pairs = {{0, 1}, {2, 3}};
    return l;
}

TEST(ConnectRouterTest, CrossedPairsGoRoundInsteadOfThrough) {
    const ConnectLayout l = CrossedPairs();
    // Both straight lines pass through the origin. The checker must object to them, or its
    // approval of the routed strokes below would prove nothing.
    const std::vector<Points> naive{Straight({-1.5f, 0}, {1.5f, 0}), Straight({0, 0.7f}, {0, -0.7f})};
    EXPECT_NE(RouteCheck::Problem(l, naive), "");

    auto strokes = ConnectRouter().Route(l);
    ASSERT_TRUE(strokes);
    EXPECT_EQ(RouteCheck::Problem(l, *strokes), "");
    const Points& upright = (*strokes)[1];
    // A flat ball's outer edge is at 1.5 + 0.3 = 1.8, so a point beyond that on either side shows
    // the detour.
    EXPECT_TRUE(Extreme(upright, &eng::Vector2::x, false) < -1.8f ||
                Extreme(upright, &eng::Vector2::x, true) > 1.8f)
        << "the upright pair passes round a ball of the flat one";
}

TEST(ConnectRouterTest, FinishedLinesAreWallsToGoRound) {
    ConnectLayout l = Box(4, 2);
    // The two balls of kind 2 are in no pair here. They get no stroke of their own, but they still
    // narrow the space above the wall.
    l.balls = {
        {0, {-1, -0.5f}, 0.3f}, {0, {1, -0.5f}, 0.3f}, {2, {1.5f, 0.7f}, 0.2f}, {2, {-1.5f, 0.7f}, 0.2f}};
    l.lines = {{{0, -1}, {0, 0.4f}}};  // up from the bottom edge, open above
    l.pairs = {{0, 1}};
    auto strokes = ConnectRouter().Route(l);
    ASSERT_TRUE(strokes);
    EXPECT_EQ(RouteCheck::Problem(l, *strokes), "");
    // The wall ends at 0.4 and has a width, so the stroke must rise above its end by more than
    // half of that.
    EXPECT_GT(Extreme((*strokes)[0], &eng::Vector2::y, true), 0.4f + l.lineHalfWidth);

    // Closed over the top as well, the wall leaves no way through.
    l.lines = {{{0, -1}, {0, 1}}};
    // The paired balls stand at x = -1 and x = 1, on opposite sides of a line that now spans the
    // full height. The router has to report failure, not return a partial plan.
    EXPECT_FALSE(ConnectRouter().Route(l));
}

struct Unroutable {
    const char* name;
    // Changes a fresh copy of the crossed pairs, which has a route until this breaks it.
    std::function<void(ConnectLayout&)> spoil;
};

TEST(ConnectRouterTest, GivesUpOnBoardsWithoutAnAnswer) {
    const Unroutable cases[] = {
        {"ball in a closed loop",
         [](ConnectLayout& l) {
             // The loop runs round the ball at (-1.5, 0) without touching it, so the layout is
             // well formed but the ball's partner cannot be reached.
             l.lines = {{{-1.9f, -0.5f}, {-1.1f, -0.5f}, {-1.1f, 0.5f}, {-1.9f, 0.5f}, {-1.9f, -0.5f}}};
         }},
        {"pair index off the list",
         [](ConnectLayout& l) {
             // The layout has four balls, so 3 is the last valid index.
             l.pairs = {{0, 7}};
         }},
        {"negative pair index",
         [](ConnectLayout& l) {
             l.pairs = {{-1, 1}};
         }},
        {"a ball paired with itself",
         [](ConnectLayout& l) {
             l.pairs = {{0, 0}};
         }},
        {"area of no size", [](ConnectLayout& l) { l.areaMax = l.areaMin; }},
        {"area not a number", [](ConnectLayout& l) { l.areaMax.x = std::nanf(""); }},
        {"area past every grid",
         [](ConnectLayout& l) {
             // The size is finite, so a test for not-a-number does not catch it; the number of
             // grid cells it would take is what rules it out.
             l.areaMax = {1e30f, 1e30f};
         }},
        {"ball outside the area",
         [](ConnectLayout& l) {
             l.balls[1].centre = {9, 0};
         }},
        {"line point not a number",
         [](ConnectLayout& l) {
             // Comparisons with not-a-number are false, so a bad coordinate can slip past an
             // ordinary range test and needs its own case.
             l.lines = {{{0, 0}, {std::nanf(""), 1}}};
         }},
    };
    for (const Unroutable& c : cases) {
        SCOPED_TRACE(c.name);
        ConnectLayout l = CrossedPairs();
        c.spoil(l);
        EXPECT_FALSE(ConnectRouter().Route(l));
    }
    // A board with no open pairs is not a failure: the result is present and holds no strokes,
    // unlike the empty result in the cases above.
    ConnectLayout done = CrossedPairs();
    done.pairs.clear();
    auto none = ConnectRouter().Route(done);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
}

struct Fault {
    const char* name;
    std::function<void(ConnectLayout&, std::vector<Points>&)> make;
    // A part of the message that the checker must give, so that a case cannot pass by failing for
    // some other reason.
    const char* says;
};

// Two flat pairs one above the other, drawn straight; each case spoils one thing.
TEST(RouteCheckTest, FindsEveryWayAStrokeWouldFail) {
    ConnectLayout l = Box(4, 2);
    l.balls = {{0, {-1.5f, 0.5f}, 0.3f},
               {0, {1.5f, 0.5f}, 0.3f},
               {1, {-1.5f, -0.5f}, 0.3f},
               {1, {1.5f, -0.5f}, 0.3f}};
    l.pairs = {{0, 1}, {2, 3}};
    const std::vector<Points> good{Straight({-1.5f, 0.5f}, {1.5f, 0.5f}),
                                   Straight({-1.5f, -0.5f}, {1.5f, -0.5f})};
    ASSERT_EQ(RouteCheck::Problem(l, good), "");

    // Most cases depend on small distances. Stopping short drops two points because the points are
    // 0.25 apart: with one dropped the stroke would end at 1.25, still inside the ball of radius
    // 0.3 at 1.5.
    const Fault cases[] = {
        {"starts beside its ball",
         [](ConnectLayout&, std::vector<Points>& s) {
             // This start is 0.4 from the ball's centre, just outside its radius of 0.3.
             s[0].front() = {-1.1f, 0.5f};
         },
         "does not start"},
        {"stops short", [](ConnectLayout&, std::vector<Points>& s) { s[0].resize(s[0].size() - 2); },
         "does not end"},
        {"a move the board ignores",
         [](ConnectLayout&, std::vector<Points>& s) {
             // The extra point is only 0.05 from the first one, too short a step to count as a
             // move.
             s[0].insert(s[0].begin() + 1, {-1.45f, 0.5f});
         },
         "moves too little"},
        {"leaves the area",
         [](ConnectLayout&, std::vector<Points>& s) {
             s[0].insert(s[0].begin() + 2, {-0.5f, 1.05f});
         },
         "leaves the area"},
        {"brushes a foreign ball",
         [](ConnectLayout& l, std::vector<Points>&) {
             // The ball reaches down to 0.75 - 0.3 = 0.45, over the stroke at 0.5. It is added
             // after the four others, hence its number 4 in the message.
             l.balls.push_back({2, {0, 0.75f}, 0.3f});
         },
         "touches ball 4"},
        {"comes within a line's width of the other",
         [](ConnectLayout&, std::vector<Points>& s) {
             // The second stroke stops at 0.45, just 0.05 below the first. They never cross, so
             // only a check that takes the line's width into account finds this.
             s[1] = Straight({-1.5f, -0.5f}, {0, 0.45f});
             s[1].push_back({1.5f, -0.5f});
         },
         "strokes 0 and 1 touch"},
        {"crosses a finished line",
         [](ConnectLayout& l, std::vector<Points>&) {
             l.lines = {{{0, -1}, {0, 1}}};
         },
         "touches finished line"},
        {"one stroke short", [](ConnectLayout&, std::vector<Points>& s) { s.pop_back(); },
         "1 strokes for 2 pairs"},
    };
    for (const Fault& c : cases) {
        SCOPED_TRACE(c.name);
        ConnectLayout layout = l;
        std::vector<Points> strokes = good;
        c.make(layout, strokes);
        // The search also fails on an empty message, so a fault that goes unnoticed is reported
        // here too.
        EXPECT_NE(RouteCheck::Problem(layout, strokes).find(c.says), std::string::npos)
            << RouteCheck::Problem(layout, strokes);
    }
}

// ---- The live board ----

std::vector<int> ConnectSlots() {
    std::vector<int> slots{1};
    // Slot 1 and each fifth slot from there up to the last are the connect levels; the routed test
    // runs once for each.
    for (int s = 5; s <= LevelManager::kSlotCount; s += 5) slots.push_back(s);
    return slots;
}

class ConnectSceneTest : public ConnectTest {};

TEST_F(ConnectSceneTest, ReadsTheBoardAndFollowsItsLines) {
    Play(100);
    auto board = ConnectScene::Read();
    ASSERT_TRUE(board);
    const ConnectLayout& l = board->layout;
    ASSERT_EQ(l.balls.size(), Balls().size());
    EXPECT_EQ(l.pairs.size(), l.balls.size() / 2);
    for (auto [a, b] : l.pairs)
        EXPECT_EQ(l.balls[static_cast<size_t>(a)].kind, l.balls[static_cast<size_t>(b)].kind);
    EXPECT_FLOAT_EQ(l.areaMin.x, ConnectBoard::MIN_X);
    EXPECT_FLOAT_EQ(l.areaMax.y, ConnectBoard::MAX_Y);
    EXPECT_NEAR(l.balls[0].radius, 0.36f, 1e-4f);
    EXPECT_EQ(board->joined, 0);
    EXPECT_TRUE(l.lines.empty());

    auto strokes = ConnectRouter().Route(l);
    ASSERT_TRUE(strokes);
    // The pair is noted before drawing, so it can be looked for among the open pairs read
    // afterwards.
    const auto first = l.pairs.front();
    std::vector<eng::Vector3> points((*strokes)[0].begin(), (*strokes)[0].end());
    Stroke(points);
    auto after = ConnectScene::Read();
    ASSERT_TRUE(after);
    // Joined counts balls, not pairs, so one finished line gives 2.
    EXPECT_EQ(after->joined, 2);
    EXPECT_EQ(after->layout.lines.size(), 1u);
    EXPECT_EQ(after->layout.pairs.size(), l.pairs.size() - 1);
    for (auto pair : after->layout.pairs) EXPECT_NE(pair, first) << "a joined pair is no longer open";
}

class ConnectRoutedTest : public ConnectTest, public ::testing::WithParamInterface<int> {};

// Planned from the live board alone, every line is drawn whole with the real pointer.
TEST_P(ConnectRoutedTest, RoutedLinesWinTheLevel) {
    const int slot = GetParam();
    Play(slot);
    const Level& record = LevelManager::Instance()->currentlevelData;
    auto board = ConnectScene::Read();
    ASSERT_TRUE(board);
    // The strokes are planned once, before the first is drawn. They must therefore keep clear of
    // one another, as each finished line becomes a wall for the next.
    auto strokes = ConnectRouter().Route(board->layout);
    ASSERT_TRUE(strokes);
    for (size_t i = 0; i < strokes->size(); ++i) {
        SCOPED_TRACE(testing::Message() << "stroke " << i);
        // The level may end only with the last stroke; an earlier end would leave planned lines
        // undrawn.
        ASSERT_FALSE(gm->isGameOver);
        const int before = FinishedLines();
        Stroke(std::vector<eng::Vector3>((*strokes)[i].begin(), (*strokes)[i].end()));
        ASSERT_EQ(FinishedLines(), before + 1);
        host.StepSeconds(0.5);  // the reached ball's punch
    }
    EXPECT_FALSE(LoggedText("失败1"));
    EXPECT_FALSE(LoggedText("失败2"));
    EXPECT_TRUE(gm->isGameOver);
    EXPECT_TRUE(player().isFinished());
    // One move is charged per stroke, so a failed or repeated line would show up as a lower
    // number.
    EXPECT_EQ(player().currentMove, record.moveNum - static_cast<int>(strokes->size()));
}

INSTANTIATE_TEST_SUITE_P(AllBoards, ConnectRoutedTest, ::testing::ValuesIn(ConnectSlots()),
                         [](const auto& info) { return "Slot" + std::to_string(info.param); });

// ---- Whole attempts ----

// An attempt points process-wide settings at its folder; the reset keeps them from later tests.
class ConnectAutoplayTest : private GameStatics, public ::testing::TestWithParam<int> {
protected:
    ConnectAutoplayTest() { eng::Debug::SetEcho(false); }
    // Members are destroyed before base classes, so the folder goes first and the settings are
    // reset after it.
    eng::test::TempDir home;
};

// Level 1 also opens the one-time guide, which the player has to close first.
TEST_P(ConnectAutoplayTest, WinsWithOneLinePerPair) {
    const int level = GetParam();
    AttemptResult r;
    int pairs = 0;
    {
        Autoplayer autoplayer(home / "run");
        r = autoplayer.Play(level, 7);
        // The board is read while the autoplayer still exists. Balls are halved because the
        // layout's pair list holds only open pairs, and joined ones have left it. If no board can
        // be read, the count stays 0 and the move check fails.
        if (auto board = ConnectScene::Read()) pairs = static_cast<int>(board->layout.balls.size() / 2);
    }
    EXPECT_EQ(r.mode, "Connect");
    EXPECT_TRUE(r.won) << r.ToJson().dump();
    EXPECT_TRUE(r.causes.empty()) << r.ToJson().dump();
    EXPECT_EQ(r.moves, pairs) << "no line failed";
    // A win with one move per pair leaves the budget less the pairs; any failed line would cost
    // more.
    EXPECT_EQ(r.movesLeft, r.moveBudget - pairs);
    EXPECT_GT(r.stars, 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, ConnectAutoplayTest, ::testing::Values(1, 45, 100, 150),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace connecttest
