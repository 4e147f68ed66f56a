/*
 * Checks the small debug components one at a time: two frame rate readers, the on-screen log, the
 * level steps and the switchable logger. Make puts a component and a text label on a new object,
 * and the test connects the two before stepping frames. Frame lengths and time scale are set by
 * the test, so the expected texts are exact. Logged lines are read back either from the component
 * or from the fixture's own log list.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "debug/error_dis_play.h"
#include "debug/fps.h"
#include "debug/fps2.h"
#include "debug/logger_w.h"
#include "debug/test.h"
#include "engine/core/debug.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/temp_dir.h"
#include "game_test_base.h"
#include "profile/user_data.h"
#include "runtime/global.h"

namespace {

class DebugOverlaysTest : public gametest::GameTest {
protected:
    // The label member is overwritten by each call, so it belongs to the latest component only.
    template <class T>
    T* Make(const char* name) {
        eng::GameObject* go = eng::GameObject::Create(name, nullptr, true);
        label = go->AddComponent<eng::Text>();
        return go->AddComponent<T>();
    }
    // Every line of the log text ends in a line break.
    static std::vector<std::string> Lines(const std::string& text) {
        // Text after the last line break is dropped: "a\nb\n" gives a and b, but "a\nb" gives only
        // a.
        std::vector<std::string> out;
        size_t from = 0;
        for (size_t end; (end = text.find('\n', from)) != std::string::npos; from = end + 1)
            out.push_back(text.substr(from, end - from));
        return out;
    }
    eng::Text* label = nullptr;
};

TEST_F(DebugOverlaysTest, FpsReadsFiftyAtFramesOfTwentyMillisecondsAndSkipsFramesWithoutTime) {
    for (bool withStillFrames : {false, true}) {
        SCOPED_TRACE(withStillFrames ? "a frame of no time after each" : "steady frames");
        FPS* fps = Make<FPS>("FPS");
        fps->fpsText = label;
        Step(1, 0.02);  // its first frame shares the real time of its start
        EXPECT_EQ(label->text, "FPS:15.00");
        // 55 frames of 0.02 s make 1.1 s at 1 / 0.02 = 50 frames per second. The empty frames of
        // the second round double the frame count but add no time, so counting them would push the
        // reading above 50.
        for (int i = 0; i < 55; ++i) {
            Step(1, 0.02);
            if (withStillFrames) Step(1, 0);
        }
        EXPECT_EQ(label->text, "FPS:50.00");
        // The second round must start from a fresh counter, not from what this one has gathered.
        eng::Destroy(fps->gameObject);
        Step(1);
    }
}

TEST_F(DebugOverlaysTest, Fps2LogsTheScaledRateEachSecondAndSkipsFramesAtTimeScaleZero) {
    FPS2* fps = Make<FPS2>("FPS2");
    fps->label = label;
    eng::Time::SetTimeScale(0);  // as the consent panel sets it
    Step(30);
    eng::Time::SetTimeScale(1);
    // Just over one second of frames, enough for one reading. Had the 30 frames at scale zero been
    // counted too, it would come out above 60.
    Step(62);
    EXPECT_EQ(fps->fpsFormat, "60.00FPS");
    EXPECT_EQ(label->text, "60.00FPS");
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().type, eng::LogType::Error);
    EXPECT_EQ(log.back().text, "60.00FPS");
}

TEST_F(DebugOverlaysTest, TheOnScreenLogKeepsItsLastTwoHundredLinesWhileEnabled) {
    ErrorDisPlay* display = Make<ErrorDisPlay>("Log");
    display->errMsg = label;
    Step(1);
    for (int i = 0; i < 240; ++i) eng::Debug::Log("line " + std::to_string(i));
    std::thread([] { eng::Debug::LogWarning("ads.worker", "from the network's thread"); }).join();
    eng::Debug::Log("two\nlines");
    Step(1);
    std::vector<std::string> lines = Lines(display->logs);
    ASSERT_EQ(lines.size(), ErrorDisPlay::MAX_LINES);
    EXPECT_EQ(lines.front(), "line 43");
    EXPECT_EQ(
        std::vector<std::string>(lines.end() - 4, lines.end()),
        (std::vector<std::string>{"line 239", "ads.worker: from the network's thread", "two", "lines"}));
    EXPECT_EQ(label->text, display->logs);
    const std::string shown = display->logs;

    // Switching off and on again must neither clear the kept lines nor bring in the one logged in
    // between.
    display->SetEnabled(false);
    eng::Debug::Log("unheard");
    display->SetEnabled(true);
    Step(1);
    EXPECT_EQ(display->logs, shown) << "nothing is heard while disabled";
}

TEST_F(DebugOverlaysTest, TheLevelStepsStopAtTheFirstLevelAndAreNotSaved) {
    eng::test::TempDir data;
    // Points the save path into a new temporary directory, so the file check at the end cannot
    // find a save left by something else.
    eng::Application::SetPersistentDataPath(data.path());
    Global::Config::userdata = std::make_shared<UserData>();
    UserData& user = *Global::Config::userdata;
    ::Test* steps = Make<::Test>("Test");  // the game's, not the test framework's
    struct Case {
        int from;
        int backs;
        int nexts;
        int want;
    };
    // Five steps back from 2 stop at 1. In the last case the step back from 1 changes nothing, so
    // two steps forward reach 3; without the floor they would reach only 2.
    for (Case c : {Case{3, 1, 0, 2}, Case{2, 5, 0, 1}, Case{1, 1, 2, 3}}) {
        SCOPED_TRACE(c.from);
        user.curLevel = c.from;
        for (int i = 0; i < c.backs; ++i) steps->Back();
        for (int i = 0; i < c.nexts; ++i) steps->Next();
        EXPECT_EQ(user.curLevel, c.want);
    }
    EXPECT_FALSE(std::filesystem::exists(UserData::SavePath())) << "the steps are not written";
}

TEST_F(DebugOverlaysTest, TheSwitchableLoggerPassesLinesOnlyWhileOpen) {
    LoggerW& logger = LoggerW::Instance();
    EXPECT_EQ(&logger, &LoggerW::Instance());
    logger.Log("heard");
    logger.Close();
    logger.Log("dropped");
    // Also leaves the shared instance open, the state in which this test expects to find it.
    logger.Open();
    logger.Log("heard again");
    std::vector<std::string> texts;
    for (const eng::LogMessage& m : log) texts.push_back(m.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"heard", "heard again"}));
}

}  // namespace
