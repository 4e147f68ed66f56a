/*
 * Checks how link markup becomes visible text with clickable ranges, which taps open a web page,
 * and which activation events are reported. The parser is tested alone on strings; the label tests
 * then place it on a canvas and derive every point from fixed glyph sizes. The event tests send
 * pause and resume to the engine and read back the log written by the social SDK.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "startup/hyper_link.h"
#include "startup/init.h"
#include "startup_fixture.h"

namespace startuptest {
namespace {

struct ParseCase {
    const char* markup;
    const char* shown;
    // Ranges count characters of the shown text, with the end excluded: the "b" in "a b c" is {2,
    // 3}.
    std::vector<HyperLink::Link> links;
};

class HyperLinkParseTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(HyperLinkParseTest, ShowsTheWordsAndKeepsEachLinksRange) {
    HyperLink::Parsed parsed = HyperLink::Parse(GetParam().markup);
    EXPECT_EQ(parsed.text, GetParam().shown);
    // Must hold before the loop, which uses one index for both lists.
    ASSERT_EQ(parsed.links.size(), GetParam().links.size());
    for (size_t i = 0; i < parsed.links.size(); ++i) {
        EXPECT_EQ(parsed.links[i].begin, GetParam().links[i].begin);
        EXPECT_EQ(parsed.links[i].end, GetParam().links[i].end);
        EXPECT_EQ(parsed.links[i].id, GetParam().links[i].id);
    }
}

// Quotes around the address are optional, and two links may touch, as {0, 1} and {1, 3} do. Markup
// that is never closed is shown unchanged and gives no link.
INSTANTIATE_TEST_SUITE_P(
    Markup, HyperLinkParseTest,
    ::testing::Values(ParseCase{"plain words", "plain words", {}},
                      ParseCase{"a <link=\"https://x.example\">b</link> c", "a b c", {{2, 3, "https://x.example"}}},
                      ParseCase{"<link=u>x</link><link=\"v\">yz</link>", "xyz", {{0, 1, "u"}, {1, 3, "v"}}},
                      ParseCase{"open <link=\"u\">never closed", "open <link=\"u\">never closed", {}},
                      ParseCase{"cut <link=\"u\"", "cut <link=\"u\"", {}}));

class HyperLinkTest : public StartupTest {
protected:
    // Without a font, glyphs are 0.55 × 40 = 22 units wide and lines 48 high.
    HyperLinkTest() {
        eng::RectTransform* canvas = UiKit::Canvas("Canvas", nullptr, 0);
        eng::RectTransform* rt = UiKit::Box("Label", canvas, {0.5f, 0.5f}, {0, 0}, {1000, 100});
        label = UiKit::Label(rt, "Read our <link=\"https://linkhome.example/privacy\">Privacy</link> or "
                                   "<link=\"javascript:alert(1)\">this</link>",
                               40, eng::Color::white(), eng::Color::clear(), eng::TextAnchor::UpperLeft);
        // Lets pointer events hit the text, without which the taps below would not reach the link
        // component.
        label->raycastTarget = true;
        link = label->gameObject->AddComponent<HyperLink>();
        host.StepFrames(1);
    }
    // A point given from the label's top-left corner.
    eng::Vector2 Local(float x, float y) const { return {-500 + x, 50 - y}; }
    void TapAt(float x, float y) {
        eng::Rect r = eng::RectTransformUtility::GetScreenRect(label->rectTransform());
        // Screen y also grows upwards, so the distance from the top is subtracted from the upper
        // edge.
        eng::Vector2 at{r.x + x, r.y + r.height - y};
        host.PointerDown(at);
        host.StepFrames(1);
        host.PointerUp(at);
        host.StepFrames(1);
    }
    eng::Ref<eng::Text> label;
    eng::Ref<HyperLink> link;
};

TEST_F(HyperLinkTest, TheLabelShowsOnlyTheWordsAndFindsTheLinkUnderAPoint) {
    EXPECT_EQ(label->text, "Read our Privacy or this");
    // "Read our " is 9 glyphs, so "Privacy" spans 9 × 22 = 198 to 16 × 22 = 352, and "this" spans
    // 440 to 528. The x values here fall just inside or outside those limits.
    EXPECT_EQ(link->LinkAt(Local(200, 20)), "https://linkhome.example/privacy");  // "P"
    EXPECT_EQ(link->LinkAt(Local(350, 20)), "https://linkhome.example/privacy");  // "y"
    EXPECT_EQ(link->LinkAt(Local(190, 20)), "");   // the space before it
    EXPECT_EQ(link->LinkAt(Local(250, 60)), "");   // below the only line
    EXPECT_EQ(link->LinkAt(Local(600, 20)), "");   // past the end of the line
    // The lookup returns any address; whether it may be opened is decided on the click.
    EXPECT_EQ(link->LinkAt(Local(450, 20)), "javascript:alert(1)");
}

TEST_F(HyperLinkTest, AClickOpensOnlyAWebLink) {
    // x = 100 falls on the space after "Read", outside both links.
    TapAt(100, 20);
    EXPECT_EQ(eng::Application::lastOpenedURL(), "");
    // This tap comes before the one on the web link, so an empty address afterwards proves that
    // nothing was opened.
    TapAt(450, 20);
    EXPECT_EQ(eng::Application::lastOpenedURL(), "");
    EXPECT_TRUE(Logged("url.refused"));
    TapAt(250, 20);
    EXPECT_EQ(eng::Application::lastOpenedURL(), "https://linkhome.example/privacy");
}

class InitTest : public StartupTest {
protected:
    // Reads the log afresh on each call, one JSON object per line. A missing file gives an empty
    // list, and a broken line throws and fails the test.
    std::vector<std::string> Events() const {
        std::vector<std::string> out;
        std::ifstream in(socialsdk::SocialSdk::EventsPath());
        for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line)["event"]);
        return out;
    }
};

TEST_F(InitTest, ReportsActivationAtStartAndOnEveryReturnFromTheBackground) {
    eng::GameObject::Create("Init")->AddComponent<Init>();
    // No frame has been stepped, so both events are written while the component is being added.
    EXPECT_EQ(Events(), (std::vector<std::string>{"init", "activate_app"}));
    engine.SendApplicationPause(true);
    // Going to the background reports nothing; only the return does. Two returns follow, which
    // makes four events in the end.
    EXPECT_EQ(Events().size(), 2u);
    engine.SendApplicationPause(false);
    engine.SendApplicationPause(true);
    engine.SendApplicationPause(false);
    EXPECT_EQ(Events(), (std::vector<std::string>{"init", "activate_app", "activate_app", "activate_app"}));
}

}  // namespace
}  // namespace startuptest
