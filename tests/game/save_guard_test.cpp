// Saves that survive damage, failed writes and killed runs; data files that cannot stop the game.
#include <cerrno>
#include <climits>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "ads/ads_info_setting.h"
#include "engine/platform/application.h"
#include "engine/platform/file_util.h"
#include "engine/temp_dir.h"
#include "game_test_base.h"
#include "level/connect/connect_board.h"
#include "level/level.h"
#include "level_ui/win_reward.h"
#include "profile/json_mgr.h"
#include "profile/user_data.h"
#include "sdk/ads/simulated_ads_options.h"
#include "sdk/analytics/json_lines_file.h"
#include "sdk/analytics/remote_configs.h"
#include "sdk/analytics/settings_file.h"

namespace {

namespace fs = std::filesystem;

// The smallest record that can be saved: Map names its member for both reading and writing, and
// Note{1} becomes {"n":1}.
struct Note {
    int n = 0;
    template <class V>
    void Map(V& v) {
        v("n", n);
    }
};

class SaveGuardTest : public gametest::GameTest {
protected:
    // Points both data paths at fresh temporary directories before any test body runs, so loads
    // and saves do not touch real files.
    SaveGuardTest() {
        eng::Application::SetPersistentDataPath(home.path());
        eng::Application::SetDataPath(shipped.path());
    }
    // The injected failure and the records held by JsonMgr are global and would leak into the next
    // test. This body runs before the temporary directories are removed.
    ~SaveGuardTest() override {
        eng::FileUtil::InjectWriteFailure(0);
        JsonMgr::Instance().Reset();
    }
    // Writes straight to disk, past the game's own save path, so it makes no backup copy and is
    // not stopped by an injected failure.
    static void WriteFile(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary) << text;
    }
    // A missing file reads as a marker text, so a comparison fails with a clear message instead of
    // stopping on an empty optional.
    static std::string ReadFile(const std::string& path) { return eng::FileUtil::ReadAll(path).value_or("<missing>"); }
    // A profile written by the game with the given coins, then the file edited as JSON.
    static std::string ProfileText(int coin, const nlohmann::json& edits = nlohmann::json::object()) {
        UserData data;
        data.coin = coin;
        nlohmann::json j = nlohmann::json::parse(eng::JsonMapper::ToJson(data));
        // Each edit replaces a top-level member or adds it, so a wrong type can be put into an
        // otherwise complete profile.
        for (auto& [key, value] : edits.items()) j[key] = value;
        return j.dump();
    }
    // Matches the start of the file name and returns full paths. The prefix "UserData" covers the
    // profile, its backup and any copies set aside. The order is whatever the directory gives.
    std::vector<std::string> Named(const std::string& prefix) const {
        std::vector<std::string> out;
        for (auto& e : fs::directory_iterator(home.path()))
            if (e.path().filename().string().starts_with(prefix)) out.push_back(e.path().string());
        return out;
    }
    // Needs code and text in the same message, so a field named in some unrelated entry does not
    // count.
    bool LoggedWith(const std::string& code, const std::string& part) const {
        for (auto& m : log)
            if (m.code == code && m.text.find(part) != std::string::npos) return true;
        return false;
    }

    eng::test::TempDir home;
    eng::test::TempDir shipped;
};

// ---- a bad member or value: repaired, and the original kept ----------------------------------

