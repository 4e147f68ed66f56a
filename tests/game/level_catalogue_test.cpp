/*
 * Checks how a level number becomes a slot, how the JSON record of that slot is read, and what
 * comes back when the file is absent, damaged or too short. Most cases write their own files into
 * a temporary data folder and then read them through LevelManager, so the data path has to be set
 * before the first read. Failures are judged by the returned record and by the codes and texts in
 * the log. A final test reads every slot of the shipped levels and reports each problem found.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/application.h"
#include "engine/temp_dir.h"
#include "engine/test_engine.h"
#include "level/level.h"
#include "level/level_manager.h"

namespace {

// Level files in a folder of their own, so each case says exactly what the file holds.
class LevelCatalogueTest : public eng::test::EngineTest {
protected:
    LevelCatalogueTest() {
        std::filesystem::create_directories(dir / "Levels");
        eng::Application::SetDataPath(dir.path());
    }
    // The data path is static, and ShippedLevelsTest sets none of its own, so this folder must not
    // stay in place after the fixture.
    ~LevelCatalogueTest() override { eng::Application::SetDataPath(""); }
    void Write(int slot, const std::string& text) {
        // The stream is a temporary, so the file is flushed and closed at the end of the statement
        // and can be read at once. Writing a slot again replaces its text.
        std::ofstream(dir / ("Levels/level" + std::to_string(slot) + ".json")) << text;
    }
    bool LoggedWith(const std::string& code, const std::string& fragment) const {
        // Code and fragment have to be found in the same message, so two unrelated entries cannot
        // add up to a match.
        for (auto& m : log)
            if (m.code == code && m.text.find(fragment) != std::string::npos) return true;
        return false;
    }
    eng::test::TempDir dir;
};

TEST(LevelSlotTest, LevelNumbersRepeatEvery150) {
    struct Case {
        int level, slot;
    };
    // The slots run from 1 to 150, not from 0: 150 stays 150 and 151 starts over at 1. Numbers
    // below 1 wrap backwards, so 0 gives 150 and -1 gives 149, which a plain remainder would not
    // do.
    for (Case c : {Case{1, 1}, {7, 7}, {150, 150}, {151, 1}, {300, 150}, {301, 1}, {0, 150}, {-1, 149}})
        EXPECT_EQ(LevelManager::GetLevelID(c.level), c.slot) << c.level;
    EXPECT_EQ(LevelManager::LevelPath(7), "Levels/level7");
    EXPECT_EQ(LevelManager::LevelPath(151), "Levels/level1");
    EXPECT_EQ(LevelManager::LevelPath(300), "Levels/level150");
}

TEST_F(LevelCatalogueTest, EveryKeyMapsToItsField) {
    // The goal counts run from 1 to 9 and the line counts from 12 to 17, so two keys swapped
    // within a group would show up as wrong numbers.
    Write(9, R"({"levelID": 9, "rowNum": 7, "columNum": 8, "moveNum": 20, "redBallCount": 1,
        "greenBallCount": 2, "blueBallCount": 3, "orangeBallCount": 4, "purpleBallCount": 5,
        "anyBallCount": 6, "pearlCount": 7, "waterCount": 8, "iceCount": 9, "isSpecialLevel": true,
        "haspearl": true, "hasWater": true, "hasIce": true, "brush": 11, "ballsList": [1, 2],
        "iceList": [3], "waterList": [4, 5, 6], "levelDiff": 2, "redLine": 12, "greenLine": 13,
        "blueLine": 14, "orangeLine": 15, "purpleLine": 16, "pinkLine": 17})");
    Level l = LevelManager::ReadLevel(9);
    EXPECT_EQ(l.levelID, 9);
    EXPECT_EQ(l.rowNum, 7);
    EXPECT_EQ(l.columNum, 8);
    EXPECT_EQ(l.moveNum, 20);
    EXPECT_EQ(l.redBallCount, 1);
    EXPECT_EQ(l.greenBallCount, 2);
    EXPECT_EQ(l.blueBallCount, 3);
    EXPECT_EQ(l.orangeBallCount, 4);
    EXPECT_EQ(l.purpleBallCount, 5);
    EXPECT_EQ(l.anyBallCount, 6);
    EXPECT_EQ(l.pearlCount, 7);
    EXPECT_EQ(l.waterCount, 8);
    EXPECT_EQ(l.iceCount, 9);
    EXPECT_TRUE(l.isSpecialLevel && l.haspearl && l.hasWater && l.hasIce);
    EXPECT_EQ(l.brush, 11);
    EXPECT_EQ(l.ballsList, (std::vector<int>{1, 2}));  // lists take the length found
    EXPECT_EQ(l.iceList, (std::vector<int>{3}));
    EXPECT_EQ(l.waterList, (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(l.levelDiff, 2);
    EXPECT_EQ(l.redLine, 12);
    EXPECT_EQ(l.greenLine, 13);
    EXPECT_EQ(l.blueLine, 14);
    EXPECT_EQ(l.orangeLine, 15);
    EXPECT_EQ(l.purpleLine, 16);
    EXPECT_EQ(l.pinkLine, 17);
}

TEST_F(LevelCatalogueTest, AbsentKeysKeepDefaultsAndExtraKeysAreIgnored) {
    Write(3, R"({"rowNum": 6, "columNum": 6, "comment": "authors' note", "moveNum": 14})");
    Level l = LevelManager::ReadLevel(3);
    EXPECT_EQ(l.moveNum, 14);
    EXPECT_EQ(l.iceCount, -1);  // goal counts: no such goal
    EXPECT_EQ(l.anyBallCount, -1);
    EXPECT_EQ(l.pinkLine, 0);  // line counts: already met
    EXPECT_EQ(l.levelDiff, 0);
    EXPECT_FALSE(l.isSpecialLevel);
    EXPECT_TRUE(l.ballsList.empty());
    // A missing key is normal and must not be logged as damage.
    EXPECT_FALSE(Logged("level.broken"));
}

TEST_F(LevelCatalogueTest, MissingOrBrokenFilesFallBackToAPlayableBoardAndNameTheFile) {
    // The two damaged files fail differently: the first is cut off in the middle, the second is
    // valid JSON with a string where a number belongs.
    Write(4, "{ \"rowNum\": 6, ");
    Write(6, R"({"rowNum": "6", "columNum": 6})");
    struct Case {
        int level;
        const char* code;
        const char* file;
    };
    // Level 2 has no file at all. Level 156 falls on slot 6, and the message has to name that
    // slot's file, not the level number asked for.
    for (Case c : {Case{2, "level.missing", "Levels/level2"}, {4, "level.broken", "Levels/level4"},
                   {156, "level.broken", "Levels/level6"}}) {
        // Without this, a message from an earlier case could satisfy the check.
        log.clear();
        Level l = LevelManager::ReadLevel(c.level);
        EXPECT_TRUE(LoggedWith(c.code, c.file)) << c.level;
        EXPECT_EQ(l, Level::Fallback(LevelManager::GetLevelID(c.level)));
        EXPECT_EQ(l.rowNum, 6);
        EXPECT_EQ(l.columNum, 6);
        EXPECT_FALSE(l.isSpecialLevel);
        EXPECT_GT(l.moveNum, 0);
        EXPECT_GT(l.anyBallCount, 0);
    }
}

TEST_F(LevelCatalogueTest, ShortCellListsAreReportedOnlyWhenTheyAreRead) {
    // Two rows of three need six cells. Both lists are short, but with hasIce false the ice list
    // is not used and goes unreported.
    Write(8, R"({"rowNum": 2, "columNum": 3, "isSpecialLevel": true, "ballsList": [0, 1],
                 "hasIce": false, "iceList": [0]})");
    Level l = LevelManager::ReadLevel(8);
    EXPECT_TRUE(LoggedWith("level.cells", "Levels/level8: ballsList has 2 of 6"));
    EXPECT_FALSE(LoggedWith("level.cells", "iceList"));
    EXPECT_EQ(Level::CellCode(l.ballsList, 1), 1);
    EXPECT_EQ(Level::CellCode(l.ballsList, 2), -1);  // past the end: nothing special
    EXPECT_EQ(Level::CellCode(l.ballsList, -1), -1);
}

TEST_F(LevelCatalogueTest, EveryRequestParsesAFreshRecordAndOnlyLoadLevelSetsTheCurrentOne) {
    Write(7, R"({"rowNum": 7, "columNum": 7, "moveNum": 7})");
    Write(12, R"({"rowNum": 8, "columNum": 6, "moveNum": 12})");
    LevelManager* levels = LevelManager::Instance();
    // 157 less 150 is slot 7, whose seven moves must still be current after the two requests for
    // slot 12.
    levels->LoadLevel(157);  // slot 7
    EXPECT_EQ(levels->currentlevelData.moveNum, 7);
    Level a = levels->GetLevelInfo(12);
    // The same slot changes between two requests, so a kept record would give 12 moves twice
    // instead of 12 and then 13.
    Write(12, R"({"rowNum": 8, "columNum": 6, "moveNum": 13})");
    Level b = levels->GetLevelInfo(12);
    EXPECT_EQ(a.moveNum, 12);
    EXPECT_EQ(b.moveNum, 13);  // nothing is cached
    EXPECT_EQ(levels->currentlevelData.moveNum, 7);
}

TEST(ShippedLevelsTest, EverySlotParsesWithoutFallingBack) {
    eng::Debug::SetEcho(false);
    std::vector<std::string> problems;
    // The listener holds a reference to the local list, so it must be removed before this test
    // returns.
    int id = eng::Debug::AddListener([&](const eng::LogMessage& m) {
        // A search that may only match at position 0 is a prefix test, so it catches every code
        // that begins with "level.".
        if (m.code.rfind("level.", 0) == 0) problems.push_back(m.text);
    });
    // Messages are gathered over all slots and reported afterwards, so one run names every bad
    // file and not just the first.
    for (int slot = 1; slot <= LevelManager::kSlotCount; ++slot) LevelManager::ReadLevel(slot);
    eng::Debug::RemoveListener(id);
    for (const std::string& p : problems) ADD_FAILURE() << p;
}

}  // namespace
