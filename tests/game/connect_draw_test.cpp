// Drawing lines on a connect board with the pointer: steps, border, joins, undo, failures, moves.
#include "board/static_def.h"
#include "connect_fixture.h"
#include "engine/physics/mesh_collider.h"
#include "level_ui/lack_moves_panel.h"

namespace connecttest {
namespace {

// Level 1: blue pair on y 0.715 and red pair on y 1.815, each from x -1.65 to 1.65; played with
// 6 moves whatever the shipped file gives it, so the counts below do not move with tuning.
constexpr float kLeft = -1.65f, kRight = 1.65f, kBlueY = 0.715f, kRedY = 1.815f;
const eng::Vector3 kBlueA{kLeft, kBlueY, 0}, kBlueB{kRight, kBlueY, 0};
const eng::Vector3 kRedA{kLeft, kRedY, 0}, kRedB{kRight, kRedY, 0};
constexpr int kRedIcon = 1;  // connect-mode goal icons: blue, red, green, orange, purple, pink

std::vector<eng::Vector3> Across(eng::Vector3 from, eng::Vector3 to) {
    std::vector<eng::Vector3> points;
    for (int i = 0; i <= 6; ++i) points.push_back(from + (to - from) * (static_cast<float>(i) / 6));
    return points;
}

Level SixMoves() {
    Level l = LevelManager::ReadLevel(1);
    l.moveNum = 6;
    return l;
}

bool TickShown(StaticUI_Inside* hud, int icon) {
    return hud->uiBalls2[static_cast<size_t>(icon)]->getImage->activeSelf();
}

TEST_F(ConnectTest, PointsComeEveryTenthOfAUnitAndStayInsideTheArea) {
    const Level level = SixMoves();
    Play(1, &level);
    Down(kBlueA);
    eng::LineRenderer* line = draw->currentLine();
    ASSERT_NE(line, nullptr);
    EXPECT_FLOAT_EQ(line->startWidth, 0.2f);
    EXPECT_FLOAT_EQ(line->endWidth, 0.2f);
    EXPECT_EQ(line->numCapVertices, 5);
    EXPECT_EQ(line->startColor, StaticDef::L_BLUE);
    EXPECT_EQ(line->endColor, StaticDef::L_BLUE);
    EXPECT_TRUE(draw->chooseCircle->activeSelf());
    EXPECT_EQ(draw->chooseCircle->GetComponent<eng::SpriteRenderer>()->color, StaticDef::C_BLUE);
    ASSERT_EQ(line->positionCount(), 1);  // the press point

    MoveTo(kBlueA + eng::Vector3{0.09f, 0, 0});
    EXPECT_EQ(line->positionCount(), 1);
    MoveTo(kBlueA + eng::Vector3{0.1f, 0, 0});
    EXPECT_EQ(line->positionCount(), 2);

    // Past the corner of the area: the circle sits on the border and stays there while held.
    MoveTo({-3.0f, -1.9f, 0});
    eng::Vector3 corner = draw->chooseCircle->transform()->position();
    EXPECT_FLOAT_EQ(corner.x, -2.35f);
    EXPECT_FLOAT_EQ(corner.y, -1.07f);
    const int held = line->positionCount();
    host.StepFrames(5);
    EXPECT_EQ(line->positionCount(), held);
    MoveTo({-3.0f, 4.4f, 0});
    EXPECT_FLOAT_EQ(draw->chooseCircle->transform()->position().y, 3.6f);
    for (const eng::Vector3& p : line->positions()) {
        EXPECT_GE(p.x, -2.35f);
        EXPECT_LE(p.x, 2.35f);
        EXPECT_GE(p.y, -1.07f);
        EXPECT_LE(p.y, 3.6f);
    }

    // Released in empty space: the line goes and no move is spent.
    Up();
    EXPECT_EQ(UnfinishedLines(), 0);
    EXPECT_FALSE(draw->chooseCircle->activeSelf());
    EXPECT_EQ(player().currentMove, 6);
    EXPECT_EQ(player().currentBlueLine, 1);
}

TEST_F(ConnectTest, TheAreaMovesWithTheBoardRoot) {
    const eng::Vector3 offset{0, -1.7f, 0};
    const Level level = SixMoves();
    Play(1, &level, offset);
    Down(kBlueA + offset);
    MoveTo(eng::Vector3{-3.0f, -1.9f, 0} + offset);
    eng::Vector3 corner = draw->chooseCircle->transform()->position();
    EXPECT_FLOAT_EQ(corner.x, -2.35f);
    EXPECT_FLOAT_EQ(corner.y, -1.07f - 1.7f);
    Up();
    Stroke(Across(kRedA + offset, kRedB + offset));
    EXPECT_EQ(player().currentRedLine, 0);
}

TEST_F(ConnectTest, JoiningTheLastRedPairMeetsTheGoalSpendsAMoveAndEarnsOneStar) {
    const Level level = SixMoves();
    Play(1, &level);
    std::vector<Ball*> balls = Balls();
    ASSERT_EQ(balls.size(), 4u);
    Ball* redA = balls[2];
    Ball* redB = balls[3];
    Stroke(Across(kRedA, kRedB));

    EXPECT_EQ(player().currentRedLine, 0);
    EXPECT_EQ(player().currentMove, 5);
    EXPECT_EQ(gm->useMoveIndex, 1);
    EXPECT_TRUE(TickShown(hud, kRedIcon));
    std::vector<eng::GameObject*> stars = Named("StarItem");
    ASSERT_EQ(stars.size(), 1u);
    eng::Vector3 star = stars[0]->transform()->position();
    // Born at the offset; by now it has started its flight to the star counter.
    EXPECT_NEAR(star.x, kRedB.x - 0.25f, 0.05f);
    EXPECT_NEAR(star.y, kRedB.y - 0.25f, 0.05f);

    // The line stays, baked into a collider, and both balls point at it and at each other.
    ASSERT_EQ(FinishedLines(), 1);
    eng::GameObject* line = Named("Line")[0];
    EXPECT_GT(line->GetComponent<eng::MeshCollider>()->sharedMesh.triangleCount(), 0u);
    auto* a = redA->GetComponent<BallConnect>();
    auto* b = redB->GetComponent<BallConnect>();
    EXPECT_EQ(a->connectline.get(), line);
    EXPECT_EQ(b->connectline.get(), line);
    EXPECT_EQ(a->connectTarget.get(), redB->gameObject);
    EXPECT_EQ(b->connectTarget.get(), redA->gameObject);
    EXPECT_FALSE(draw->chooseCircle->activeSelf());
    EXPECT_FALSE(gm->isGameOver);

    // The blue pair finishes the board: the level is won and blue earns its own star.
    Stroke(Across(kBlueB, kBlueA));
    EXPECT_TRUE(gm->isGameOver);
    EXPECT_EQ(player().currentMove, 4);
    EXPECT_EQ(Named("StarItem").size(), 2u);
}

TEST_F(ConnectTest, PressingAJoinedBallUndoesThePairForFreeAndTheRedoEarnsNoStar) {
    const Level level = SixMoves();
    Play(1, &level);
    Stroke(Across(kRedA, kRedB));
    ASSERT_EQ(player().currentRedLine, 0);
    ASSERT_TRUE(TickShown(hud, kRedIcon));

    Down(kRedB);
    EXPECT_EQ(FinishedLines(), 0);
    EXPECT_EQ(player().currentRedLine, 1);
    EXPECT_FALSE(TickShown(hud, kRedIcon));
    EXPECT_EQ(player().currentMove, 5);
    for (Ball* b : Balls()) EXPECT_FALSE(b->GetComponent<BallConnect>()->connectline) << ToString(b->type);
    ASSERT_NE(draw->currentLine(), nullptr);  // a new line from the pressed ball

    for (const eng::Vector3& p : Across(kRedB, kRedA)) MoveTo(p);
    Up();
    EXPECT_EQ(player().currentRedLine, 0);
    EXPECT_EQ(player().currentMove, 4);
    EXPECT_TRUE(TickShown(hud, kRedIcon));
    EXPECT_EQ(Named("StarItem").size(), 1u);
}

TEST_F(ConnectTest, ALineReachingAnotherColourFailsAtTheTouchPoint) {
    const Level level = SixMoves();
    Play(1, &level);
    Down(kRedA);
    MoveTo({kLeft, 1.3f, 0});
    MoveTo(kBlueA);
    std::vector<eng::GameObject*> marks = Named("ErrorX");
    ASSERT_EQ(marks.size(), 1u);
    eng::Vector3 mark = marks[0]->transform()->position();
    EXPECT_NEAR(mark.x, kLeft, 1e-4f);
    // Where the stroke first entered the blue ball, not the ball's centre.
    EXPECT_LE(eng::Vector3::Distance(mark, kBlueA), 0.36f + 1e-3f);
    EXPECT_GE(eng::Vector3::Distance(mark, kBlueA), 0.36f - 0.1f - 1e-3f);
    EXPECT_NEAR(marks[0]->transform()->localScale().x, 1.5f, 1e-5f);
    EXPECT_EQ(player().currentMove, 5);
    EXPECT_TRUE(LoggedText("失败2"));
    EXPECT_EQ(player().currentBlueLine, 1);
    EXPECT_EQ(player().currentRedLine, 1);

    // Dragging on after the failure adds nothing; the release removes the line.
    const int points = draw->currentLine()->positionCount();
    MoveTo(kBlueB);
    EXPECT_EQ(draw->currentLine()->positionCount(), points);
    EXPECT_EQ(player().currentMove, 5);
    Up();
    EXPECT_EQ(UnfinishedLines(), 0);

    // The mark shows for half a second, fades over one more, then goes back to the pool.
    auto* look = marks[0]->GetComponent<eng::SpriteRenderer>();
    host.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(look->color.a, 1);
    host.StepSeconds(0.7);
    EXPECT_GT(look->color.a, 0);
    EXPECT_LT(look->color.a, 1);
    host.StepSeconds(0.6);
    EXPECT_FALSE(marks[0]->activeInHierarchy());
}

TEST_F(ConnectTest, ALineTouchingAFinishedLineFailsWhereItTouches) {
    const Level level = SixMoves();
    Play(1, &level);
    Stroke(Across(kRedA, kRedB));
    ASSERT_EQ(FinishedLines(), 1);
    Down(kBlueA);
    MoveTo({0, kBlueY, 0});
    MoveTo({0, 2.5f, 0});  // one fast jump across the red line
    std::vector<eng::GameObject*> marks = Named("ErrorX");
    ASSERT_EQ(marks.size(), 1u);
    eng::Vector3 mark = marks[0]->transform()->position();
    EXPECT_NEAR(mark.x, 0, 1e-4f);
    EXPECT_GE(mark.y, kRedY - 0.1f - 0.1f);
    EXPECT_LE(mark.y, kRedY + 0.1f);
    EXPECT_EQ(player().currentMove, 4);
    EXPECT_TRUE(LoggedText("失败1"));
    // The stroke stopped at the red line instead of crossing it.
    for (const eng::Vector3& p : draw->currentLine()->positions()) EXPECT_LE(p.y, kRedY + 0.1f);
    Up();
    EXPECT_EQ(UnfinishedLines(), 0);
    EXPECT_EQ(FinishedLines(), 1);
    EXPECT_EQ(player().currentRedLine, 0);
}

TEST_F(ConnectTest, PinkPairsEarnNoStarWhileOtherColoursDo) {
    constexpr int kSlot = 25;  // the first board with pink
    Play(kSlot);
    const int pinkBefore = player().currentPinkLine;
    std::vector<Route> routes = Solution(kSlot);
    const Route* pink = nullptr;
    const Route* other = nullptr;
    for (const Route& r : routes) (r.kind == EColor_Type::Pink ? pink : other) = &r;
    ASSERT_NE(pink, nullptr);
    ASSERT_NE(other, nullptr);

    Stroke(pink->points);
    EXPECT_EQ(player().currentPinkLine, pinkBefore - 1);
    EXPECT_EQ(Named("StarItem").size(), 0u);
    Stroke(other->points);
    EXPECT_EQ(Named("StarItem").size(), 1u);
}

TEST_F(ConnectTest, WithNoMovesLeftOnlyAPressOnABallStartsTheOutOfMovesPath) {
    Level l = LevelManager::ReadLevel(1);
    l.moveNum = 0;
    Play(1, &l);
    Stroke({{0, -0.5f, 0}, {0.5f, -0.5f, 0}, {1.0f, 0.2f, 0}});
    EXPECT_FALSE(bm->lackMovesPanel->isShown());
    EXPECT_TRUE(gm->canChooseBall);

    Down(kBlueA);
    EXPECT_FALSE(gm->canChooseBall);
    host.StepSeconds(LackMovesPanel::SHOW_DELAY + 0.1);
    EXPECT_TRUE(bm->lackMovesPanel->isShown());
    // The line begun on that press is dropped once input is off, and nothing more is drawn.
    for (const eng::Vector3& p : Across(kBlueA, kBlueB)) MoveTo(p);
    EXPECT_EQ(UnfinishedLines(), 0);
    EXPECT_FALSE(draw->chooseCircle->activeSelf());
    EXPECT_EQ(player().currentBlueLine, 1);
    EXPECT_EQ(player().currentMove, 0);
}

}  // namespace
}  // namespace connecttest