TEST_F(SaveGuardTest, ABadMemberTakesTheLastGoodValueAndTheOriginalIsKept) {
    struct Case {
        const char* what;
        nlohmann::json edits;
        int coin;  // with 250 in the last good copy
    };
    // A value that cannot be read as a number falls back to the backup's 250. A number out of
    // range is clamped instead: 5e9 to COUNT_MAX and -7 to 0. The whole float 300.0 keeps its
    // value but still counts as a repair.
    const Case cases[] = {
        {"coins as text", {{"coin", "lots"}}, 250},
        {"coins as null", {{"coin", nullptr}}, 250},
        {"coins beyond an int", {{"coin", 5e9}}, UserData::COUNT_MAX},
        {"coins as a huge integer", {{"coin", 5000000000LL}}, UserData::COUNT_MAX},
        {"coins below zero", {{"coin", -7}}, 0},
        {"coins as a whole float", {{"coin", 300.0}}, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes what the previous case left behind, so the count of kept originals below can be
        // exactly one.
        for (auto& f : Named("UserData")) fs::remove(f);
        log.clear();
        const std::string good = ProfileText(250);
        WriteFile(JsonMgr::BackupPath("UserData"), good);
        // The 400 is replaced by the edit in each case; it differs from the backup's 250, so the
        // source of a loaded value stays clear.
        const std::string damaged = ProfileText(400, c.edits);
        WriteFile(UserData::SavePath(), damaged);

        UserData data = UserData::LoadData();
        EXPECT_EQ(data.coin, c.coin);
        EXPECT_TRUE(Logged("json.bad_member") || Logged("json.repaired"));
        auto kept = Named("UserData.json.repaired-");
        ASSERT_EQ(kept.size(), 1u);
        // The original is kept byte for byte, including the bad member that the repair replaced.
        EXPECT_EQ(ReadFile(kept[0]), damaged);
        // The repaired record is the file now; the last good copy is untouched.
        EXPECT_EQ(nlohmann::json::parse(ReadFile(UserData::SavePath()))["coin"], c.coin);
        // An ordinary save moves the previous file into the backup. A repair must not, or the
        // damaged text would replace the last good copy.
        EXPECT_EQ(ReadFile(JsonMgr::BackupPath("UserData")), good);
    }
}

TEST_F(SaveGuardTest, AProfileThatIsNullOrNoObjectIsCorruptAndTheLastGoodCopyLoads) {
    // Each text is valid JSON but no object, so there are no members to repair and the file as a
    // whole counts as corrupt.
    for (const char* text : {"null", "[]", "\"coin\"", "7"}) {
        SCOPED_TRACE(text);
        for (auto& f : Named("UserData")) fs::remove(f);
        log.clear();
        WriteFile(JsonMgr::BackupPath("UserData"), ProfileText(612));
        WriteFile(UserData::SavePath(), text);

        EXPECT_EQ(UserData::LoadData().coin, 612);
        EXPECT_TRUE(Logged("json.corrupt"));
        EXPECT_TRUE(Logged("json.restored"));
        auto aside = Named("UserData.json.corrupt-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadFile(aside[0]), text);
        // The restored profile is also written back, so the next load finds a good file and needs
        // no second recovery.
        EXPECT_EQ(nlohmann::json::parse(ReadFile(UserData::SavePath()))["coin"], 612);
    }
}

// ---- the last good copy ---------------------------------------------------------------------

TEST_F(SaveGuardTest, EverySaveKeepsThePreviousFileAsTheLastGoodCopy) {
    // Loads from an empty directory, which gives the defaults.
    UserData data = UserData::LoadData();
    EXPECT_FALSE(eng::FileUtil::Exists(JsonMgr::BackupPath("UserData")));  // nothing to keep yet
    data.coin = 11;
    ASSERT_TRUE(data.WriteData());
    data.coin = 22;
    ASSERT_TRUE(data.WriteData());
    // The backup is one save behind: after writing 11 and then 22, the file holds 22 and the copy
    // 11.
    EXPECT_EQ(nlohmann::json::parse(ReadFile(JsonMgr::BackupPath("UserData")))["coin"], 11);

    // Any record saved through JsonMgr (rooms, tasks) gets the same.
    ASSERT_TRUE(JsonMgr::Instance().SaveData(Note{1}, "Room3"));
    ASSERT_TRUE(JsonMgr::Instance().SaveData(Note{2}, "Room3"));
    EXPECT_EQ(ReadFile(JsonMgr::BackupPath("Room3")), "{\"n\":1}");
    WriteFile(JsonMgr::PrivatePath("Room3"), "{\"n\":");  // torn by a disk fault
    // The torn file held 2, so the result is the earlier save: one step is lost, not the whole
    // record.
    EXPECT_EQ(JsonMgr::Instance().LoadData<Note>("Room3").n, 1);
    EXPECT_TRUE(Logged("json.restored"));
}

TEST_F(SaveGuardTest, DefaultsOnlyWhenTheFileAndItsCopyAreBothUnusable) {
    WriteFile(UserData::SavePath(), "{\"coin\":");
    WriteFile(JsonMgr::BackupPath("UserData"), "garbage");
    UserData data = UserData::LoadData();
    // 1000 is the default coin count, reached only after both files failed to parse. Each of them
    // is set aside under its own name and not deleted.
    EXPECT_EQ(data.coin, 1000);
    EXPECT_EQ(Named("UserData.json.corrupt-").size(), 1u);
    EXPECT_EQ(Named("UserData.json.bak.corrupt-").size(), 1u);

    // A profile that only its copy holds (the file moved aside) is loaded, not replaced by defaults.
    for (auto& f : Named("UserData")) fs::remove(f);
    WriteFile(JsonMgr::BackupPath("UserData"), ProfileText(77));
    EXPECT_EQ(UserData::LoadData().coin, 77);
}

TEST_F(SaveGuardTest, UnfinishedWritesOfAKilledRunAreRemovedAtTheNextLoad) {
    UserData data = UserData::LoadData();
    data.coin = 5;
    ASSERT_TRUE(data.WriteData());
    // A temporary file carries the process id and a number. This one uses the id of the running
    // process, so it may belong to a write that is still going on.
    const std::string ours = UserData::SavePath() + ".tmp-" + std::to_string(::getpid()) + "-900";
    for (const std::string& name : {UserData::SavePath() + ".tmp-999999-0", UserData::SavePath() + ".tmp-999998-17",
                                    JsonMgr::BackupPath("UserData") + ".tmp-999999-3", ours})
        WriteFile(name, "{\"coin\":");
    // The part after the prefix is not a process id, so the cleanup cannot attribute the file to a
    // run and leaves it alone.
    WriteFile(UserData::SavePath() + ".tmp-notapid", "x");

    // The leftovers hold cut-off JSON, and none of them may be taken for the profile.
    EXPECT_EQ(UserData::LoadData().coin, 5);
    std::vector<std::string> left;
    for (auto& f : Named("UserData.json")) left.push_back(fs::path(f).filename().string());
    // Directory order is not specified, so the names are sorted before they are compared with a
    // fixed list.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"UserData.json", "UserData.json.bak", "UserData.json.tmp-" +
                                                  std::to_string(::getpid()) + "-900",
                                              "UserData.json.tmp-notapid"}));
}

