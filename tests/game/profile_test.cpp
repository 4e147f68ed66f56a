/*
 * Covers the player's profile from first start to restart: default values, the exact saved text,
 * repair of bad numbers, damaged files and failed writes. The tests mostly put a file in the
 * private folder, load it through UserData and check the members, the log and the files left
 * behind. Two temporary folders stand for the private and the shipped data, and a fixed clock
 * makes saved times and the names of set-aside files predictable. The last tests use the same JSON
 * storage for another record and carry the haptics switch through a reload.
 */
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/platform/application.h"
#include "engine/platform/date_time.h"
#include "engine/platform/file_util.h"
#include "engine/temp_dir.h"
#include "game_test_base.h"
#include "profile/json_mgr.h"
#include "profile/user_data.h"
#include "runtime/global.h"
#include "runtime/haptics.h"
#include "startup/loader.h"
#include "sdk/haptics/haptics_plugin.h"

namespace {

namespace fs = std::filesystem;

// The 730 milliseconds are there to be lost: the saved text holds whole seconds, so a load must
// give 14:05:09 exactly.
const eng::DateTime kNow(2025, 3, 7, 14, 5, 9, 730, eng::DateTimeKind::Local);

class ProfileTest : public gametest::GameTest {
protected:
    // Paths and clock are set before a test body creates a profile, because defaults take their
    // times from the clock and loading looks in both folders.
    ProfileTest() {
        eng::Application::SetPersistentDataPath(home.path());
        eng::Application::SetDataPath(shipped.path());
        eng::DateTime::SetNowProvider([] { return kNow; });
    }
    // The stream is a temporary, so it is flushed and closed at the end of the statement and the
    // file can be read at once.
    static void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path) << text; }
    // A missing file reads as empty text here, which makes Saved() throw from the parser rather
    // than return an empty object.
    std::string SavedText() const { return eng::FileUtil::ReadAll(UserData::SavePath()).value_or(""); }
    nlohmann::json Saved() const { return nlohmann::json::parse(SavedText()); }
    // A default profile's JSON with some members replaced or removed (null value), saved as the file.
    void SaveEdited(const nlohmann::json& edits) {
        // Starting from a complete default profile means that only the edited members can explain
        // a difference after loading.
        nlohmann::json j = nlohmann::json::parse(eng::JsonMapper::ToJson(UserData()));
        for (auto& [key, value] : edits.items()) {
            if (value.is_null())
                j.erase(key);
            else
                j[key] = value;
        }
        WriteFile(UserData::SavePath(), j.dump());
    }
    // Returns full paths, so that callers can read or delete the files; the order is whatever the
    // directory gives.
    std::vector<std::string> AsideFiles() const {
        std::vector<std::string> out;
        for (auto& e : fs::directory_iterator(home.path()))
            if (e.path().filename().string().starts_with("UserData.json.corrupt-")) out.push_back(e.path().string());
        return out;
    }

    eng::test::TempDir home;
    eng::test::TempDir shipped;
};

// Builds the compact JSON array for one flag repeated in each level slot, with a comma before each
// entry but the first.
std::string Flags(bool value) {
    std::string out = "[";
    for (int i = 0; i < UserData::LEVEL_SLOTS; ++i) out += std::string(i ? "," : "") + (value ? "true" : "false");
    return out + "]";
}

TEST_F(ProfileTest, FirstStartWritesTheDefaultFileAndLoadsItBack) {
    UserData data = UserData::LoadData();

    const std::string time = "\"03/07/2025 14:05:09\"";
    // Compares the whole text, so key order, spelling and date format are fixed too. Renaming or
    // reordering a member changes the saved format and fails here.
    EXPECT_EQ(SavedText(),
              "{\"coin\":1000,\"live\":5,\"brush\":0,\"piggyCoin\":0,\"starNum\":0,\"curLevel\":1,\"curRoom\":1,"
              "\"propBomb\":0,\"propRocket\":0,\"propChange\":0,\"maxLevel\":150,\"maxRoom\":4,\"rank\":100,"
              "\"showRank\":100,\"userName\":\"Player\",\"isMusicOn\":true,\"isSoundsOn\":true,\"isHapticOn\":true,"
              "\"isHintOn\":true,\"lastTime\":" + time + ",\"TaskfreshlastTime\":" + time + ",\"shopRefreshTime\":" +
                  time + ",\"lastbrush\":0,\"shopPropCanGetNum\":1,\"isGetTask1Reward\":false,"
                  "\"isGetTask2Reward\":false,\"isGetTask3Reward\":false,\"isFirstEnterLevel\":" + Flags(true) +
                  ",\"hascrown\":" + Flags(false) + "}");
    EXPECT_EQ(data.coin, 1000);
    EXPECT_EQ(data.live, 5);
    EXPECT_EQ(data.curLevel, 1);
    EXPECT_EQ(data.curRoom, 1);
    EXPECT_EQ(data.rank, 100);
    EXPECT_EQ(data.showRank, 100);
    EXPECT_EQ(data.userName, "Player");
    EXPECT_EQ(data.isFirstEnterLevel, std::vector<bool>(150, true));
    EXPECT_EQ(data.hascrown, std::vector<bool>(150, false));
    // Written at .730, read back to the whole second.
    EXPECT_EQ(data.lastTime, eng::DateTime(2025, 3, 7, 14, 5, 9));
    EXPECT_EQ(data.shopRefreshTime, eng::DateTime(2025, 3, 7, 14, 5, 9));
    EXPECT_TRUE(log.empty());
}

