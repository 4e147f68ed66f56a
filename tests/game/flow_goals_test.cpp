// Goal counters, the tokens they send and the icons those tokens lower.
#include <cmath>

#include "level/trail_ball.h"
#include "level_flow_fixture.h"

namespace {

using flowtest::LevelFlowTest;

// One whole token flight plus 0.1 seconds, so that tokens sent just before the wait have landed
// when it ends.
constexpr double kTokenFlight = TrailBall::FLIGHT_DELAY + TrailBall::FLIGHT_TIME + 0.1;

TEST_F(LevelFlowTest, RedAndAnyColourGoalsCountTheirOwnTokens) {
    Level l = LinkLevel(20);
    l.redBallCount = 3;
    l.anyBallCount = 5;
    StartLevel(2, l);
    // Each red ball counts for both goals: red goes 3, 2, 1, 0 and then stays, while the
    // any-colour goal drops once per ball from 5 to 1.
    for (int i = 0; i < 4; ++i) gm->CheckTarget(MakeBall(EColor_Type::Red));
    EXPECT_EQ(gm->player->currentRedBall, 0);
    EXPECT_EQ(gm->player->currentAnyBall, 1);
    // The counters move at once; the icons only when the tokens land.
    EXPECT_EQ(GoalNumber(0), "3");
    EXPECT_EQ(GoalNumber(5), "5");
    StepSeconds(kTokenFlight);
    EXPECT_EQ(GoalNumber(5), "1");
    EXPECT_TRUE(hud->uiBalls[0]->IsFinished());  // red ticked after its third ball
    EXPECT_FALSE(hud->uiBalls[5]->IsFinished());
    gm->CheckTarget(MakeBall(EColor_Type::Green));
    EXPECT_EQ(gm->player->currentAnyBall, 0);
    // No frame has passed since the green ball, so the icon ticks as soon as the counter reaches 0
    // and does not wait for the token to land.
    EXPECT_TRUE(hud->uiBalls[5]->IsFinished());
    EXPECT_TRUE(gm->player->isFinished());
}

TEST_F(LevelFlowTest, TokensLandOnTheirIconAndGoBackToThePool) {
    Level l = LinkLevel(20);
    l.redBallCount = 10;
    StartLevel(2, l);
    gm->CheckTarget(MakeBall(EColor_Type::Red, {1, -3, 0}));
    Step(2);
    auto* pool = PoolMgr::Instance();
    // The pool has an entry for a name only once an object of that name has been given back, so a
    // missing entry means the token is still in use.
    EXPECT_EQ(pool->poolDic.count("Trail_Red"), 0u);  // still flying
    StepSeconds(kTokenFlight);
    ASSERT_EQ(pool->poolDic.count("Trail_Red"), 1u);
    // A parked token keeps the position it landed on, which is why it can be compared with the
    // icon after the flight.
    eng::GameObject* token = pool->poolDic.at("Trail_Red").poolList.at(0).get();
    eng::Vector3 icon = hud->GoalWorldPosition(0, {});
    EXPECT_NEAR(token->transform()->position().x, icon.x, 1e-3);
    EXPECT_NEAR(token->transform()->position().y, icon.y, 1e-3);
    EXPECT_EQ(GoalNumber(0), "9");
    EXPECT_EQ(pool->poolDic.count("Ab_Red"), 0u);  // the arrival effect is out, not parked
}

TEST_F(LevelFlowTest, PinkAndSpentColoursOnlyFeedTheAnyColourGoal) {
    Level l = LinkLevel(20);
    // A blue goal of 0 is one that has been reached, unlike -1, which means no goal.
    l.blueBallCount = 0;
    l.anyBallCount = 2;
    StartLevel(2, l);
    gm->CheckTarget(MakeBall(EColor_Type::Pink));
    // The pink ball leaves the any-colour counter at 2; the blue ball below lowers it to 1 while
    // its own counter stays at 0.
    EXPECT_EQ(gm->player->currentAnyBall, 2);
    gm->CheckTarget(MakeBall(EColor_Type::Bule));
    EXPECT_EQ(gm->player->currentBlueBall, 0);
    EXPECT_EQ(gm->player->currentAnyBall, 1);
    StepSeconds(kTokenFlight);
    EXPECT_EQ(PoolMgr::Instance()->poolDic.count("Trail_Bule"), 1u);
    EXPECT_EQ(PoolMgr::Instance()->poolDic.at("Trail_Bule").poolList.size(), 1u);  // one token, to icon 5
    EXPECT_EQ(GoalNumber(5), "1");
}

TEST_F(LevelFlowTest, AnyColourGoalOfZeroSendsOneTokenAndStaysDone) {
    Level l = LinkLevel(20);
    l.anyBallCount = 0;
    StartLevel(2, l);
    EXPECT_TRUE(gm->player->isFinished());
    // The first ball takes the counter from 0 to -1 and the second finds -1 and sends nothing.
    // Both values count as finished, so the level stays done throughout.
    gm->CheckTarget(MakeBall(EColor_Type::Orange));
    gm->CheckTarget(MakeBall(EColor_Type::Orange));
    EXPECT_EQ(gm->player->currentAnyBall, -1);
    EXPECT_TRUE(gm->player->isFinished());
    StepSeconds(kTokenFlight);
    EXPECT_EQ(PoolMgr::Instance()->poolDic.at("Trail_Orange").poolList.size(), 1u);
}

TEST_F(LevelFlowTest, PearlIceAndWaterLowerTheirIconsAtOnce) {
    Level l = LinkLevel(20);
    l.pearlCount = 1;
    l.iceCount = 2;
    l.waterCount = 1;
    StartLevel(2, l);
    gm->CheckTarget(MakeBall(EColor_Type::Pearl));
    // These goals are checked without stepping a frame, because no token has to land before their
    // icons change.
    EXPECT_EQ(gm->player->pearl, 0);
    EXPECT_TRUE(hud->uiBalls[6]->IsFinished());
    gm->CheckTarget(MakeBall(EColor_Type::Pearl));  // past the goal: stays at 0
    EXPECT_EQ(gm->player->pearl, 0);
    gm->player->CheckIceTarget();
    EXPECT_EQ(GoalNumber(8), "1");
    gm->player->CheckIceTarget();
    // The counter goes 2, 1, 0 and this third call must not take it to -1.
    gm->player->CheckIceTarget();  // nothing left to break
    EXPECT_EQ(gm->player->ice, 0);
    EXPECT_TRUE(hud->uiBalls[8]->IsFinished());
    // Pearl and ice are done but one water is still open, and a single open goal is enough to keep
    // the level unfinished.
    EXPECT_FALSE(gm->player->isFinished());
    gm->player->CheckWaterTarget();
    EXPECT_EQ(gm->player->water, 0);
    EXPECT_TRUE(gm->player->isFinished());
}

TEST_F(LevelFlowTest, LineGoalsTickAndUntickTheirConnectIcon) {
    Level l = LinkLevel(20);
    l.redLine = 1;
    l.blueLine = -1;
    StartLevel(5, l);
    ASSERT_EQ(gm->type, Game_Type::Connect);
    EXPECT_EQ(gm->player->currentRedBall, -1);  // ball goals stay off in connect mode
    Ball* red = MakeBall(EColor_Type::Red);
    // The second argument is added to the lines still owed: -1 for a line closed takes 1 to 0 and
    // ticks the icon, and +1 for a line broken again brings back 1 and removes the tick.
    gm->player->UpdateLine(red, -1);
    EXPECT_EQ(gm->player->currentRedLine, 0);
    EXPECT_TRUE(hud->uiBalls2[1]->getImage->activeSelf());
    gm->player->UpdateLine(red, 1);
    EXPECT_EQ(gm->player->currentRedLine, 1);
    EXPECT_FALSE(hud->uiBalls2[1]->getImage->activeSelf());
    gm->player->UpdateLine(MakeBall(EColor_Type::Pearl), -1);  // no line of that kind
    EXPECT_EQ(gm->player->currentRedLine, 1);
}

TEST_F(LevelFlowTest, IsFinishedLooksOnlyAtTheGoalsOfItsMode) {
    StartLevel(5, LinkLevel(10));
    Player& p = *gm->player;
    // Both -1 (no goal) and 0 (goal reached) count as finished, so the mix of the two must pass.
    p.currentRedLine = p.currentOrangeLine = p.currentGreenLine = p.currentPurpleLine = p.currentPinkLine = -1;
    p.currentBlueLine = 0;
    p.currentRedBall = 4;  // a ball goal, ignored in connect mode
    EXPECT_TRUE(p.isFinished());
    p.currentBlueLine = 1;
    EXPECT_FALSE(p.isFinished());
    // Only the mode changes what is looked at: the blue line still stands at 1, and the red balls
    // now have to be 0.
    gm->type = Game_Type::Eliminate;
    p.currentRedBall = 0;
    EXPECT_TRUE(p.isFinished());  // the line still open is ignored in link mode
}

TEST(TrailBallPath, TwentyPointsEndingOnTheTarget) {
    // Point i lies at t = (i + 1) / 20, so the start itself is left out and index 9 is the middle.
    // There the curve weighs start, control and end by 0.25, 0.5 and 0.25: x = 0.5 * 2 + 0.25 * 4
    // = 2 and y = 0.5 * 4 = 2.
    auto path = TrailBall::FlightPath({0, 0, 0}, {2, 4, 0}, {4, 0, 0});
    ASSERT_EQ(path.size(), 20u);
    EXPECT_NEAR(path[9].x, 2, 1e-5);  // t = 0.5
    EXPECT_NEAR(path[9].y, 2, 1e-5);
    EXPECT_EQ(path.back(), (eng::Vector3{4, 0, 0}));
}

TEST_F(LevelFlowTest, ControlPointSwingsTwoLeftOrOneRightOfTheMidpoint) {
    Level l = LinkLevel(20);
    l.redBallCount = 5;
    StartLevel(2, l);
    eng::Vector3 start{0.5f, -3, 0};
    float mid = (start.x + hud->GoalWorldPosition(0, start).x) / 2;
    bool seen[4] = {};
    // The offset is drawn at random. With four equally likely values, 60 draws miss a given one
    // with a chance of 0.75 to the power of 60, about 3 in 100 million.
    for (int i = 0; i < 60; ++i) {
        auto* go = eng::GameObject::Create("Trail_Red");
        go->transform()->SetPosition(start);
        auto* trail = go->AddComponent<TrailBall>();
        // The control point is chosen inside DoMove, so it can be read without stepping a frame.
        trail->DoMove(0);
        float off = trail->controlPoint().x - mid;
        ASSERT_NEAR(off, std::round(off), 1e-4);
        int k = static_cast<int>(std::round(off));
        // These two limits must stop the test before the next write, since k + 2 is an index into
        // an array of four.
        ASSERT_GE(k, -2);
        ASSERT_LE(k, 1);
        seen[k + 2] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1] && seen[2] && seen[3]);
}

}  // namespace