// ---- arithmetic at the limits -----------------------------------------------------------------

TEST_F(SaveGuardTest, AWinAtTheIntLimitsSaturatesInsteadOfWrapping) {
    UserData user;
    user.curLevel = INT_MAX;
    // One below the limit, so a reward of more than one brush would overflow a plain addition.
    // Wrapping would turn the largest count into a negative one.
    user.brush = INT_MAX - 1;
    user.piggyCoin = UserData::PIGGY_CAP;
    WinReward win;
    win.Decide(user, 5, 3);
    EXPECT_EQ(user.curLevel, INT_MAX);
    EXPECT_EQ(user.brush, INT_MAX);
    // Doubling still reports success when the brushes are already at the limit, and the count
    // stays there.
    EXPECT_TRUE(win.Double(user));
    EXPECT_EQ(user.brush, INT_MAX);
    EXPECT_EQ(user.piggyCoin, UserData::PIGGY_CAP);
}

// ---- a failed save keeps memory as the truth ----------------------------------------------

TEST_F(SaveGuardTest, AFailedSaveIsWhatTheNextLoadReturnsAndIsRetried) {
    UserData data = UserData::LoadData();
    data.coin = 900;
    ASSERT_TRUE(data.WriteData());

    // Makes the writes that follow fail as if the disk were full, until it is set back to 0.
    eng::FileUtil::InjectWriteFailure(ENOSPC);
    data.live = 4;
    data.curLevel = 9;
    EXPECT_FALSE(data.WriteData());
    EXPECT_TRUE(Logged("file.write_failed"));
    // Going home reloads the profile: the spent life and the new level stay.
    UserData home1 = UserData::LoadData();
    // The load returns the record held in memory after the failed save, although an older and
    // readable file exists.
    EXPECT_EQ(home1.live, 4);
    EXPECT_EQ(home1.curLevel, 9);
    EXPECT_EQ(nlohmann::json::parse(ReadFile(UserData::SavePath()))["live"], 5);  // the file is as it was

    eng::FileUtil::InjectWriteFailure(0);
    UserData home2 = UserData::LoadData();  // the next load writes what was held
    EXPECT_EQ(home2.curLevel, 9);
    EXPECT_EQ(nlohmann::json::parse(ReadFile(UserData::SavePath()))["curLevel"], 9);
    // Drops the held record, so the last load can only get level 9 from the file.
    JsonMgr::Instance().Reset();
    EXPECT_EQ(UserData::LoadData().curLevel, 9);
}