TEST_F(ProfileTest, ExistingFileIsNotReplacedAndChangesRoundTrip) {
    UserData data = UserData::LoadData();
    data.coin = 37;
    data.userName = "Zoé";
    data.lastTime = eng::DateTime(2024, 12, 31, 23, 59, 58);
    // Level 151 shares slot 0 with level 1, since there are 150 slots. The checks below read it
    // back through both the raw index and level 1, and level 2 must stay untouched.
    data.hascrown[UserData::FlagIndex(151)] = true;
    ASSERT_TRUE(data.WriteData());

    UserData back = UserData::LoadData();
    EXPECT_EQ(back.coin, 37);
    EXPECT_EQ(back.userName, "Zoé");
    EXPECT_EQ(back.lastTime, eng::DateTime(2024, 12, 31, 23, 59, 58));
    EXPECT_TRUE(back.hascrown[0]);
    EXPECT_TRUE(back.hascrown[UserData::FlagIndex(1)]);
    EXPECT_FALSE(back.hascrown[UserData::FlagIndex(2)]);
}

TEST_F(ProfileTest, FlagIndexFollowsTheLevelSlot) {
    struct Case {
        int level;
        int index;
    };
    // The index is the level less one, wrapped into 0 to 149. So 151 gives 150, which wraps to 0,
    // and level 0 gives -1, which wraps to 149 instead of indexing before the array.
    for (Case c : {Case{1, 0}, {2, 1}, {149, 148}, {150, 149}, {151, 0}, {300, 149}, {301, 0}, {0, 149}, {-1, 148}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(UserData::FlagIndex(c.level), c.index);
    }
}

TEST_F(ProfileTest, MissingKeysKeepDefaultsAndExtraKeysAreDroppedOnWrite) {
    // The null removes hascrown from the file, as in a profile saved before that member existed,
    // and futureField is a key the record does not know.
    SaveEdited({{"hascrown", nullptr}, {"coin", 5}, {"futureField", {1, 2}}});
    UserData data = UserData::LoadData();
    EXPECT_EQ(data.coin, 5);
    EXPECT_EQ(data.hascrown, std::vector<bool>(150, false));
    EXPECT_TRUE(log.empty());

    ASSERT_TRUE(data.WriteData());
    nlohmann::json saved = Saved();
    EXPECT_FALSE(saved.contains("futureField"));
    EXPECT_EQ(saved["hascrown"].size(), 150u);
}

TEST_F(ProfileTest, OneBadMemberKeepsItsDefaultAndTheRestIsRead) {
    struct Case {
        const char* what;
        nlohmann::json edits;
    };
    const Case cases[] = {
        {"date-time that does not parse", {{"lastTime", "soon"}}},
        {"number as text", {{"live", "3"}}},
        {"flag array with a non-bool entry", {{"hascrown", {true, 1}}}},
        {"float into an int", {{"brush", 2.5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        nlohmann::json edits = c.edits;
        // A valid coin travels with each bad member, so 77 after the load proves that one failure
        // did not discard the whole record.
        edits["coin"] = 77;
        SaveEdited(edits);
        UserData data = UserData::LoadData();
        EXPECT_EQ(data.coin, 77);
        EXPECT_EQ(data.live, 5);
        EXPECT_EQ(data.brush, 0);
        // The default time comes from the fixed clock, so this holds whether lastTime was read
        // from the file or kept its default.
        EXPECT_EQ(data.lastTime.ToString(), "03/07/2025 14:05:09");
        EXPECT_EQ(data.hascrown, std::vector<bool>(150, false));
        EXPECT_TRUE(Logged("json.bad_member"));
        // A single bad member is logged but does not condemn the file; only text that cannot serve
        // as a record at all is set aside.
        EXPECT_TRUE(AsideFiles().empty());
    }
}

TEST_F(ProfileTest, ShortFlagArraysArePaddedWithTheirDefault) {
    // The explicit array call keeps the one-entry list an array, since braces around a single
    // value can be taken as the value itself.
    SaveEdited({{"isFirstEnterLevel", {false, false}}, {"hascrown", nlohmann::json::array({true})}});
    UserData data = UserData::LoadData();
    ASSERT_EQ(data.isFirstEnterLevel.size(), 150u);
    ASSERT_EQ(data.hascrown.size(), 150u);
    EXPECT_FALSE(data.isFirstEnterLevel[0]);
    EXPECT_FALSE(data.isFirstEnterLevel[1]);
    // Level 300 maps to the last slot, 149, which the saved array did not reach. The padding
    // differs by member: true for isFirstEnterLevel, false for hascrown.
    EXPECT_TRUE(data.isFirstEnterLevel[UserData::FlagIndex(300)]);
    EXPECT_TRUE(data.hascrown[0]);
    EXPECT_FALSE(data.hascrown[UserData::FlagIndex(300)]);
}

TEST_F(ProfileTest, NumbersOutOfTheirRangesAreRepairedOnLoad) {
    struct Case {
        const char* key;
        int saved;
        int loaded;
    };
    // Each row gives a key, the saved number and the number after loading. Limits are tested from
    // outside and some also at or inside them: piggyCoin 501 becomes 500 while 500 stays. curLevel
    // has a lower limit but 420 passes, as levels may run beyond the 150 flag slots.
    const Case cases[] = {
        {"curRoom", 0, 1}, {"curRoom", 9, UserData::ROOM_COUNT}, {"curRoom", 3, 3},
        // Rooms shipped since the profile was written open for its player.
        {"maxRoom", 2, UserData::ROOM_COUNT},
        {"curLevel", 0, 1}, {"curLevel", -40, 1}, {"curLevel", 420, 420},
        {"live", -1, 0}, {"live", 6, 5}, {"live", 2, 2},
        {"piggyCoin", -5, 0}, {"piggyCoin", 501, 500}, {"piggyCoin", 500, 500},
        {"rank", 0, 1}, {"rank", 250, 100}, {"rank", 37, 37},
        {"showRank", -3, 1}, {"showRank", 101, 100},
        {"shopPropCanGetNum", -1, 0}, {"shopPropCanGetNum", 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.saved));
        SaveEdited({{c.key, c.saved}});
        // Turning the loaded profile back into JSON lets one loop look up any member by its key.
        nlohmann::json loaded = nlohmann::json::parse(eng::JsonMapper::ToJson(UserData::LoadData()));
        EXPECT_EQ(loaded[c.key], c.loaded);
    }
}

TEST_F(ProfileTest, UnusableFileIsKeptAsideAndDefaultsLoad) {
    struct Case {
        const char* what;
        const char* text;
    };
    for (Case c : {Case{"truncated", "{\"coin\":12,\"li"}, {"not JSON", "\x01\x02garbage"}, {"an array", "[1,2,3]"},
                   {"a number", "42"}, {"empty", ""}}) {
        SCOPED_TRACE(c.what);
        // Files set aside by earlier cases are removed, so that the count of one below belongs to
        // this case alone.
        for (auto& f : AsideFiles()) fs::remove(f);
        log.clear();
        WriteFile(UserData::SavePath(), c.text);

        UserData data = UserData::LoadData();
        EXPECT_EQ(data.coin, 1000);
        EXPECT_TRUE(Logged("json.corrupt"));
        auto aside = AsideFiles();
        ASSERT_EQ(aside.size(), 1u);
        // The fallback is "?" because one case has empty text; an unreadable file would otherwise
        // look like a correct copy of it.
        EXPECT_EQ(eng::FileUtil::ReadAll(aside[0]).value_or("?"), c.text);
        EXPECT_NE(aside[0].find("corrupt-20250307-140509"), std::string::npos);
        // The next start finds no profile and begins a fresh one; the old one stays aside.
        fs::remove(UserData::SavePath());
    }
}

TEST_F(ProfileTest, WritesReplaceTheFileSoACrashBeforeTheRenameLeavesTheOldOne) {
    UserData data = UserData::LoadData();
    data.coin = 500;
    ASSERT_TRUE(data.WriteData());
    const std::string old = SavedText();
    struct stat before {};
    ASSERT_EQ(::stat(UserData::SavePath().c_str(), &before), 0);

    // A write replaces the file by rename, never rewrites it in place.
    data.coin = 501;
    ASSERT_TRUE(data.WriteData());
    struct stat after {};
    ASSERT_EQ(::stat(UserData::SavePath().c_str(), &after), 0);
    // An in-place rewrite would keep the inode number, while renaming a new file over the old path
    // gives the path another one.
    EXPECT_NE(before.st_ino, after.st_ino);

    // What a crash between writing the temporary file and the rename leaves behind.
    data.coin = 500;
    // Returning coin to 500 makes the saved text equal to old again, so the comparison below shows
    // that the half-written temporary file had no effect.
    ASSERT_TRUE(data.WriteData());
    WriteFile(UserData::SavePath() + ".tmp-99999-0", old.substr(0, old.size() / 2));
    EXPECT_EQ(SavedText(), old);
    EXPECT_EQ(UserData::LoadData().coin, 500);
    EXPECT_TRUE(log.empty());
}

TEST_F(ProfileTest, FailedWriteIsLoggedAndTheGameGoesOn) {
    // A regular file stands where a folder is needed, so nothing can be created below it and the
    // write must fail.
    WriteFile(home / "blocker", "x");
    eng::Application::SetPersistentDataPath(home / "blocker/sub");
    UserData data;
    EXPECT_FALSE(data.WriteData());
    EXPECT_TRUE(Logged("file.write_failed"));
    // Loading still returns usable defaults even though the first-start file cannot be written
    // either.
    EXPECT_EQ(UserData::LoadData().coin, 1000);
}

TEST_F(ProfileTest, ShippedDataFolderIsReadFirst) {
    // The shipped text has only one member, so live must come from the defaults while coin comes
    // from the file.
    WriteFile(shipped / "UserData.json", "{\"coin\":42}");
    UserData data = UserData::LoadData();
    EXPECT_EQ(data.coin, 42);
    EXPECT_EQ(data.live, 5);
    // The private default is still created and writes go there.
    EXPECT_TRUE(eng::FileUtil::Exists(UserData::SavePath()));
    data.WriteData();
    // The shipped file must keep its exact text after a write, or later starts would read changed
    // defaults.
    EXPECT_EQ(eng::FileUtil::ReadAll(shipped / "UserData.json"), "{\"coin\":42}");
}

// A minimal record for the JSON storage. Map passes the key and a reference to the member, so a
// visitor can read or fill it; the default of 7 marks a value that came from no file.
struct Note {
    int n = 7;
    template <class V>
    void Map(V& v) {
        v("n", n);
    }
};

TEST_F(ProfileTest, OtherRecordsMissingLoadDefaultsAndNothingIsWritten) {
    EXPECT_EQ(JsonMgr::Instance().LoadData<Note>("Note").n, 7);
    EXPECT_FALSE(eng::FileUtil::Exists(home / "Note.json"));

    ASSERT_TRUE(JsonMgr::Instance().SaveData(Note{9}, "Note"));
    EXPECT_EQ(JsonMgr::Instance().LoadData<Note>("Note").n, 9);

    // An unknown serializer must not wipe the file with empty text.
    EXPECT_FALSE(JsonMgr::Instance().SaveData(Note{3}, "Note", static_cast<JsonType>(5)));
    EXPECT_TRUE(Logged("json.bad_type"));
    EXPECT_EQ(eng::FileUtil::ReadAll(home / "Note.json"), "{\"n\":9}");
}

TEST_F(ProfileTest, HapticsOffSurvivesARestart) {
    UserData data = UserData::LoadData();
    Haptics::LightTap();
    EXPECT_EQ(hapticsdk::HapticsPlugin::tapCount(), 1);

    // The settings toggle, then the panel closes and writes.
    Haptics::SetOn(false);
    // The live switch and the saved flag are separate: SetOn silences taps now, and only the flag
    // in the profile reaches the next start.
    data.isHapticOn = false;
    data.WriteData();
    Haptics::LightTap();
    EXPECT_EQ(hapticsdk::HapticsPlugin::tapCount(), 1);

    hapticsdk::HapticsPlugin::Reset();  // a new process starts with the switch on
    // LoadConfig must pass the saved flag on to the switch that Reset turned back on. Reset also
    // cleared the tap count, so the last tap leaves it at 0, not 1.
    Loader::LoadConfig();
    EXPECT_FALSE(Global::Config::userdata->isHapticOn);
    EXPECT_FALSE(Haptics::isOn());
    Haptics::LightTap();
    EXPECT_EQ(hapticsdk::HapticsPlugin::tapCount(), 0);
}

}  // namespace
