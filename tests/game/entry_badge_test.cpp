// The entry card's difficulty badge names the difficulty instead of showing a blank pill.
#include "engine/ui/text.h"
#include "level_flow_fixture.h"
#include "level_ui/difficulty_badge.h"
#include "level_ui/enter_panel.h"

namespace {

using flowtest::LevelFlowTest;

TEST_F(LevelFlowTest, TheDifficultyBadgeSaysHardOrSuperHard) {
    struct Case {
        int levelDiff;
        const char* word;  // null: no badge
    };
    for (Case c : {Case{0, nullptr}, {1, "Hard"}, {2, "Super Hard"}}) {
        SCOPED_TRACE(c.levelDiff);
        Level level = LinkLevel(5);
        level.levelDiff = c.levelDiff;
        StartLevel(9, level, false);
        eng::GameObject* badge = bm->enterPanel->topImage->gameObject;
        ASSERT_EQ(badge->activeInHierarchy(), c.word != nullptr);
        if (c.word) {
            EXPECT_EQ(badge->GetComponentInChildren<eng::Text>()->text, c.word);
        }
        eng::Destroy(hud->gameObject);
        Step(1);
    }
}

}  // namespace