// ---- settings and data files that cannot stop the game ---------------------------------------

std::string Nested(int depth) {
    // Puts the given number of array brackets after a normal setting. The depth must be at least
    // 1, since 0 would leave "deep" without a value and the text would not be JSON.
    return "{\"INTER_ADS\":\"30\",\"deep\":" + std::string(static_cast<size_t>(depth), '[') +
           std::string(static_cast<size_t>(depth), ']') + "}";
}

TEST_F(SaveGuardTest, SettingsNestedTooDeeplyAreRefusedBeforeAnyWalk) {
    const std::string path = home / "remote_config.json";
    // At 50000 levels, code that walks the tree by recursion could run out of stack, so the depth
    // has to be checked before that.
    WriteFile(path, Nested(50000));
    analyticssdk::RemoteConfigs remote;
    EXPECT_FALSE(remote.Load(path));
    EXPECT_TRUE(LoggedWith("analytics.remote_config", "nested deeper"));
    // INTER_ADS comes before the deep part and is well formed, yet it is not taken: a refused file
    // contributes nothing.
    EXPECT_EQ(remote.GetValueAsString("INTER_ADS", "none"), "none");

    const std::string settings = home / "settings.json";
    WriteFile(settings, Nested(50000));
    EXPECT_TRUE(analyticssdk::SettingsFile::Read(settings, "test.settings").empty());
    EXPECT_TRUE(LoggedWith("test.settings", "nested deeper"));

    // Ten levels are within the limit, and the same object loads normally after the earlier
    // refusal.
    WriteFile(path, Nested(10));
    EXPECT_TRUE(remote.Load(path));
    EXPECT_EQ(remote.GetValueAsString("INTER_ADS", "none"), "30");
}

TEST_F(SaveGuardTest, AdSettingsOutOfRangeAreClampedWithTheFieldNamed) {
    // The numbers are chosen to exceed an int or the field's range. Converting 1e300 to an integer
    // type directly is undefined in C++, so the range must be checked before the conversion.
    auto s = Pelk::AdsInfoSetting::FromJson(nlohmann::json::parse(
        R"({"appOpenAdsProtectionCd": 2147483647, "interstitialAdsCd": 1e300, "forceAdsCd": -4,
            "appOpenAdsStartLevel": 1e300, "bannerAdsStartLevel": 9.2e18, "interstitialAdsStartLevel": "5",
            "freshmanInterAdsCd": 45})"));
    EXPECT_LE(s.appOpenAdsProtectionCd, 30);
    EXPECT_LE(s.interstitialAdsCd, 3600);
    EXPECT_EQ(s.forceAdsCd, 0);
    EXPECT_LE(s.appOpenAdsStartLevel, 100000);
    EXPECT_LE(s.bannerAdsStartLevel, 100000);
    EXPECT_EQ(s.interstitialAdsStartLevel, 5);  // wrong type: the default
    // A value within its range passes through unchanged.
    EXPECT_EQ(s.freshmanInterAdsCd, 45);
    for (const char* field : {"appOpenAdsProtectionCd", "interstitialAdsCd", "forceAdsCd", "appOpenAdsStartLevel",
                              "bannerAdsStartLevel"})
        EXPECT_TRUE(LoggedWith("ads.setting_range", field)) << field;
    // The text "5" and the default are the same number, so the log entry is what shows that the
    // text was not converted.
    EXPECT_TRUE(LoggedWith("ads.setting_type", "interstitialAdsStartLevel"));

    // Neither text is an object, so the whole set of defaults applies, with the type reported once
    // more.
    for (const char* text : {"[1,2]", "null"}) {
        log.clear();
        auto fallback = Pelk::AdsInfoSetting::FromJson(nlohmann::json::parse(text));
        EXPECT_EQ(fallback.interstitialAdsCd, 30) << text;
        EXPECT_TRUE(Logged("ads.setting_type")) << text;
    }
}

