/*
 * Runs the whole level scene on two level files written to a temporary data folder. The fixture
 * loads the scene with the board still off; StartLevel then chooses the level and switches on the
 * matching root, and a stepped frame lets the start hooks build the board and size the cameras.
 * The tests then check the board, the cameras and the fading at the top edge. The last one looks
 * up the templates that the pool creates by key, since a missing template would otherwise show
 * only in play.
 */
#include <filesystem>
#include <fstream>

#include "board_fixture.h"
#include "engine/core/engine.h"
#include "engine/core/layer_mask.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/platform/application.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/temp_dir.h"
#include "engine/tween/tweens.h"
#include "level/camera_controller.h"
#include "level/camera_manager.h"
#include "runtime/delay_push_obj.h"
#include "scenes/game_scenes.h"
#include "scenes/level_scene.h"

namespace board_test {
namespace {

TEST(CameraSizeTest, ScreenSizeAndBoardSideSetTheView) {
    // This screen and the next are both 9:16 but give about 5.356 and 4.822, so the size depends
    // on the pixel dimensions and not just on their ratio.
    EXPECT_NEAR(CameraController::SizeFor({1080, 1920}), 5.356f, 1e-3f);
    EXPECT_NEAR(CameraController::SizeFor({1440, 2560}), 5.425f * 2560 / 2880, 1e-4f);
    struct Case {
        int side;
        float factor;
    };
    // The sides lie next to each step: up to 6 keeps the view, 7 and 8 widen it by 1.3, and 9 or
    // more by 1.5.
    for (Case c : {Case{5, 1}, {6, 1}, {7, 1.3f}, {8, 1.3f}, {9, 1.5f}, {12, 1.5f}})
        EXPECT_FLOAT_EQ(CameraManager::SizeFactor(c.side), c.factor) << c.side;
}

// The level scene as the app starts it, on level files of the test's own.
class LevelSceneTest : public eng::test::EngineTest {
protected:
    LevelSceneTest() {
        std::filesystem::create_directories(dir / "Levels");
        // The data path is set and both files are written before the scene is loaded, so nothing
        // can look for levels elsewhere.
        eng::Application::SetDataPath(dir.path());
        std::ofstream(dir / "Levels/level7.json") << R"({"rowNum": 9, "columNum": 6, "moveNum": 20})";
        // The lists are deliberately short for 36 cells. The 12 balls fill rows 0 and 1, pearls
        // below, and the 7 ice entries cover row 0 and the cell (1,0).
        std::ofstream(dir / "Levels/level8.json") << R"({"rowNum": 6, "columNum": 6, "moveNum": 20,
            "isSpecialLevel": true, "ballsList": [5,5,5,5,5,5, 0,0,0,1,1,1], "hasIce": true,
            "iceList": [0,0,0,0,0,0, 0], "levelDiff": 2})";
        RegisterGameScenes();
        engine.LoadFirstScene(engine.FindScene(LevelScene::kName));
    }
    // The path outlives the test, so it is replaced here; dir, being a member, is deleted only
    // after this body has run.
    ~LevelSceneTest() override { eng::Application::SetDataPath(""); }
    eng::test::TempDir dir;
};

