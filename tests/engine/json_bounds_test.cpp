// Numbers at and beyond their types' limits, records that are not objects, and preferences that
// a float cannot hold: refused or saturated, never undefined.
#include <cerrno>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include "engine/platform/application.h"
#include "engine/platform/file_util.h"
#include "engine/platform/json_mapper.h"
#include "engine/platform/prefs.h"
#include "temp_dir.h"
#include "test_engine.h"

namespace eng::test {
namespace {

// The defaults are all non-zero, so a field left alone can be told from one that was cleared or
// clamped to 0.
struct Counts {
    int coin = 1000;
    unsigned seed = 7;
    float speed = 1;
    template <class V>
    void Map(V& v) {
        v("coin", coin);
        v("seed", seed);
        v("speed", speed);
    }
};

struct Outer {
    Counts inner;
    template <class V>
    void Map(V& v) {
        v("inner", inner);
    }
};

TEST(JsonBoundsTest, LenientReadsSaturateWholeNumbersAndReportThem) {
    struct Case {
        const char* text;
        int coin;
        unsigned seed;
    };
    // Each row lists both fields, because the one its text does not mention must keep 1000 or 7.
    // Values out of range stop at the nearest limit, so 5e9 becomes INT_MAX and -3 becomes 0 for
    // the unsigned field. 250.0 fits, but still counts as a repair because the strict reader
    // refuses it.
    const Case cases[] = {
        {R"({"coin":5e9})", INT_MAX, 7},
        {R"({"coin":-1e300})", INT_MIN, 7},
        {R"({"coin":5000000000})", INT_MAX, 7},
        {R"({"coin":-9223372036854775808})", INT_MIN, 7},
        {R"({"coin":18446744073709551615})", INT_MAX, 7},
        {R"({"coin":250.0})", 250, 7},
        {R"({"seed":-3})", 1000, 0},
        {R"({"seed":1e300})", 1000, UINT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Counts lenient;
        std::vector<std::string> errors;
        // A repaired field does not make the lenient read fail; the error list is the only sign of
        // it.
        ASSERT_TRUE(JsonMapper::FromJsonLenient(c.text, lenient, &errors));
        EXPECT_EQ(lenient.coin, c.coin);
        EXPECT_EQ(lenient.seed, c.seed);
        EXPECT_EQ(errors.size(), 1u);  // a repair, so the caller keeps the original
        Counts strict;
        EXPECT_FALSE(JsonMapper::FromJson(c.text, strict));
        EXPECT_EQ(strict.coin, 1000);
    }
    // A fraction is no whole number at all: the field keeps its value.
    Counts c;
    std::vector<std::string> errors;
    ASSERT_TRUE(JsonMapper::FromJsonLenient(R"({"coin":2.5})", c, &errors));
    EXPECT_EQ(c.coin, 1000);
    EXPECT_EQ(errors.size(), 1u);
}

TEST(JsonBoundsTest, AFloatBeyondItsRangeIsRefused) {
    // The largest float is about 3.4028e38, so -3.5e38 is just outside and the 3.4e38 below just
    // inside. Unlike whole numbers, floats are not clamped: the field keeps its default.
    for (const char* text : {R"({"speed":1e300})", R"({"speed":-3.5e38})"}) {
        SCOPED_TRACE(text);
        Counts c;
        std::vector<std::string> errors;
        ASSERT_TRUE(JsonMapper::FromJsonLenient(text, c, &errors));
        EXPECT_EQ(c.speed, 1);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("speed"), std::string::npos);
    }
    Counts c;
    ASSERT_TRUE(JsonMapper::FromJson(R"({"speed":3.4e38})", c));
    EXPECT_GT(c.speed, 3e38f);
}

TEST(JsonBoundsTest, ARecordFromNullOrABareValueIsAFailedRead) {
    for (const char* text : {"null", "[]", "3", "\"x\"", "true"}) {
        SCOPED_TRACE(text);
        Counts c;
        // Neither the default nor a value from the text, so the last check shows that the failed
        // reads did not even reset the record.
        c.coin = 5;
        std::vector<std::string> errors;
        EXPECT_FALSE(JsonMapper::FromJsonLenient(text, c, &errors));
        ASSERT_FALSE(errors.empty());
        EXPECT_NE(errors[0].find("expected an object"), std::string::npos) << errors[0];
        EXPECT_FALSE(JsonMapper::FromJson(text, c));
        EXPECT_EQ(c.coin, 5);
    }
    // A nested record may still be null (it clears to its defaults).
    Outer o;
    // Moved off the default so that the reset to 1000 is visible.
    o.inner.coin = 3;
    EXPECT_TRUE(JsonMapper::FromJson(R"({"inner":null})", o));
    EXPECT_EQ(o.inner.coin, 1000);
}

TEST(JsonBoundsTest, ParseObjectNamesWhyItRefused) {
    std::string why;
    // The brackets balance, so depth is the only reason to refuse this text.
    EXPECT_FALSE(JsonMapper::ParseObject(std::string(50000, '[') + std::string(50000, ']'), &why));
    EXPECT_NE(why.find("nested deeper"), std::string::npos) << why;
    // Well-formed JSON of the wrong kind; the message names the kind that was found.
    EXPECT_FALSE(JsonMapper::ParseObject("[1]", &why));
    EXPECT_NE(why.find("array"), std::string::npos) << why;
    EXPECT_TRUE(JsonMapper::ParseObject(R"({"a":[1]})", &why));
}

class SaveFileTest : public EngineTest {
protected:
    // Redirects saves and preferences into the temporary directory before a test body touches
    // either.
    SaveFileTest() { Application::SetPersistentDataPath(dir.path()); }
    ~SaveFileTest() override {
        // The injected failure and the loaded preferences are static state that outlives the
        // fixture; without these resets they would carry over into the next test.
        FileUtil::InjectWriteFailure(0);
        Prefs::Reset();
    }
    // The placeholder keeps a file that cannot be read distinct from an empty one.
    static std::string Read(const std::string& path) { return FileUtil::ReadAll(path).value_or("<missing>"); }
    TempDir dir;
};

TEST_F(SaveFileTest, AWriteKeepsThePreviousFileBeforeTheNewOneIsRenamedIn) {
    const std::string path = dir / "Save.json", keep = dir / "Save.json.bak";
    ASSERT_TRUE(FileUtil::WriteAtomic(path, "one", keep));
    // There was no earlier save, so there is nothing to keep yet.
    EXPECT_FALSE(FileUtil::Exists(keep));
    ASSERT_TRUE(FileUtil::WriteAtomic(path, "two", keep));
    EXPECT_EQ(Read(keep), "one");
    ASSERT_TRUE(FileUtil::WriteAtomic(path, "three", keep));
    // Only one generation is kept: the third write replaces "one" with "two".
    EXPECT_EQ(Read(keep), "two");
    EXPECT_EQ(Read(path), "three");

    // A failed write touches neither file and leaves no temporary behind.
    FileUtil::InjectWriteFailure(EROFS);
    EXPECT_FALSE(FileUtil::WriteAtomic(path, "four", keep));
    // Turned off again here because the later write in this test must succeed.
    FileUtil::InjectWriteFailure(0);
    EXPECT_EQ(Read(path), "three");
    EXPECT_EQ(Read(keep), "two");
    auto files = std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator());
    // The save and its copy; a third entry would be a leftover temporary.
    EXPECT_EQ(files, 2);