TEST_F(SaveGuardTest, AdNetworkSettingsOutOfRangeAreClampedWithTheFieldNamed) {
    const std::string path = home / "ads_sdk.json";
    WriteFile(path, R"({"adDuration": 2147483647, "loadLatency": -1, "failRate": 7, "seed": 1e300})");
    auto o = adsdk::SimulatedAdsOptions::FromFile(path);
    EXPECT_LE(o.adDuration, 300);
    EXPECT_EQ(o.loadLatency, 0);
    // A single number in the file reaches the first entry of failRate, clamped from 7 to 1.
    EXPECT_EQ(o.failRate[0], 1);
    // 4294967295 is the largest 32-bit unsigned value, where the oversized seed is cut off.
    EXPECT_EQ(o.seed, 4294967295u);
    for (const char* field : {"adDuration", "loadLatency", "failRate", "seed"})
        EXPECT_TRUE(LoggedWith("ads.sdk_settings", field)) << field;
}

TEST_F(SaveGuardTest, BoardsThatCannotBePlayedAreRefusedWithTheReason) {
    auto ball = [](const char* kind, double x, double y) {
        return nlohmann::json{{"kind", kind}, {"x", x}, {"y", y}};
    };
    // All of these balls also share one spot, so the expected reason shows that the count is
    // checked before the positions.
    nlohmann::json many = nlohmann::json::array();
    for (int i = 0; i < 100000; ++i) many.push_back(ball("Red", 0, 0));
    struct Case {
        const char* what;
        nlohmann::json balls;
        const char* reason;
    };
    // Two neighbouring balls in the list form a pair, so Red followed by Bule makes pair 0
    // invalid. The four balls on one spot are correct pairs, which leaves the overlap as the only
    // reason to refuse. 1e30 still fits a float and 1e300 does not, and both must be reported as
    // outside.
    const Case cases[] = {
        {"100,000 balls", many, "more than"},
        {"a ball far away", {ball("Red", 1e30, 0), ball("Red", 1, 1)}, "outside"},
        {"a ball beyond a float", {ball("Red", 0, 1e300), ball("Red", 1, 1)}, "outside"},
        {"four balls on one spot",
         {ball("Red", 0, 1), ball("Red", 0, 1), ball("Bule", 0, 1), ball("Bule", 0, 1)},
         "overlap"},
        {"a pair of two colours", {ball("Red", -1, 1), ball("Bule", 1, 1)}, "pair 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        // Every case is well-formed JSON, so the refusal comes from the board rules and not from
        // the parser.
        EXPECT_FALSE(ConnectBoard::Parse(nlohmann::json{{"balls", c.balls}}.dump(), &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(ConnectBoard::Parse("null", &error));
    EXPECT_NE(error.find("null"), std::string::npos) << error;
    // The built-in board does not depend on a file, so four balls are available even when parsing
    // fails.
    EXPECT_EQ(ConnectBoard::Fallback().size(), 4u);
}

TEST_F(SaveGuardTest, ALevelFileThatIsNullIsBrokenNotAnEmptyLevel) {
    Level level;
    std::string error;
    // Accepting null would leave the level with its default members, which would look like a valid
    // but empty level.
    EXPECT_FALSE(eng::JsonMapper::FromJson("null", level, &error));
    EXPECT_NE(error.find("expected an object"), std::string::npos) << error;
}

// ---- report files ---------------------------------------------------------------------------

TEST_F(SaveGuardTest, ReportFilesRotateAtTheLimitKeepingTheNewestTwo) {
    const std::string path = home / "events.jsonl";
    const nlohmann::ordered_json line = {{"event", "design"}, {"n", 12345}};
    // The extra byte is the newline that ends each record, so a limit of ten times this size holds
    // exactly ten records.
    const size_t lineBytes = line.dump().size() + 1;
    for (int i = 0; i < 100; ++i) ASSERT_TRUE(analyticssdk::JsonLinesFile::Append(path, line, "test.write", 10 * lineBytes));
    EXPECT_LE(fs::file_size(path), 10 * lineBytes);
    // 100 appends fill the file many times over. The rotated file holds ten complete records, so
    // rotation happens between lines and does not split one.
    EXPECT_EQ(fs::file_size(analyticssdk::JsonLinesFile::RotatedPath(path)), 10 * lineBytes);
    size_t files = 0;
    // Adds 1 for each matching name, as the bool converts to a number; the result shows that older
    // rotations are replaced and do not pile up.
    for (auto& e : fs::directory_iterator(home.path())) files += e.path().filename().string().starts_with("events");
    EXPECT_EQ(files, 2u);
}

}  // namespace