TEST_F(LevelSceneTest, StartingALinkLevelBuildsItsBoardAndWidensTheCameras) {
    CameraManager* cameras = CameraManager::Instance();
    ASSERT_NE(cameras, nullptr);
    // Read before the level starts, because starting it changes the camera size that later checks
    // are measured against.
    const float base = cameras->mainCam->orthographicSize;
    EXPECT_NEAR(base, CameraController::SizeFor(engine.screenSize), 1e-5f);
    EXPECT_EQ(BallManager::Instance(), nullptr);  // the link-mode root waits for the level start

    LevelScene::StartLevel(157);  // slot 7: 9 rows
    Step(1);
    BallManager* board = BallManager::Instance();
    ASSERT_NE(board, nullptr);
    // Nine rows call for factor 1.5; the six columns alone would leave the view as it was.
    EXPECT_NEAR(cameras->mainCam->orthographicSize, base * 1.5f, 1e-4f);
    EXPECT_NEAR(cameras->uiCam->orthographicSize, base * 1.5f, 1e-4f);
    ASSERT_EQ(board->rowCount(), 9);
    ASSERT_EQ(board->columnCount(), 6);
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 6; ++c) ASSERT_NE(board->BallAt(r, c), nullptr);
    // This level has no ballsList, so its balls are random, yet the board must offer a move from
    // the start.
    EXPECT_TRUE(board->CheckBallDFS());

    Ball* ball = board->BallAt(4, 2);
    EXPECT_EQ(ball->gameObject->layer, eng::LayerMask::Ball);
    EXPECT_TRUE(ball->gameObject->CompareTag("Ball"));
    EXPECT_NE(ball->GetComponent<eng::CircleCollider2D>(), nullptr);
    const std::string kind(ToString(ball->type));
    // The child order matters: the ball's picture is child 0 and its symbol child 1. Both sprite
    // names end in the text that ToString gives for the type.
    EXPECT_EQ(ball->transform()->GetChild(0)->GetComponent<eng::SpriteRenderer>()->spriteName(), "Ball_" + kind);
    EXPECT_EQ(ball->transform()->GetChild(1)->GetComponent<eng::SpriteRenderer>()->spriteName(), "sym_" + kind);

    eng::Transform* back = board->transform()->Find("Back");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->gameObject->layer, eng::LayerMask::Back);
    EXPECT_NE(back->gameObject->GetComponent<eng::BoxCollider2D>(), nullptr);
    ASSERT_TRUE(board->background);
    // One tile for each cell: 9 * 6 = 54.
    EXPECT_EQ(board->background->tiles.size(), 54u);
}

TEST_F(LevelSceneTest, ASixBySixBoardKeepsTheCameraAndAConnectLevelLeavesTheBoardOff) {
    const float base = CameraManager::Instance()->mainCam->orthographicSize;
    LevelScene::StartLevel(8);
    Step(1);
    BallManager* board = BallManager::Instance();
    ASSERT_NE(board, nullptr);
    EXPECT_FLOAT_EQ(CameraManager::Instance()->mainCam->orthographicSize, base);
    for (int c = 0; c < 6; ++c) EXPECT_EQ(board->BallAt(0, c)->type, EColor_Type::Pearl);
    // Ice entry 6 is the last one: row 6 / 6 = 1, column 6 % 6 = 0. Entry 7, for (1,1), does not
    // exist.
    EXPECT_TRUE(board->ices[1][0]);
    EXPECT_FALSE(board->ices[1][1]);  // past the end of a short iceList: no ice
    EXPECT_TRUE(Logged("level.cells"));
    // The background's number is the levelDiff value from the file.
    EXPECT_EQ(LevelScene::Instance()->back->spriteName(), "bg_level_2");

    // The scene is loaded afresh, so the board switched on for level 8 cannot affect the check of
    // level 5.
    engine.LoadFirstScene(engine.FindScene(LevelScene::kName));
    LevelScene::StartLevel(5);
    Step(1);
    EXPECT_FALSE(LevelScene::Instance()->eliminate->activeSelf());
    EXPECT_TRUE(LevelScene::Instance()->connect->activeSelf());
}

