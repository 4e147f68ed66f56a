/*
 * Checks the platform layer: the preference store, whole-file writes, dates and times, and the
 * process-wide application settings. Much of this is static state, so the fixture points it at a
 * temporary folder and resets it around each test. A reset of the store drops what is in memory
 * without writing it, and the next read loads the file, which is how the tests play a restart.
 * Tests outside the fixture put back what they change themselves.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "engine/platform/application.h"
#include "engine/platform/date_time.h"
#include "engine/platform/file_util.h"
#include "engine/platform/prefs.h"
#include "engine/platform/system_info.h"
#include "temp_dir.h"
#include "test_engine.h"

namespace eng::test {
namespace {

namespace fs = std::filesystem;

void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// A file that cannot be read gives a marker text, so a comparison with expected contents fails
// with a readable message.
std::string ReadFile(const std::string& path) { return FileUtil::ReadAll(path).value_or("<missing>"); }

// Files in dir whose name starts with prefix.
std::vector<std::string> Matching(const std::string& dir, const std::string& prefix) {
    std::vector<std::string> out;
    // rfind from position 0 can match at the very start only, which makes it a prefix test.
    // Directory order is unspecified, so callers use the count or a lone entry.
    for (auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind(prefix, 0) == 0) out.push_back(e.path().string());
    return out;
}

class PlatformTest : public EngineTest {
protected:
    PlatformTest() {
        // The path is set before the reset, so the store's next load comes from the temporary
        // folder.
        Application::SetPersistentDataPath(dir.path());
        Prefs::Reset();
    }
    ~PlatformTest() override {
        // The engine comes from the base class and outlasts this body, and pending preferences are
        // written when it goes. Dropping them before the path is reset keeps test values out of
        // the default data folder.
        Prefs::Reset();
        Application::ResetSettings();
        DateTime::SetNowProvider(nullptr);
    }
    std::string prefsFile() const { return dir / Prefs::kFileName; }
    TempDir dir;
};

// ---- preference store -----------------------------------------------------------------------

TEST_F(PlatformTest, PrefsSurviveARestartExactly) {
    // The list holds values that a short decimal text would not bring back exactly, such as a
    // third, a denormal and the largest float.
    const std::vector<float> floats{0.1f, 1.f / 3, 1e-40f, std::numeric_limits<float>::max(), -0.f, 123456.789f};
    for (size_t i = 0; i < floats.size(); ++i) Prefs::SetFloat("f" + std::to_string(i), floats[i]);
    Prefs::SetInt("isHaveBgm", 0);
    Prefs::SetInt("min", std::numeric_limits<int>::min());
    Prefs::SetString("loginTime", "03/07/2025 \"é\" \n😀");
    ASSERT_TRUE(Prefs::Save());

    Prefs::Reset();
    for (size_t i = 0; i < floats.size(); ++i) {
        float got = Prefs::GetFloat("f" + std::to_string(i), 42);
        EXPECT_EQ(std::memcmp(&got, &floats[i], sizeof got), 0) << i;  // bit for bit, sign of zero too
    }
    EXPECT_EQ(Prefs::GetInt("isHaveBgm", 1), 0);
    EXPECT_EQ(Prefs::GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(Prefs::GetString("loginTime"), "03/07/2025 \"é\" \n😀");
}

TEST_F(PlatformTest, SettersChangeMemoryOnlyUntilSave) {
    Prefs::SetInt("GameTime", 5);
    Prefs::Reset();
    EXPECT_FALSE(Prefs::HasKey("GameTime"));
    EXPECT_FALSE(FileUtil::Exists(prefsFile()));
}

TEST_F(PlatformTest, WrongTypeOrMissingKeyGivesTheDefault) {
    Prefs::SetInt("a", 5);
    Prefs::SetFloat("b", 1.5f);
    // Types are not converted: the int 5 is not offered as 5.0, nor is 1.5 cut to 1.
    EXPECT_EQ(Prefs::GetFloat("a", 2.5f), 2.5f);
    EXPECT_EQ(Prefs::GetString("a", "d"), "d");
    EXPECT_EQ(Prefs::GetInt("b", 7), 7);
    EXPECT_EQ(Prefs::GetInt("A", 9), 9);  // keys are case-sensitive
    EXPECT_EQ(Prefs::GetInt("missing"), 0);
    EXPECT_EQ(Prefs::GetString("missing"), "");
    // Setting another type replaces the key.
    Prefs::SetString("a", "x");
    EXPECT_EQ(Prefs::GetInt("a", -1), -1);
    EXPECT_EQ(Prefs::GetString("a"), "x");

    Prefs::DeleteKey("a");
    EXPECT_FALSE(Prefs::HasKey("a"));
    EXPECT_TRUE(Prefs::HasKey("b"));
    Prefs::DeleteAll();
    EXPECT_FALSE(Prefs::HasKey("b"));
}

// A change reaches the file at the end of its frame, but at most once a second: a key set every
// frame costs a write a second, and its last value still lands; an unchanged value writes nothing.
TEST_F(PlatformTest, ChangesAreWrittenAtAFrameEndAtMostOnceASecond) {
    Prefs::SetInt("n", 0);
    EXPECT_FALSE(FileUtil::Exists(prefsFile()));  // not before the frame ends
    Step(1);
    ASSERT_TRUE(FileUtil::Exists(prefsFile()));
    std::string last = ReadFile(prefsFile());
    std::vector<int> writtenAtFrame;
    // The write above starts the second, and at 60 frames to the second the next ones fall on
    // frames 60, 120 and 180. The value differs each frame, so any write changes the file's text
    // and is noticed.
    for (int frame = 1; frame <= 200; ++frame) {
        Prefs::SetInt("n", frame);
        Step(1);
        if (std::string now = ReadFile(prefsFile()); now != last) {
            writtenAtFrame.push_back(frame);
            last = now;
        }
    }
    EXPECT_EQ(writtenAtFrame, (std::vector<int>{60, 120, 180}));
    // The values of frames 181 to 200 are still waiting here. Another second lets the last one
    // through, and the reset makes sure the 200 comes from the file.
    StepSeconds(1);
    Prefs::Reset();  // a restart reads what reached the file
    EXPECT_EQ(Prefs::GetInt("n"), 200);

    last = ReadFile(prefsFile());
    StepSeconds(1.5);
    Prefs::SetInt("n", 200);
    Step(1);
    EXPECT_EQ(ReadFile(prefsFile()), last);
}

// What is still waiting for its second is written when the engine goes.
TEST(PrefsEngineEnd, PendingChangesAreWrittenWhenTheEngineGoes) {
    TempDir dir;
    Application::SetPersistentDataPath(dir.path());
    Prefs::Reset();
    {
        // The engine has its own scope because the test is about its end. The first frame writes
        // 1; the 2 comes a sixtieth of a second later, too soon for another write, and is left for
        // the closing brace.
        Engine engine;
        Prefs::SetInt("a", 1);
        engine.Frame(1.0 / 60);
        Prefs::SetInt("a", 2);
        engine.Frame(1.0 / 60);
    }
    Prefs::Reset();
    EXPECT_EQ(Prefs::GetInt("a"), 2);
    Prefs::Reset();
    Application::ResetSettings();
}

TEST_F(PlatformTest, CorruptPrefsFileIsMovedAsideAndDefaultsUsed) {
    // These are broken in different ways: cut off, valid JSON of the wrong shape, nested very
    // deep, or raw bytes whose length is given because of the leading zero. In the last one the
    // readable part holds a = 1, yet the default 3 is expected, so nothing is salvaged from a bad
    // file.
    const std::vector<std::string> cases{
        "", "{", "not json", "[1,2]", R"({"int":5})", std::string(100000, '['), std::string("\0\xff\xfe", 3),
        R"({"int":{"a":1}} trailing)",
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text.substr(0, 20));
        // Earlier log lines and moved files are cleared so that the checks speak for this case
        // alone. The prefix ends in a dot and so spares prefs.json itself.
        log.clear();
        Prefs::Reset();
        for (auto& old : Matching(dir.path(), "prefs.json.")) fs::remove(old);
        WriteFile(prefsFile(), text);

        EXPECT_EQ(Prefs::GetInt("a", 3), 3);
        EXPECT_TRUE(Logged("prefs.corrupt"));
        auto aside = Matching(dir.path(), "prefs.json.corrupt-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadFile(aside[0]), text);  // kept, never deleted
        EXPECT_FALSE(FileUtil::Exists(prefsFile()));
    }
    // The store works normally afterwards.
    Prefs::SetInt("a", 1);
    EXPECT_TRUE(Prefs::Save());
    Prefs::Reset();
    EXPECT_EQ(Prefs::GetInt("a"), 1);
}

TEST_F(PlatformTest, BadEntriesAreDroppedButTheFileIsKept) {
    // A bad entry costs only itself. 4294967296 is 2 to the 32nd and is dropped rather than
    // wrapped to 0, a whole number is accepted for a float, and the unknown section is passed
    // over.
    WriteFile(prefsFile(), R"({"int":{"bad":"x","big":4294967296,"ok":3},"float":{"f":2},"string":{"s":1},"extra":[]})");
    EXPECT_EQ(Prefs::GetInt("ok"), 3);
    EXPECT_EQ(Prefs::GetInt("bad", -1), -1);
    EXPECT_EQ(Prefs::GetInt("big", -1), -1);
    EXPECT_EQ(Prefs::GetFloat("f"), 2.f);
    EXPECT_FALSE(Prefs::HasKey("s"));
    EXPECT_FALSE(Logged("prefs.corrupt"));
    EXPECT_TRUE(FileUtil::Exists(prefsFile()));
}

TEST_F(PlatformTest, ChangingTheDataFolderReadsThatFolder) {
    Prefs::SetInt("a", 1);
    ASSERT_TRUE(Prefs::Save());
    TempDir other;
    Application::SetPersistentDataPath(other.path());
    EXPECT_FALSE(Prefs::HasKey("a"));
    Application::SetPersistentDataPath(dir.path());
    EXPECT_EQ(Prefs::GetInt("a"), 1);
}

// ---- files ----------------------------------------------------------------------------------

TEST_F(PlatformTest, AtomicWriteReplacesWholeAndLeavesNoTemporaries) {
    std::string path = dir / "UserData.json";
    ASSERT_TRUE(FileUtil::WriteAtomic(path, "first, longer text"));
    // The second text is shorter, so overwriting the first in place would show up as "second
    // longer text".
    ASSERT_TRUE(FileUtil::WriteAtomic(path, "second"));
    EXPECT_EQ(ReadFile(path), "second");
    EXPECT_EQ(Matching(dir.path(), "UserData.json").size(), 1u);
}

TEST_F(PlatformTest, FailedWriteKeepsThePreviousFile) {
    std::string path = dir / "UserData.json";
    ASSERT_TRUE(FileUtil::WriteAtomic(path, "old"));
    Prefs::SetInt("a", 1);
    ASSERT_TRUE(Prefs::Save());
    std::string prefsBefore = ReadFile(prefsFile());

    // A full disk, injected: folder permissions do not stop root, which is how CI runs.
    FileUtil::InjectWriteFailure(ENOSPC);
    // The injected error stays in force until it is set back to 0, so it fails both this write and
    // the save.
    EXPECT_FALSE(FileUtil::WriteAtomic(path, "new"));
    Prefs::SetInt("a", 2);
    EXPECT_FALSE(Prefs::Save());
    FileUtil::InjectWriteFailure(0);

    EXPECT_TRUE(Logged("file.write_failed"));
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_EQ(ReadFile(prefsFile()), prefsBefore);
    EXPECT_EQ(Prefs::GetInt("a"), 2);  // memory keeps the value for a later save
    EXPECT_EQ(Matching(dir.path(), "UserData.json").size(), 1u);
}

TEST_F(PlatformTest, MoveAsideNeverOverwritesAnEarlierCopy) {
    // With the clock held still, both moves get the same time for their name, 20250307-140509, and
    // the second has to find another.
    DateTime::SetNowProvider([] { return DateTime(2025, 3, 7, 14, 5, 9, 0, DateTimeKind::Local); });
    std::string path = dir / "Task.json";
    WriteFile(path, "one");
    auto first = FileUtil::MoveAside(path, "corrupt");
    WriteFile(path, "two");
    auto second = FileUtil::MoveAside(path, "corrupt");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(*first, path + ".corrupt-20250307-140509");
    EXPECT_NE(*first, *second);
    EXPECT_EQ(ReadFile(*first), "one");
    EXPECT_EQ(ReadFile(*second), "two");
    EXPECT_FALSE(FileUtil::Exists(path));
}

TEST_F(PlatformTest, ReadAllRefusesFilesOverTheCap) {
    std::string path = dir / "big.json";
    WriteFile(path, std::string(2048, 'x'));
    EXPECT_FALSE(FileUtil::ReadAll(path, 1024));
    EXPECT_TRUE(Logged("file.too_large"));
    EXPECT_EQ(FileUtil::ReadAll(path, 2048)->size(), 2048u);
    EXPECT_FALSE(FileUtil::ReadAll(dir / "missing.json"));
}

// ---- date and time --------------------------------------------------------------------------

TEST(DateTimeTest, TextIsTheInvariantGeneralForm) {
    DateTime t(2025, 3, 7, 14, 5, 9, 730, DateTimeKind::Local);
    EXPECT_EQ(t.ToString(), "03/07/2025 14:05:09");
    EXPECT_EQ(t.ToShortDateString(), "03/07/2025");
    EXPECT_EQ(DateTime(1, 1, 1).ToString(), "01/01/0001 00:00:00");
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59).ToString(), "12/31/9999 23:59:59");
}

TEST(DateTimeTest, ParseAcceptsTheSavedFormAndIso) {
    const DateTime want(2025, 3, 7, 14, 5, 9);
    struct Case {
        const char* text;
        int64_t extraTicks;
        DateTimeKind kind;
    };
    // Ticks are ten million to the second, so .73 is 7,300,000. Text with an offset is moved to
    // UTC: 16:05:09 less two hours and 13:35:09 plus half an hour both come to 14:05:09.
    const Case cases[] = {
        {"03/07/2025 14:05:09", 0, DateTimeKind::Unspecified},
        {"3/7/2025 14:05:09", 0, DateTimeKind::Unspecified},
        {"  03/07/2025 14:05:09 ", 0, DateTimeKind::Unspecified},
        {"2025-03-07T14:05:09", 0, DateTimeKind::Unspecified},
        {"2025-03-07 14:05:09", 0, DateTimeKind::Unspecified},
        {"2025-03-07T14:05:09.73", 7'300'000, DateTimeKind::Unspecified},
        {"2025-03-07T14:05:09Z", 0, DateTimeKind::Utc},
        {"2025-03-07T16:05:09+02:00", 0, DateTimeKind::Utc},
        {"2025-03-07T13:35:09.0000000-00:30", 0, DateTimeKind::Utc},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto got = DateTime::TryParse(c.text);
        ASSERT_TRUE(got);
        EXPECT_EQ(got->Ticks(), want.Ticks() + c.extraTicks);
        EXPECT_EQ(got->Kind(), c.kind);
    }
    EXPECT_EQ(DateTime::Parse("03/07/2025").ToString(), "03/07/2025 00:00:00");
}

TEST(DateTimeTest, ParseRejectsMalformedText) {
    // Among these are a day that does not exist (29 February 2025), a two-digit year, hour 24, and
    // an ISO date without its leading zeros. The month-first form is more lenient and takes
    // 3/7/2025.
    for (const char* text : {"", "abc", "13/01/2025 00:00:00", "02/29/2025 00:00:00", "00/10/2025 00:00:00",
                             "03/07/25 14:05:09", "03/07/2025 24:00:00", "03/07/2025 14:60:00", "03/07/2025 14:05:09 x",
                             "2025-03-07T14:05:09+25:00", "2025-3-7", "03-07-2025", "0000-01-01"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(DateTime::TryParse(text));
    }
    // Parse gives the default value for bad text instead of an error; TryParse is the one that
    // tells the two apart.
    EXPECT_EQ(DateTime::Parse("junk"), DateTime());
}

TEST(DateTimeTest, WholeSecondTextRoundTrip) {
    DateTime t(2024, 2, 29, 23, 59, 58, 999, DateTimeKind::Local);
    // The text stops at whole seconds and cuts, not rounds: 58.999 comes back as 58.
    DateTime back = DateTime::Parse(t.ToString());
    EXPECT_EQ(back, DateTime(2024, 2, 29, 23, 59, 58));
    EXPECT_EQ(back.ToString(), t.ToString());
}

TEST(DateTimeTest, ArithmeticAndFields) {
    DateTime t(2024, 12, 31, 23, 0, 0);
    EXPECT_EQ(t.AddHours(2).ToString(), "01/01/2025 01:00:00");
    EXPECT_EQ(DateTime(2024, 2, 28).AddDays(1).ToString(), "02/29/2024 00:00:00");
    EXPECT_EQ(t.AddMinutes(-90).ToString(), "12/31/2024 21:30:00");
    EXPECT_DOUBLE_EQ((t.AddSeconds(1800) - t).TotalSeconds(), 1800);
    EXPECT_DOUBLE_EQ((t.AddDays(1.5) - t).TotalHours(), 36);

    // The gap is one day, 2 hours, 3 minutes and 4 seconds backwards. Each part carries the sign,
    // and 7384 is 2 × 3600 + 3 × 60 + 4.
    TimeSpan back = DateTime(2025, 1, 1) - DateTime(2025, 1, 2, 2, 3, 4);
    EXPECT_EQ(back.Days(), -1);
    EXPECT_EQ(back.Hours(), -2);
    EXPECT_EQ(back.Minutes(), -3);
    EXPECT_EQ(back.Seconds(), -4);
    EXPECT_EQ(back.Duration().Seconds(), 4);
    EXPECT_EQ(static_cast<int64_t>(back.TotalSeconds()), -(86400 + 7384));

    DateTime friday(2025, 3, 7, 14, 5, 9);
    EXPECT_EQ(friday.DayOfWeek(), DayOfWeek::Friday);
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
    EXPECT_EQ(friday.Date().ToString(), "03/07/2025 00:00:00");
    EXPECT_LT(friday.Date(), friday);
    EXPECT_EQ(DateTime(1970, 1, 1, 0, 0, 1, 500, DateTimeKind::Utc).ToUnixTimeSeconds(), 1);
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(86400).ToString(), "01/02/1970 00:00:00");
    EXPECT_FALSE(DateTime::TryCreate(2025, 2, 29, 0, 0, 0, 0, DateTimeKind::Local));
}

// Local and UTC differ by the zone; a fixed zone makes the offset known.
class FixedZone {
public:
    // Changes the zone for the whole process until the object is destroyed. The old value is
    // copied first because setenv may invalidate what getenv returned, and tzset makes the C
    // library read the new one.
    explicit FixedZone(const char* tz) {
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", tz, 1);
        tzset();
    }
    ~FixedZone() {
        if (old_.empty()) unsetenv("TZ");
        else setenv("TZ", old_.c_str(), 1);
        tzset();
    }

private:
    std::string old_;
};

TEST(DateTimeTest, NowProviderFixesTheClockInEitherKind) {
    // The sign in a TZ string runs the other way round, so -1 means one hour ahead of UTC.
    FixedZone zone("XXX-1");  // UTC+1, no daylight saving
    DateTime::SetNowProvider([] { return DateTime(2025, 3, 7, 13, 5, 9, 0, DateTimeKind::Utc); });
    EXPECT_EQ(DateTime::UtcNow().ToString(), "03/07/2025 13:05:09");
    EXPECT_EQ(DateTime::Now().ToString(), "03/07/2025 14:05:09");
    EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTime::Today().ToString(), "03/07/2025 00:00:00");

    // A local 00:30 is 23:30 UTC on the day before, so the conversion must carry into the date.
    DateTime::SetNowProvider([] { return DateTime(2025, 3, 7, 0, 30, 0, 0, DateTimeKind::Local); });
    EXPECT_EQ(DateTime::Now().ToString(), "03/07/2025 00:30:00");
    EXPECT_EQ(DateTime::UtcNow().ToString(), "03/06/2025 23:30:00");
    EXPECT_EQ(DateTime::Now().ToUniversalTime().ToLocalTime(), DateTime::Now());

    // No fixture resets the clock here, so the test has to.
    DateTime::SetNowProvider(nullptr);
    EXPECT_GT(DateTime::UtcNow().Year(), 2020);
}

// ---- application ----------------------------------------------------------------------------

TEST_F(PlatformTest, OpenURLAcceptsOnlyHttpAndHttps) {
    std::vector<std::string> opened;
    Application::SetOpenURLHandler([&](const std::string& url) { opened.push_back(url); });
    for (const char* url : {"https://example.com/privacy?x=1", "http://a.b", "HTTPS://EXAMPLE.COM"}) {
        SCOPED_TRACE(url);
        EXPECT_TRUE(Application::OpenURL(url));
        EXPECT_EQ(Application::lastOpenedURL(), url);
    }
    // The entry with a zero byte has its length given; otherwise the string would end before that
    // byte and look like an accepted address.
    const std::string refused[] = {"file:///etc/passwd", "javascript:alert(1)", "mailto:a@b.c", "", "https://",
                                   "http:///path", "https://exa mple.com", "ftp://x.y", "https://a\nb.c",
                                   "//example.com", "httpx://a.b", std::string("https://a.b\0c", 13),
                                   "market://details?id=SECRET123"};
    for (const std::string& url : refused) {
        SCOPED_TRACE(url);
        log.clear();
        EXPECT_FALSE(Application::OpenURL(url));
        EXPECT_TRUE(Logged("url.refused"));
    }
    EXPECT_EQ(opened.size(), 3u);
    EXPECT_EQ(Application::lastOpenedURL(), "HTTPS://EXAMPLE.COM");
    // The log is cleared before each URL, so what remains is from the last one. The entry carrying
    // this text must therefore stay last in the list.
    for (auto& m : log) EXPECT_EQ(m.text.find("SECRET123"), std::string::npos);
}

TEST_F(PlatformTest, EngineRequestsAreForwarded) {
    Application::SetTargetFrameRate(30);
    EXPECT_EQ(engine.targetFrameRate, 30);
    EXPECT_EQ(Application::targetFrameRate(), 30);
    Application::Quit();
    EXPECT_TRUE(engine.quitRequested);
}

TEST_F(PlatformTest, FoldersAreSettingsAndTheDataFolderIsCreated) {
    std::string nested = dir / "a/b/linkhome";
    Application::SetPersistentDataPath(nested);
    EXPECT_EQ(Application::persistentDataPath(), nested);
    EXPECT_TRUE(fs::is_directory(nested));

    // The data folder is picked in order: the path set here, then the environment variable, then
    // the one built in. An empty path clears the setting and lets the next one apply.
    Application::SetDataPath("/somewhere/data");
    EXPECT_EQ(Application::dataPath(), "/somewhere/data");
    EXPECT_EQ(Application::streamingAssetsPath(), "/somewhere/data");
    Application::SetDataPath("");
    setenv("LINKHOME_DATA", "/from/env", 1);
    EXPECT_EQ(Application::dataPath(), "/from/env");
    unsetenv("LINKHOME_DATA");
    EXPECT_EQ(Application::dataPath(), LINKHOME_DATA_DIR);
}

TEST_F(PlatformTest, DefaultDataFolderFollowsXdg) {
    // The fixture's explicit path has to go first, as it would hide the default. The variable then
    // points at the temporary folder, so the default lands in there.
    Application::ResetSettings();
    std::string old = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
    setenv("XDG_DATA_HOME", dir.path().c_str(), 1);
    EXPECT_EQ(Application::persistentDataPath(), dir / "linkhome");
    if (old.empty()) unsetenv("XDG_DATA_HOME");
    else setenv("XDG_DATA_HOME", old.c_str(), 1);
}

TEST_F(PlatformTest, DeviceIdIsStableAcrossRestarts) {
    std::string id = SystemInfo::deviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    // Dropping the store from memory plays a restart, so the id must come back from something that
    // outlives it.
    Prefs::Reset();
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);
    EXPECT_EQ(SystemInfo::deviceType(), DeviceType::Desktop);
    EXPECT_FALSE(SystemInfo::operatingSystem().empty());
}

}  // namespace
}  // namespace eng::test