    // A run killed between its two renames leaves the copy and the save as links of one file; the
    // next write must still leave only the two names.
    std::filesystem::remove(keep);
    // POSIX rename does nothing when both names already link to the same file, and leaves both in
    // place. A write that relied on it alone could therefore strand an extra name here.
    std::filesystem::create_hard_link(path, keep);
    ASSERT_TRUE(FileUtil::WriteAtomic(path, "five", keep));
    EXPECT_EQ(Read(keep), "three");
    files = std::distance(std::filesystem::directory_iterator(dir.path()), std::filesystem::directory_iterator());
    EXPECT_EQ(files, 2);
}

TEST_F(SaveFileTest, FloatPreferencesAFloatCannotHoldAreRefused) {
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // first GetFloat asks for it.
    std::ofstream(dir / Prefs::kFileName) << R"({"float":{"big":1e300,"small":-1e39,"ok":2.5}})";
    EXPECT_EQ(Prefs::GetFloat("big", -1), -1);
    EXPECT_EQ(Prefs::GetFloat("small", -1), -1);
    EXPECT_EQ(Prefs::GetFloat("ok"), 2.5f);
    EXPECT_TRUE(Logged("prefs.entry"));

    // Without this, the entry logged by the reads above would satisfy the second Logged check.
    log.clear();
    Prefs::SetFloat("inf", std::numeric_limits<float>::infinity());
    Prefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    EXPECT_FALSE(Prefs::HasKey("inf"));
    EXPECT_FALSE(Prefs::HasKey("nan"));
    EXPECT_TRUE(Logged("prefs.entry"));
    ASSERT_TRUE(Prefs::Save());
    // JSON has no infinity or NaN, so the refused values must not turn up in the file as null.
    EXPECT_EQ(Read(dir / Prefs::kFileName).find("null"), std::string::npos);
}

}  // namespace
}  // namespace eng::test
