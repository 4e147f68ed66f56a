// Every board and every goal of a level is in sight: the board's frame lies between the lower
// bar and the counters under the top bar, and no goal icon sits on the moves badge. Checked on
// the reference screen for all connect boards and one link level of each board size.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "board/ball_manager.h"
#include "diagnostics/driver/driver.h"
#include "engine/core/debug.h"
#include "engine/core/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/temp_dir.h"
#include "engine/ui/canvas.h"
#include "level/level_manager.h"
#include "level_ui/static_ui_inside.h"
#include "scenes/game_statics.h"
#include "scenes/level_scene.h"

namespace {

// Grows the box just enough to hold the point. The sides are compared as edges and turned back
// into position and size: an empty box at (2, 3) and the point (5, 1) give x 2, y 1, width 3,
// height 2.
eng::Rect Union(eng::Rect a, eng::Vector2 p) {
    float x0 = std::min(a.xMin(), p.x), y0 = std::min(a.yMin(), p.y);
    float x1 = std::max(a.xMax(), p.x), y1 = std::max(a.yMax(), p.y);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Starts from an empty box on the first point. A default box at the origin would pull (0, 0) into
// the result.
eng::Rect Around(const eng::Vector2 (&points)[4]) {
    eng::Rect r{points[0].x, points[0].y, 0, 0};
    for (const eng::Vector2& p : points) r = Union(r, p);
    return r;
}

// Screen pixels of a UI box.
eng::Rect OnScreen(const eng::RectTransform* rt) {
    eng::Vector3 corners[4];
    rt->GetWorldCorners(corners);
    // The box has to sit under a canvas, since that canvas does the conversion to pixels and the
    // pointer is used unchecked.
    const eng::Canvas* canvas = rt->gameObject->GetComponentInParent<eng::Canvas>();
    eng::Vector2 screen[4];
    for (int i = 0; i < 4; ++i) screen[i] = canvas->WorldToScreen(corners[i]);
    return Around(screen);
}

// Screen pixels of a world sprite through the main camera.
eng::Rect OnScreen(const eng::SpriteRenderer* sprite) {
    const eng::Rect local = sprite->localBounds();
    const eng::Transform* t = sprite->transform();
    const eng::Camera* cam = eng::Camera::main();
    const eng::Vector2 corners[4] = {{local.xMin(), local.yMin()}, {local.xMin(), local.yMax()},
                                     {local.xMax(), local.yMin()}, {local.xMax(), local.yMax()}};
    eng::Vector2 screen[4];
    for (int i = 0; i < 4; ++i) {
        // The local corners pass through the sprite's transform first, so its position, scale and
        // rotation count, and then through the camera. Depth is dropped.
        eng::Vector3 s = cam->WorldToScreenPoint(t->TransformPoint({corners[i].x, corners[i].y, 0}));
        screen[i] = {s.x, s.y};
    }
    return Around(screen);
}

bool Overlap(eng::Rect a, eng::Rect b) {
    return a.xMin() < b.xMax() && b.xMin() < a.xMax() && a.yMin() < b.yMax() && b.yMin() < a.yMax();
}

std::string Describe(eng::Rect r) {
    return "x " + std::to_string(r.xMin()) + ".." + std::to_string(r.xMax()) + ", y " + std::to_string(r.yMin()) + ".." +
           std::to_string(r.yMax());
}

// A link board keeps its frame on the board's background, while a connect board's frame is looked
// up by name among the scene's sprites. Null means no scene or no frame, and the caller must check
// for it.
eng::SpriteRenderer* BoardFrame(bool connect) {
    LevelScene* scene = LevelScene::Instance();
    if (!scene) return nullptr;
    if (!connect) {
        BallManager* board = BallManager::Instance();
        return board && board->background ? board->background->panel.get() : nullptr;
    }
    for (eng::SpriteRenderer* s : scene->connect->GetComponentsInChildren<eng::SpriteRenderer>())
        if (s->gameObject->name == "BoardBack") return s;
    return nullptr;
}

// Every connect slot, and the first link slot of each board size.
std::vector<int> Levels() {
    std::vector<int> out;
    std::map<std::pair<int, int>, int> sizes;
    for (int slot = 1; slot <= LevelManager::kSlotCount; ++slot) {
        if (LevelScene::IsConnectLevel(slot)) {
            out.push_back(slot);
            continue;
        }
        Level level = LevelManager::ReadLevel(slot);
        // emplace reports true only when the pair of row and column counts is new, so a later link
        // slot of the same size is left out.
        if (sizes.emplace(std::make_pair(level.rowNum, level.columNum), slot).second) out.push_back(slot);
    }
    return out;
}

class LevelLayoutTest : private GameStatics, public ::testing::Test {
protected:
    LevelLayoutTest() { eng::Debug::SetEcho(false); }

    // ASSERT leaves only this helper, not the test that called it, and it needs a function that
    // returns void.
    void Send(const nlohmann::json& command) {
        auto answer = driver.Handle(command);
        ASSERT_EQ(answer["ok"], true) << command.dump() << " -> " << answer.dump();
    }

    // Comes before the driver so that the directory is removed only after the driver is gone.
    eng::test::TempDir home;
    Driver driver;
};

TEST_F(LevelLayoutTest, BoardAndGoalsClearTheBars) {
    Send({{"cmd", "new"}, {"data_dir", home.path()}, {"seed", 3}});
    for (int level : Levels()) {
        SCOPED_TRACE("level " + std::to_string(level));
        Send({{"cmd", "play"}, {"level", level}});
        Send({{"cmd", "step"}, {"seconds", 3}});  // the entry card hands over to the HUD
        const bool connect = LevelScene::IsConnectLevel(level);
        StaticUI_Inside* hud = StaticUI_Inside::Current();
        eng::SpriteRenderer* frame = BoardFrame(connect);
        // The HUD and the frame are looked up again for every level. If either is missing the test
        // ends here, before the pointers are used.
        ASSERT_TRUE(hud && frame);
        const eng::Rect board = OnScreen(frame);
        // The two modes have their own lower bars and their own goal rows; the wrong one would
        // measure a part that does not belong to this level.
        const eng::Rect lower = OnScreen((connect ? hud->DownUIs2 : hud->DownUIs1)->rectTransform());
        const eng::Rect counters = OnScreen(hud->count1->rectTransform());
        const eng::Rect top = OnScreen(hud->topUIs->rectTransform());
        EXPECT_GE(board.xMin(), 0) << Describe(board);
        EXPECT_LE(board.xMax(), 1080) << Describe(board);
        // Screen y grows upwards, so the bar's yMax is its upper edge and the board has to start
        // at or above it. For the counters and the top bar the board's own upper edge is compared
        // with their lower one.
        EXPECT_GE(board.yMin(), lower.yMax()) << "under the lower bar: board " << Describe(board);
        EXPECT_LE(board.yMax(), counters.yMin()) << "under the counters: board " << Describe(board);
        EXPECT_LE(board.yMax(), top.yMin());
        // The badge is the parent of the number's text, so its full area is measured and not just
        // the digits.
        const eng::Rect badge = OnScreen(hud->moveNum->transform()->parent()->gameObject->rectTransform());
        eng::GameObject* goals = (connect ? hud->uiBallsroot2 : hud->uiBallsroot).get();
        int shown = 0;
        for (int i = 0; i < goals->transform()->childCount(); ++i) {
            eng::GameObject* icon = goals->transform()->GetChild(i)->gameObject;
            // Inactive icons are not on screen, so their position does not matter.
            if (!icon->activeInHierarchy()) continue;
            ++shown;
            const eng::Rect r = OnScreen(icon->rectTransform());
            EXPECT_FALSE(Overlap(r, badge)) << "goal " << i << " " << Describe(r) << " on the badge " << Describe(badge);
            EXPECT_GE(r.xMin(), 0);
            EXPECT_LE(r.xMax(), 1080) << "goal " << i << " " << Describe(r);
        }
        // Without this a level that shows no goals at all would pass, as every check in the loop
        // would be skipped.
        EXPECT_GT(shown, 0);
    }
}

}  // namespace
