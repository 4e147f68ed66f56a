/*
 * Runs the debug panel on top of the real home scene and checks that it works there and stays out
 * of the way. Taps go to the panel's buttons by object path, and their effect is read back from
 * the save file, the profile in memory and the home counters. The second test compares the screen
 * rectangle of the opening button with those of the active scene's visible buttons, page by page
 * and then in the level. OpenHomeWithPanel has to run first, since the path helpers search below
 * the panel it stores.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "debug/debug_builder.h"
#include "debug/debug_manager.h"
#include "debug/test_panel.h"
#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform_utility.h"
#include "home/home_panel.h"
#include "home/main_ui.h"
#include "home/static_ui.h"
#include "home_fixture.h"
#include "level/level_launcher.h"

namespace {

class DebugHomeTest : public startuptest::HomeFixture {
protected:
    DebugHomeTest() { DebugManager::SetForced(true); }

    // The home with the debug objects over it, as a debug run has them.
    Main* OpenHomeWithPanel(int curLevel) {
        Main* home = OpenHomeAt(curLevel);
        DebugBuilder::Build();
        host.StepFrames(2);
        // Stays null when no manager was built, so the tests assert on panel before they use it.
        panel = DebugManager::instance.get();
        return home;
    }
    eng::RectTransform* Under(const char* path) {
        eng::Transform* t = panel ? panel->transform()->Find(path) : nullptr;
        return t ? t->gameObject->rectTransform() : nullptr;
    }
    // A failed assertion leaves only this helper: the calling test carries on with its next line.
    void TapPath(const char* path) {
        eng::RectTransform* rt = Under(path);
        ASSERT_TRUE(rt && rt->gameObject->activeInHierarchy()) << path;
        Tap(rt);
    }
    static void CollectButtons(eng::Transform* t, std::vector<eng::Button*>& out) {
        // An inactive object ends the walk for its whole subtree, so buttons on hidden pages are
        // not counted.
        if (!t->gameObject->activeInHierarchy()) return;
        if (auto* b = t->gameObject->GetComponent<eng::Button>()) out.push_back(b);
        for (eng::Transform* c : t->children()) CollectButtons(c, out);
    }
    // The scene's own buttons that the opening button would cover.
    std::vector<std::string> CoveredButtons() {
        eng::Rect ours = eng::RectTransformUtility::GetScreenRect(Under("DebugBtn"));
        std::vector<eng::Button*> buttons;
        for (eng::GameObject* root : engine.activeScene().GetRootGameObjects())
            CollectButtons(root->transform(), buttons);
        std::vector<std::string> covered;
        for (eng::Button* b : buttons) {
            eng::RectTransform* rt = b->gameObject->rectTransform();
            if (!rt) continue;
            eng::Rect r = eng::RectTransformUtility::GetScreenRect(rt);
            // Strict comparisons, so rectangles that only share an edge do not overlap: one ending
            // at x 100 and one starting at x 100 pass.
            bool overlap = r.x < ours.xMax() && ours.x < r.xMax() && r.y < ours.yMax() && ours.y < r.yMax();
            if (overlap) covered.push_back(b->gameObject->name);
        }
        return covered;
    }

    DebugManager* panel = nullptr;
};

TEST_F(DebugHomeTest, TheProfileButtonsSaveAndRefreshTheHomeCounters) {
    Main* home = OpenHomeWithPanel(4);
    ASSERT_TRUE(home && panel);
    TapPath("DebugBtn");
    ASSERT_TRUE(panel->debugPanel->activeSelf());
    TapPath("DebugPanel/Frame/Profile");
    TapPath("DebugPanel/TestPanel/Frame/AddBrush");
    TapPath("DebugPanel/TestPanel/Frame/AddCoin");
    TapPath("DebugPanel/TestPanel/Frame/AddLevel");
    UserData saved = UserData::LoadData();
    EXPECT_EQ(saved.brush, 5);
    EXPECT_EQ(saved.coin, 1100);
    EXPECT_EQ(saved.curLevel, 5);
    EXPECT_EQ(home->staticUI->brushCountText->text, "5");
    EXPECT_EQ(home->staticUI->coinCountText->text, "1100");
    TapPath("DebugPanel/TestPanel/Frame/LevelBack");
    // Memory steps back to 4 while the file keeps the 5 written by AddLevel, so the two reads must
    // differ.
    EXPECT_EQ(Global::Config::userdata->curLevel, 4);
    EXPECT_EQ(UserData::LoadData().curLevel, 5) << "the level steps are not written";
    TapPath("DebugPanel/TestPanel/Frame/Close");
    // Close hides only the inner panel; the outer one stays open until the opening button is
    // tapped again.
    EXPECT_FALSE(Under("DebugPanel/TestPanel")->gameObject->activeSelf());
    TapPath("DebugBtn");
    EXPECT_FALSE(panel->debugPanel->activeSelf());
}

TEST_F(DebugHomeTest, TheOpeningButtonCoversNoButtonOfTheHomeOrTheLevel) {
    Main* home = OpenHomeWithPanel(6);  // the events page is open from level 5
    ASSERT_TRUE(home && panel);
    // Page 2 comes last, so the level below is started from that page.
    for (int page : {0, 1, 3, 4, 2}) {
        SCOPED_TRACE(page);
        home->staticUI->ToggleOnClick(page);
        host.StepSeconds(1);
        ASSERT_EQ(home->mainUI->curIndex, page);
        EXPECT_EQ(CoveredButtons(), std::vector<std::string>{});
    }
    ASSERT_TRUE(LevelLauncher::StartLevel());
    host.StepSeconds(4);
    // Checked before the overlap, which would otherwise be measured on the home scene again.
    ASSERT_EQ(sceneName(), "SampleScene");
    EXPECT_EQ(DebugManager::instance.get(), panel) << "the panel outlives the scene load";
    EXPECT_EQ(CoveredButtons(), std::vector<std::string>{});
}

}  // namespace