// A ball falling in from above shows only as much as has crossed the board's top edge, so refills
// never draw over the counters above the board.
TEST_F(LevelSceneTest, ABallAboveTheTopEdgeIsHiddenUntilItFallsIn) {
    LevelScene::StartLevel(8);
    // Enough frames for the balls to settle, so that the position saved as home is the resting
    // one.
    Step(120);
    BallManager* board = BallManager::Instance();
    ASSERT_NE(board, nullptr);
    Ball* ball = board->BallAt(board->rowCount() - 1, 0);
    ASSERT_NE(ball, nullptr);
    auto alphaOf = [&] {
        auto looks = ball->gameObject->GetComponentsInChildren<eng::SpriteRenderer>();
        // -1 lies outside the alpha range, so a ball without sprites fails the check instead of
        // passing as hidden.
        return looks.empty() ? -1.f : looks.front()->color.a;
    };
    eng::Vector3 home = ball->transform()->localPosition();
    // A cell is 0.8 high, so the visible share is 1 - raise / 0.8: raised by 0.4, half of the ball
    // has crossed the edge and alpha is 0.5.
    for (auto [raise, alpha] : {std::pair{0.8f, 0.f}, {0.4f, 0.5f}, {0.f, 1.f}}) {
        SCOPED_TRACE(raise);
        // A running tween would move the ball again during the step and spoil the chosen height.
        eng::Tweens::Kill(ball->transform());
        ball->transform()->SetLocalPosition(home + eng::Vector3{0, raise, 0});
        // The alpha follows the position during a frame, not at the moment the position is set.
        Step(1);
        EXPECT_NEAR(alphaOf(), alpha, 1e-4f);
    }
}

TEST_F(LevelSceneTest, EveryPoolKeyOfTheBoardIsATemplateWithItsLooks) {
    for (const std::string& path : LinkBallTemplatePaths()) ASSERT_NE(eng::PrefabRegistry::Find(path), nullptr);
    ASSERT_NE(eng::PrefabRegistry::Find("Ball/Ball_Pink"), nullptr);
    // The keys are matched as exact text. Frames and effects are spelled Blue, whereas the ball
    // type is Bule, so a key cannot be built from the type's name without a mapping.
    for (const char* colour : {"Blue", "Green", "Orange", "Pink", "Purple", "Red"}) {
        eng::GameObject* frame = eng::Instantiate(eng::PrefabRegistry::Find(std::string("Frame/Frame_") + colour));
        ASSERT_NE(frame, nullptr) << colour;
        EXPECT_EQ(frame->GetComponent<eng::SpriteRenderer>()->spriteName(), std::string("Frame_") + colour);
        for (const char* fx : {"FX/Sp_", "FX/Broke_"}) {
            eng::GameObject* burst = eng::Instantiate(eng::PrefabRegistry::Find(fx + std::string(colour)));
            ASSERT_NE(burst, nullptr) << fx << colour;
            EXPECT_NE(burst->GetComponent<eng::ParticleSystem>(), nullptr);
            EXPECT_NE(burst->GetComponent<DelayPushObj>(), nullptr);  // back to the pool after 0.5 s
        }
    }
    for (const char* fx : {"FX/IceBreak1", "FX/IceBreak2", "FX/IceBreak3"}) {
        eng::GameObject* burst = eng::Instantiate(eng::PrefabRegistry::Find(fx));
        ASSERT_NE(burst, nullptr) << fx;
        EXPECT_NE(burst->GetComponent<DelayPushObj>(), nullptr);
    }
    eng::GameObject* ice = eng::Instantiate(eng::PrefabRegistry::Find("Ball/Ice"));
    ASSERT_NE(ice, nullptr);
    // One object for each look of the ice; the state number picks the one that is shown.
    EXPECT_EQ(ice->GetComponent<Ice>()->iceStateList.size(), 3u);
    eng::GameObject* water = eng::Instantiate(eng::PrefabRegistry::Find("Ball/Water"));
    ASSERT_NE(water, nullptr);
    EXPECT_NE(water->GetComponent<Water>(), nullptr);
    eng::GameObject* pearl = eng::Instantiate(eng::PrefabRegistry::Find("Ball/Pearl"));
    ASSERT_NE(pearl, nullptr);
    EXPECT_EQ(pearl->GetComponent<Ball>()->type, EColor_Type::Pearl);
}

}  // namespace
}  // namespace board_test
