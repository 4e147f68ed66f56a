/*
 * Pins the exact text that JsonWriter and JsonMapper produce and the rules by which text is read
 * back. A record describes itself through a templated Map that hands each key and field to a
 * visitor, so one member list serves writing and reading, and its order is the order of the keys
 * in the output. Writer tests compare literal strings, and round-trip tests write, read and
 * compare. Others feed hand-written text to the strict reader, which leaves the record untouched
 * on failure, and to the lenient one, which keeps the good fields of a well-formed object.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/json_mapper.h"

namespace eng {
namespace {

// Two tests spell these defaults out as literal JSON, so a change here has to be made in both
// strings.
struct Example {
    int a = 5;
    float f = 1.5f;
    std::string s = "é";
    std::vector<int> l{1, 2};
    DateTime t{2025, 3, 7, 14, 5, 9, 0, DateTimeKind::Local};
    bool b = true;
    template <class V>
    void Map(V& v) {
        v("a", a);
        v("f", f);
        v("s", s);
        v("l", l);
        v("t", t);
        v("b", b);
    }
};

TEST(JsonWriterTest, ExampleRecordInTheSavedForm) {
    // The date is written month first and without its kind, and the accented letter becomes an
    // escape, so the text is pure ASCII.
    EXPECT_EQ(JsonMapper::ToJson(Example{}), R"({"a":5,"f":1.5,"s":"\u00E9","l":[1,2],"t":"03/07/2025 14:05:09","b":true})");
}

TEST(JsonWriterTest, DoublesShortestWithPointZero) {
    // Whole values get ".0", so they stay recognisable as doubles. Exponents start at 1E+15, while
    // the fifteen digits of 123456789012345.0 are still written out; on the small side 0.0001 is
    // plain and 1E-05 is not. The exponent carries a sign and at least two digits.
    const std::pair<double, const char*> cases[] = {
        {1.0, "1.0"},
        {0.0, "0.0"},
        {-2.0, "-2.0"},
        {1.5, "1.5"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e20, "1E+20"},
        {1e15, "1E+15"},
        {123456789012345.0, "123456789012345.0"},
        {0.0001, "0.0001"},
        {1e-5, "1E-05"},
        {-1.25e-7, "-1.25E-07"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
        {5e-324, "5E-324"},
    };
    for (auto& [value, want] : cases) EXPECT_EQ(JsonWriter::FormatDouble(value), want) << want;
}

TEST(JsonWriterTest, FloatsShortestWithoutSuffix) {
    // Floats differ from doubles in two ways: whole values get no ".0", and exponents start at
    // 1E+07, so 1234567 is plain but 16777216 is not. A third needs eight digits, 0.33333334, to
    // read back as the same float.
    const std::pair<float, const char*> cases[] = {
        {1.f, "1"},           {1.5f, "1.5"},         {1.f / 3, "0.33333334"}, {0.1f, "0.1"},
        {-0.f, "-0"},         {1e7f, "1E+07"},       {1234567.f, "1234567"},  {16777216.f, "1.6777216E+07"},
        {1e-5f, "1E-05"},     {3.4028235e38f, "3.4028235E+38"},
    };
    for (auto& [value, want] : cases) EXPECT_EQ(JsonWriter::FormatFloat(value), want) << want;
}

TEST(JsonWriterTest, StringsEscapeEveryUnitOutsidePrintableAscii) {
    // Escapes are per UTF-16 unit, so a character above U+FFFF takes two: U+1F600 becomes D83D and
    // DE00. The slash stays as it is. A malformed sequence gives a single U+FFFD, even for the
    // three bytes of an encoded surrogate. The text with a zero byte needs its explicit length,
    // since a plain literal would end at that byte.
    const std::pair<std::string, const char*> cases[] = {
        {"é", R"("\u00E9")"},
        {"😀", R"("\uD83D\uDE00")"},
        {"\x7f", R"("\u007F")"},
        {"\x01\x1f", R"("\u0001\u001F")"},
        {"a/b ~", R"("a/b ~")"},
        {"\"\\", R"("\"\\")"},
        {"\n\r\t\f\b", R"("\n\r\t\f\b")"},
        {"\xff", R"("\uFFFD")"},          // not UTF-8
        {"\xc3", R"("\uFFFD")"},          // cut short
        {"\xed\xa0\x80", R"("\uFFFD")"},  // an encoded surrogate
        {std::string("a\0b", 3), R"("a\u0000b")"},
        {"中", R"("\u4E2D")"},
    };
    for (auto& [text, want] : cases) {
        JsonWriter w;
        w.String(text);
        EXPECT_EQ(w.str(), want) << want;
    }
}

TEST(JsonWriterTest, BuilderPlacesCommasAtEveryLevel) {
    JsonWriter w;
    w.BeginObject();
    // An empty object or array counts as an element of the level around it, so the next value
    // still gets its comma, while the first element of a level and a value after its key get none.
    w.Key("a").BeginArray().Int(1).BeginObject().EndObject().BeginArray().EndArray().UInt(2).EndArray();
    w.Key("b").Null();
    w.Key("c").BeginObject().Key("d").Bool(false).Key("e").Double(2).EndObject();
    w.Key("f").Float(0.5f);
    w.EndObject();
    EXPECT_EQ(w.str(), R"({"a":[1,{},[],2],"b":null,"c":{"d":false,"e":2.0},"f":0.5})");
}

// ---- round trips ----------------------------------------------------------------------------

enum class Color { Red = 1, Blue = 3 };

// Also serves as the nested record in the reading tests, where a partial object must leave the
// fields it omits alone.
struct Piece {
    std::string name;
    int id = 0;
    bool isUnLock = false;
    template <class V>
    void Map(V& v) {
        v("name", name);
        v("id", id);
        v("isUnLock", isUnLock);
    }
    // Lets the round-trip test compare whole records; a field added here is compared without
    // further work, but is only written and read if Map lists it too.
    bool operator==(const Piece&) const = default;
};

struct Everything {
    int32_t i = -7;
    // Needs more than 32 bits, and the unsigned value below exceeds INT_MAX, so narrowing either
    // one to int would change it.
    int64_t big = 1LL << 40;
    uint32_t u = 4000000000u;
    double d = 0.1;
    float f = 1.f / 3;
    Color color = Color::Blue;
    std::string text = "Room \"1\"\n";
    DateTime when{2025, 3, 7, 14, 5, 9};
    // The elements of a std::vector<bool> are proxies, which cannot bind to a bool&, so this list
    // cannot be read element by element like the others.
    std::vector<bool> flags = std::vector<bool>(150, true);
    std::vector<Piece> pieces{{"sofa", 0, true}, {"lamp", 1, false}};
    Piece main{"bed", 2, false};
    std::optional<int> maybe;
    std::map<std::string, int> counts{{"x", 1}};
    template <class V>
    void Map(V& v) {
        v("i", i);
        v("big", big);
        v("u", u);
        v("d", d);
        v("f", f);
        v("color", color);
        v("text", text);
        v("when", when);
        v("flags", flags);
        v("pieces", pieces);
        v("main", main);
        v("maybe", maybe);
        v("counts", counts);
    }
    bool operator==(const Everything&) const = default;
};

TEST(JsonMapperTest, EveryMappedTypeRoundTrips) {
    Everything out;
    // One odd flag among 150 makes a shifted or reordered list visible.
    out.flags[3] = false;
    out.maybe = 9;
    std::string text = JsonMapper::ToJson(out);
    Everything in;
    // These two are made to differ from out, as flags and maybe already do, so their equality
    // after the read has to come from the text.
    in.i = 0;
    in.pieces.clear();
    std::string error;
    ASSERT_TRUE(JsonMapper::FromJson(text, in, &error)) << error;
    EXPECT_EQ(in, out);
    // Writing the result again must reproduce the text exactly, so repeated saves do not drift.
    EXPECT_EQ(JsonMapper::ToJson(in), text);
}

struct Numbers {
    std::vector<float> fs;
    std::vector<double> ds;
    template <class V>
    void Map(V& v) {
        v("fs", fs);
        v("ds", ds);
    }
};

// Except a float -0, which is written "-0" and so reads back as the integer 0.
TEST(JsonMapperTest, FloatsAndDoublesRoundTripExactly) {
    // Covers the edges of each type: the smallest subnormals 1e-45f and 5e-324, the largest finite
    // values, and the smallest normal float with its sign flipped. 16777217 is one above 2^24 and
    // already rounds to 16777216 as a float, so that is the value which must survive.
    Numbers out{{0.1f, 1e-45f, 3.4028235e38f, 16777217.f, 1.f / 3, 7e-6f, -1.17549435e-38f},
                {0.1, 5e-324, 1.7976931348623157e308, 1.0 / 3, 1e22, 123456789.125, -0.0}};
    Numbers in;
    ASSERT_TRUE(JsonMapper::FromJson(JsonMapper::ToJson(out), in));
    ASSERT_EQ(in.fs.size(), out.fs.size());
    ASSERT_EQ(in.ds.size(), out.ds.size());
    // Compares the bits, because == would accept 0.0 for the -0.0 at the end of the doubles.
    for (size_t k = 0; k < out.fs.size(); ++k) EXPECT_EQ(std::memcmp(&in.fs[k], &out.fs[k], sizeof(float)), 0) << k;
    for (size_t k = 0; k < out.ds.size(); ++k) EXPECT_EQ(std::memcmp(&in.ds[k], &out.ds[k], sizeof(double)), 0) << k;
}

struct GameTask {
    int id = 0;
    std::string eventName;
    int needNum = 0;
    int nowNum = 0;
    template <class V>
    void Map(V& v) {
        v("id", id);
        v("eventName", eventName);
        v("needNum", needNum);
        v("nowNum", nowNum);
    }
};

TEST(JsonMapperTest, TopLevelArrayOfRecords) {
    std::vector<GameTask> tasks{{1, "Blue", 30, 2}, {2, "Win", 5, 0}};
    std::string text = JsonMapper::ToJson(tasks);
    EXPECT_EQ(text, R"([{"id":1,"eventName":"Blue","needNum":30,"nowNum":2},{"id":2,"eventName":"Win","needNum":5,"nowNum":0}])");
    std::vector<GameTask> back;
    ASSERT_TRUE(JsonMapper::FromJson(text, back));
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].eventName, "Win");
}

// ---- reading rules --------------------------------------------------------------------------

struct Typed {
    int i = 11;
    uint32_t u = 12;
    int64_t L = 13;
    float f = 14;
    double d = 15;
    bool b = false;
    std::string s = "init";
    DateTime t{2000, 1, 1};
    std::vector<int> l{9};
    Piece n{"n", 1, false};
    std::optional<int> o = 4;
    template <class V>
    void Map(V& v) {
        v("i", i);
        v("u", u);
        v("L", L);
        v("f", f);
        v("d", d);
        v("b", b);
        v("s", s);
        v("t", t);
        v("l", l);
        v("n", n);
        v("o", o);
    }
};

TEST(JsonMapperTest, TypeRulesOfTheReader) {
    struct Case {
        const char* json;
        bool ok;
        // A plain function pointer is enough because the lambdas below capture nothing. Rows that
        // must fail leave it null, and it is called only when ok is set.
        std::string (*field)(const Typed&);  // the value read, when ok
        const char* want;
    };
    auto I = [](const Typed& x) { return std::to_string(x.i); };
    auto U = [](const Typed& x) { return std::to_string(x.u); };
    auto Lg = [](const Typed& x) { return std::to_string(x.L); };
    auto F = [](const Typed& x) { return JsonWriter::FormatFloat(x.f); };
    auto D = [](const Typed& x) { return JsonWriter::FormatDouble(x.d); };
    auto B = [](const Typed& x) { return std::string(x.b ? "true" : "false"); };
    auto S = [](const Typed& x) { return x.s; };
    auto T = [](const Typed& x) { return x.t.ToString(); };
    auto Ls = [](const Typed& x) { return JsonMapper::ToJson(x.l); };
    auto N = [](const Typed& x) { return JsonMapper::ToJson(x.n); };
    auto O = [](const Typed& x) { return JsonMapper::ToJson(x.o); };
    // Integers refuse any fraction or exponent, even for whole values such as 1.0 and 1e2, while
    // floats and doubles accept integers. Values outside the type are refused, not wrapped:
    // 4294967296 would otherwise become 0 in 32 bits. Null empties a string, list or optional but
    // fails for numbers and dates. A nested object is merged into the existing one, so {"id":5}
    // keeps the name "n".
    const Case cases[] = {
        {R"({"i":1})", true, I, "1"},
        {R"({"i":-2147483648})", true, I, "-2147483648"},
        {R"({"i":1.0})", false, nullptr, ""},
        {R"({"i":1e2})", false, nullptr, ""},
        {R"({"i":true})", false, nullptr, ""},
        {R"({"i":4294967296})", false, nullptr, ""},  // 33 bits
        {R"({"i":-2147483649})", false, nullptr, ""},
        {R"({"i":"5"})", false, nullptr, ""},
        {R"({"i":null})", false, nullptr, ""},
        {R"({"I":1})", true, I, "11"},  // keys are case-sensitive
        {R"({"u":4294967295})", true, U, "4294967295"},
        {R"({"u":-1})", false, nullptr, ""},
        {R"({"L":4294967296})", true, Lg, "4294967296"},
        {R"({"L":18446744073709551615})", false, nullptr, ""},
        {R"({"f":1})", true, F, "1"},
        {R"({"f":2.5})", true, F, "2.5"},
        {R"({"f":"2.5"})", false, nullptr, ""},
        {R"({"f":null})", false, nullptr, ""},
        {R"({"d":3})", true, D, "3.0"},
        {R"({"b":true})", true, B, "true"},
        {R"({"b":1})", false, nullptr, ""},
        {R"({"b":"true"})", false, nullptr, ""},
        {R"({"s":"x"})", true, S, "x"},
        {R"({"s":null})", true, S, ""},
        {R"({"s":5})", false, nullptr, ""},
        {R"({"t":"03/07/2025 14:05:09"})", true, T, "03/07/2025 14:05:09"},
        {R"({"t":"2025-03-07T14:05:09"})", true, T, "03/07/2025 14:05:09"},
        {R"({"t":"soon"})", false, nullptr, ""},
        {R"({"t":5})", false, nullptr, ""},
        {R"({"t":null})", false, nullptr, ""},
        {R"({"l":[]})", true, Ls, "[]"},
        {R"({"l":[1,2,3]})", true, Ls, "[1,2,3]"},
        {R"({"l":null})", true, Ls, "[]"},
        {R"({"l":{}})", false, nullptr, ""},
        {R"({"l":[1,"x"]})", false, nullptr, ""},
        {R"({"n":{"id":5,"other":1}})", true, N, R"({"name":"n","id":5,"isUnLock":false})"},
        {R"({"n":5})", false, nullptr, ""},
        {R"({"n":{"id":1.5}})", false, nullptr, ""},
        {R"({"o":null})", true, O, "null"},
        {R"({"o":6})", true, O, "6"},
        {R"({"zzz":[1],"i":2})", true, I, "2"},  // extra keys are skipped
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // A new record for each row, so nothing read by an earlier row can satisfy a later one.
        Typed x;
        std::string error;
        EXPECT_EQ(JsonMapper::FromJson(c.json, x, &error), c.ok) << error;
        if (c.ok) EXPECT_EQ(c.field(x), c.want);
        else EXPECT_FALSE(error.empty());
    }
}

TEST(JsonMapperTest, MissingKeysKeepConstructorValues) {
    Example x;
    // The integer 2 is accepted for the float and comes back as "2"; every other field is written
    // with its default.
    ASSERT_TRUE(JsonMapper::FromJson(R"({"f":2,"zzz":[1]})", x));
    EXPECT_EQ(JsonMapper::ToJson(x), R"({"a":5,"f":2,"s":"\u00E9","l":[1,2],"t":"03/07/2025 14:05:09","b":true})");
}

TEST(JsonMapperTest, StrictFailureLeavesTheRecordAndNamesTheMember) {
    std::vector<GameTask> tasks{{7, "keep", 1, 1}};
    std::string error;
    // The first element is valid and the second is not, so this shows that a strict read takes all
    // or nothing. The index in the error path counts from zero.
    EXPECT_FALSE(JsonMapper::FromJson(R"([{"id":1},{"id":2,"nowNum":"x"}])", tasks, &error));
    EXPECT_NE(error.find("[1].nowNum"), std::string::npos) << error;
    ASSERT_EQ(tasks.size(), 1u);
    EXPECT_EQ(tasks[0].eventName, "keep");
}

struct Profile {
    int coin = 1000;
    DateTime lastTime{2025, 1, 1};
    std::vector<bool> hascrown = std::vector<bool>(150, false);
    std::string userName = "Player";
    template <class V>
    void Map(V& v) {
        v("coin", coin);
        v("lastTime", lastTime);
        // The optional third argument checks the value read; when it returns false the field
        // counts as bad, as if its type were wrong.
        v("hascrown", hascrown, [](const std::vector<bool>& flags) { return flags.size() == 150; });
        v("userName", userName);
    }
};

TEST(JsonMapperTest, LenientReadKeepsDefaultsForBadFieldsOnly) {
    // Two of the four fields are bad: a date that cannot be parsed, and a list of 2 flags where
    // the check asks for 150. The good ones stand on either side of them, so reading has to go on
    // after a failure.
    const char* text = R"({"coin":250,"lastTime":"not a date","hascrown":[true,false],"userName":"Ann"})";
    Profile p;
    std::vector<std::string> errors;
    ASSERT_TRUE(JsonMapper::FromJsonLenient(text, p, &errors));
    EXPECT_EQ(p.coin, 250);
    EXPECT_EQ(p.userName, "Ann");
    EXPECT_EQ(p.lastTime, DateTime(2025, 1, 1));
    EXPECT_EQ(p.hascrown.size(), 150u);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[0].find("lastTime"), std::string::npos);
    EXPECT_NE(errors[1].find("hascrown"), std::string::npos);

    Profile strict;
    EXPECT_FALSE(JsonMapper::FromJson(text, strict));
    // The valid coin of 250 is not taken over either, because the strict read failed as a whole.
    EXPECT_EQ(strict.coin, 1000);
    // Without a check, arrays take the length found.
    Example e;
    ASSERT_TRUE(JsonMapper::FromJson(R"({"l":[4,5,6,7]})", e));
    EXPECT_EQ(e.l.size(), 4u);
}

TEST(JsonMapperTest, HostileTextFailsWithoutHarm) {
    // Leniency covers single fields, not syntax, so broken, trailing or over-deep text fails in
    // both readers, as does valid JSON that is not an object. Several rows hold a valid coin of 1
    // before the error, so the coin check below shows that nothing is stored until the whole text
    // has parsed.
    const std::string cases[] = {
        "", "{", "[", "nul", "{\"coin\":1} trailing", "\xff\xfe", "{\"coin\":\"\xff\"}", std::string(200000, '['),
        std::string(100, '{'), "[1,2]", "\"text\"", "{\"coin\":1,}",
    };
    for (const std::string& text : cases) {
        // Cut short because one case is 200000 characters long.
        SCOPED_TRACE(text.substr(0, 16));
        Profile p;
        std::vector<std::string> errors;
        EXPECT_FALSE(JsonMapper::FromJsonLenient(text, p, &errors));
        EXPECT_FALSE(errors.empty());
        std::string error;
        EXPECT_FALSE(JsonMapper::FromJson(text, p, &error));
        EXPECT_EQ(p.coin, 1000);
    }
}

TEST(JsonMapperTest, DepthLimitIsExact) {
    // Builds balanced brackets, so the text is valid at any depth and only the limit can refuse
    // it.
    auto nested = [](int depth) { return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']'); };
    EXPECT_TRUE(JsonMapper::Parse(nested(JsonMapper::kMaxDepth), nullptr));
    // The limit is inclusive: kMaxDepth levels pass and one more fails. The null argument shows
    // that the error text is optional.
    EXPECT_FALSE(JsonMapper::Parse(nested(JsonMapper::kMaxDepth + 1), nullptr));
}

}  // namespace
}  // namespace eng
