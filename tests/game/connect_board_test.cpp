// Connect board files: what the factory builds from them and how it copes with bad ones.
#include <filesystem>

#include "connect_fixture.h"
#include "engine/core/layer_mask.h"
#include "engine/physics/box_collider_2d.h"
#include "engine/physics/circle_collider_2d.h"
#include "engine/platform/application.h"
#include "engine/temp_dir.h"
#include "level/connect/connect_board.h"

namespace connecttest {
namespace {

TEST(ConnectBoardParse, RejectsFilesThatAreNotBoardsOfPairs) {
    struct Case {
        const char* why;
        const char* text;
    };
    // Each text has one thing wrong, so the pearl and unknown-kind cases use an even count and
    // full positions. "Blue" is unknown here, while the enum spells that colour Bule.
    const Case cases[] = {
        {"not JSON", "{\"balls\": ["},
        {"no balls", R"({"slot": 5})"},
        {"odd count", R"({"balls":[{"kind":"Red","x":0,"y":0}]})"},
        {"pearl", R"({"balls":[{"kind":"Pearl","x":0,"y":0},{"kind":"Pearl","x":1,"y":0}]})"},
        {"unknown kind", R"({"balls":[{"kind":"Blue","x":0,"y":0},{"kind":"Blue","x":1,"y":0}]})"},
        {"no position", R"({"balls":[{"kind":"Red","x":0},{"kind":"Red","x":1,"y":0}]})"},
    };
    for (const Case& c : cases) {
        std::string error;
        // A refusal has two parts: no result, and a reason written to the string. The good file
        // below passes null instead of a string, so the reason is optional there.
        EXPECT_FALSE(ConnectBoard::Parse(c.text, &error)) << c.why;
        EXPECT_FALSE(error.empty()) << c.why;
    }
    auto ok = ConnectBoard::Parse(R"({"balls":[{"kind":"Pink","x":-1,"y":0.5},{"kind":"Pink","x":1,"y":2}]})", nullptr);
    ASSERT_TRUE(ok);
    ASSERT_EQ(ok->size(), 2u);
    EXPECT_EQ((*ok)[1].kind, EColor_Type::Pink);
    EXPECT_EQ((*ok)[1].position, (eng::Vector2{1, 2}));
}

TEST_F(ConnectTest, TheBoardIsClonedUnderTheRootWithItsBallsAndBackground) {
    Play(50);
    std::vector<Ball*> balls = Balls();
    ASSERT_EQ(balls.size(), 12u);
    for (Ball* b : balls) {
        EXPECT_EQ(b->gameObject->layer, eng::LayerMask::Ball);
        EXPECT_NE(b->GetComponent<eng::CircleCollider2D>(), nullptr);
        eng::Vector3 p = At(b);
        EXPECT_TRUE(p.x > -2.35f && p.x < 2.35f && p.y > -1.07f && p.y < 3.6f) << p.x << "," << p.y;
    }
    EXPECT_EQ(balls[10]->type, EColor_Type::Pink);  // file order is kept, so pairs are 2i and 2i + 1
    EXPECT_EQ(balls[11]->type, EColor_Type::Pink);
    auto* back = root->GetComponentInChildren<eng::BoxCollider2D>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->gameObject->layer, eng::LayerMask::Back);
}

TEST_F(ConnectTest, AMissingBoardIsLoggedAndTheBuiltInBoardIsPlayed) {
    eng::test::TempDir empty;
    // The folder for the boards exists but holds no files, so it is the board itself that is
    // missing.
    std::filesystem::create_directories(empty / "draw");
    eng::Application::SetDataPath(empty.path());
    Level l;
    l.moveNum = 6;
    // One red and one blue line make two pairs, so the built-in board has four balls and two
    // strokes win.
    l.redLine = l.blueLine = 1;
    Play(5, &l);
    // The path is put back before the first ASSERT, which could leave the test early and carry the
    // temporary folder over into later tests.
    eng::Application::SetDataPath("");
    EXPECT_TRUE(Logged("connect.board"));
    std::vector<Ball*> balls = Balls();
    ASSERT_EQ(balls.size(), 4u);
    // Partners are neighbours in the list, so balls 0 and 1 are joined first and then 2 and 3.
    Stroke({At(balls[0]), At(balls[1])});
    Stroke({At(balls[2]), At(balls[3])});
    EXPECT_TRUE(gm->isGameOver);
}

TEST_F(ConnectTest, ALevelWithoutABoardTemplateFallsBackInsteadOfStayingEmpty) {
    Level l;
    l.moveNum = 6;
    l.redLine = l.blueLine = 1;
    Play(2, &l);  // a link slot: no board is registered for it
    // The root is switched on by hand for this slot, and the frame after it lets the board be set
    // up before the checks.
    root->SetActive(true);
    host.StepFrames(1);
    // The log tag differs from that of a missing file, so the two causes can be told apart
    // although both end with the same four balls.
    EXPECT_TRUE(Logged("connect.template"));
    EXPECT_EQ(Balls().size(), 4u);
}

}  // namespace
}  // namespace connecttest
