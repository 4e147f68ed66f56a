#include <gtest/gtest.h>

#include "board/static_def.h"
#include "home/home_panel.h"
#include "home/level_item.h"
#include "home/level_scroll.h"
#include "home_fixture.h"

namespace {

using startuptest::HomeFixture;

class LevelMapTest : public HomeFixture {
protected:
    LevelScroll& OpenMap(int curLevel) {
        main = OpenHomeAt(curLevel);
        host.StepSeconds(1);
        return *main->homePanel->levelScroll->GetComponent<LevelScroll>();
    }
    std::vector<int> Ids(const LevelScroll& map) {
        std::vector<int> ids;
        for (auto* n = map.lines.queue.first; n; n = n->Next) ids.push_back(n->Value->GetComponent<LevelItem>()->id);
        return ids;
    }
    void ScrollTo(LevelScroll& map, float y) {
        map.lines.content->anchoredPosition = {0, y};
        map.ScrollerValueChange({});
    }
    Main* main = nullptr;
};

TEST_F(LevelMapTest, TheMapOpensAroundTheCurrentLevel) {
    struct Case {
        int curLevel, low, high, focus;
        float y;
    };
    for (const Case& c : {Case{3, 1, 11, 3, -400}, Case{1, 1, 11, 1, 0}, Case{60, 56, 66, 5, -1200}}) {
        SCOPED_TRACE(c.curLevel);
        LevelScroll& map = OpenMap(c.curLevel);
        EXPECT_EQ(map.lowLevelId, c.low);
        EXPECT_EQ(map.highLevelId, c.high);
        EXPECT_EQ(map.focusIndex, c.focus);
        EXPECT_FLOAT_EQ(map.lines.content->anchoredPosition.y, c.y);
        std::vector<int> ids = Ids(map);
        ASSERT_EQ(ids.size(), 11u);
        // The first movement of the view counts from the focus line, two lines above the one
        // the view starts at, so the two top lines have moved below the bottom by now.
        const int moved = c.focus > 2 ? 2 : 0;
        EXPECT_EQ(ids.front(), c.high - moved) << "the highest level at the front";
        EXPECT_EQ(ids.back(), c.low - moved);
        ASSERT_NE(map.LineFor(c.curLevel), nullptr);
    }
}

TEST_F(LevelMapTest, LinesMoveFromEndToEndAsTheMapScrolls) {
    LevelScroll& map = OpenMap(60);
    ScrollTo(map, -1200);  // the show index is 3 there: two lines went from the top to the bottom
    EXPECT_EQ(Ids(map).front(), 64);
    EXPECT_EQ(Ids(map).back(), 54);
    ScrollTo(map, -1600);  // one line up
    EXPECT_EQ(Ids(map).front(), 65);
    EXPECT_EQ(Ids(map).back(), 55);
    ScrollTo(map, -1200);
    EXPECT_EQ(Ids(map).front(), 64);
    LevelItem* low = map.LineFor(54);
    ASSERT_NE(low, nullptr);
    EXPECT_FLOAT_EQ(low->gameObject->rectTransform()->anchoredPosition.y,
                    map.LineFor(55)->gameObject->rectTransform()->anchoredPosition.y - 400);
}

TEST_F(LevelMapTest, StationsShowTheirLevelsLook) {
    LevelScroll& map = OpenMap(9);
    EXPECT_TRUE(map.LineFor(9)->HasKuang());
    EXPECT_FALSE(map.LineFor(8)->HasKuang());
    EXPECT_EQ(map.LineFor(9)->backImage->sprite, "station_current");
    EXPECT_EQ(map.LineFor(8)->backImage->sprite, "station_done");
    EXPECT_EQ(map.LineFor(10)->backImage->sprite, "station_locked");
    EXPECT_FLOAT_EQ(map.LineFor(8)->line->gameObject->rectTransform()->sizeDelta.x, 36);
    LevelItem* item = map.LineFor(11);
    item->Show(100);
    EXPECT_EQ(item->levelidText->fontSize, LevelItem::SMALL_FONT);
    const int normal = map.LineFor(10)->levelidText->fontSize;
    item->Show(99);
    EXPECT_EQ(item->levelidText->fontSize, normal);
    item->Show(0);
    EXPECT_FALSE(item->gameObject->activeSelf()) << "no level 0";
    EXPECT_FALSE(OpenMap(10).LineFor(9)->HasKuang());
}

// The crown flies only for a crown the win just earned, onto the station of the level won.
TEST_F(LevelMapTest, TheCrownFliesOnlyForACrownJustEarned) {
    eng::Prefs::SetInt("isFirstEnter", 1);
    UserData user;
    user.curLevel = 9;
    user.isFirstEnterLevel[7] = true;  // level 8, never given up
    user.hascrown[7] = true;
    ASSERT_TRUE(user.WriteData());
    StaticDef::LOAD_FROM_GAME = true;
    StaticDef::CAN_LOAD_BTN = false;
    OpenHome();
    main = Global::Object::main.get();
    main->Show();
    host.StepFrames(2);
    LevelScroll& map = *main->homePanel->levelScroll->GetComponent<LevelScroll>();
    EXPECT_FALSE(map.LineFor(8)->crownImage->gameObject->activeSelf()) << "waits for its show";
    EXPECT_FALSE(map.scrollRect->vertical) << "the map holds still during the shows";
    ASSERT_TRUE(HomePanel::CrownShowWanted());
    host.StepSeconds(5);  // the brush show, then the crown it hands over to
    EXPECT_TRUE(map.LineFor(8)->crownImage->gameObject->activeSelf());
    EXPECT_TRUE(StaticDef::CAN_LOAD_BTN);
    EXPECT_TRUE(map.scrollRect->vertical);
    Global::Config::userdata->hascrown[7] = false;  // a retried win earns none
    EXPECT_FALSE(HomePanel::CrownShowWanted());
}

}  // namespace
