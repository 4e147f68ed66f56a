/*
 * Exercises the JSON command driver from the outside: a command line goes in, one answer line
 * comes back, and the tests compare that answer with the live game objects, the saved files and
 * later state answers. A run has to be opened with "new" before the other commands work, and game
 * time passes by stepping frames, 60 to the second, so results don't depend on how fast the
 * machine is. The helpers build on each other: StartLevel and OpenHome open a run themselves and
 * then step until the scene is ready. Game state is process-wide, which is why tests can reach
 * into singletons and the profile between commands.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/ball_manager.h"
#include "diagnostics/driver/driver.h"
#include "engine/core/debug.h"
#include "engine/platform/application.h"
#include "engine/platform/date_time.h"
#include "engine/platform/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/temp_dir.h"
#include "engine/ui/rect_transform_utility.h"
#include "level/level_launcher.h"
#include "level_ui/static_ui_inside.h"
#include "profile/user_data.h"
#include "scenes/game_statics.h"
#include "runtime/global.h"

using nlohmann::json;

namespace {

// A run points process-wide settings at this test's folder; the reset keeps them from later tests.
class DriverTest : private GameStatics, public ::testing::Test {
protected:
    DriverTest() { eng::Debug::SetEcho(false); }

    // Each answer made through the helpers passes here, so the one-line rule is checked on all of
    // them. Text that isn't JSON makes parse throw, which fails the test.
    json SendLine(const std::string& line) {
        std::string answer = driver.HandleLine(line);
        EXPECT_EQ(answer.find('\n'), std::string::npos) << "an answer is one line";
        return json::parse(answer);
    }
    json Send(const json& command) { return SendLine(command.dump()); }
    // Reports a refusal but still returns the answer, so the caller goes on and may fail again on
    // a missing field; the first failure printed names the command.
    json Ok(const json& command) {
        json answer = Send(command);
        EXPECT_EQ(answer["ok"], true) << command.dump() << " -> " << answer.dump();
        return answer;
    }
    void NewRun(const eng::test::TempDir& dir) { Ok({{"cmd", "new"}, {"data_dir", dir.path()}, {"seed", 11}}); }
    void NewRun() { NewRun(home); }
    json StartLevel(int level) { return StartLevel(level, home); }
    json StartLevel(int level, const eng::test::TempDir& dir) {
        NewRun(dir);
        json answer = Ok({{"cmd", "play"}, {"level", level}});
        Ok({{"cmd", "step"}, {"seconds", 3}});  // the balls drop in and settle
        return answer;
    }
    json State() { return Ok({{"cmd", "state"}}); }
    // Takes the fields by value because it adds "cmd" to them. The returned "now" is text in whole
    // seconds, so fractions of a second show only once they add up.
    json Clock(json fields) {
        fields["cmd"] = "clock";
        return Ok(fields)["now"];
    }
    // The home scene after the boot, with the first-start rule (straight into level 1) passed.
    json OpenHome() {
        // The order matters: "new" first points the settings at the test's folder, then the flag
        // is written there, and only then do the 12 seconds of boot run. Written earlier, the flag
        // would go to whatever settings were in force before this run.
        NewRun();
        eng::Prefs::SetInt("isFirstEnter", 1);
        Ok({{"cmd", "step"}, {"seconds", 12}});
        json state = State();
        EXPECT_EQ(state["scene"], "Main");
        return state["home"];
    }
    // "mm:ss" as seconds.
    static int Seconds(const json& text) {
        // Anything but five characters gives -1, including "Full" and a missing field. "29:55"
        // gives 29 * 60 + 55 = 1795.
        std::string t = text.is_string() ? text.get<std::string>() : "";
        return t.size() == 5 ? std::stoi(t.substr(0, 2)) * 60 + std::stoi(t.substr(3)) : -1;
    }

    // Three cells of one colour in a chain (diagonal steps count), or none.
    static std::optional<json> FindChain(const json& board) {
        // The width is taken from the first row, so the board must be rectangular; an empty board
        // gives 0 by 0 and no chain.
        int rows = static_cast<int>(board.size()), cols = rows ? static_cast<int>(board[0].size()) : 0;
        // A neighbour off the board reads as null, which can't equal the non-null colour being
        // matched, so the search needs no bounds checks of its own.
        auto kind = [&](int r, int c) { return r < 0 || c < 0 || r >= rows || c >= cols ? json() : board[r][c]; };
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c)
                for (int d1 = 0; d1 < 9; ++d1)
                    for (int d2 = 0; d2 < 9; ++d2) {
                        // Each d from 0 to 8 is a step in a 3x3 block: d / 3 - 1 is the row change
                        // and d % 3 - 1 the column change. So 5 is one to the right, 0 is up-left
                        // and 4 stays put. The second step starts from the second cell, not from
                        // the first.
                        int r1 = r + d1 / 3 - 1, c1 = c + d1 % 3 - 1, r2 = r1 + d2 / 3 - 1, c2 = c1 + d2 % 3 - 1;
                        json k = kind(r, c);
                        // Skips empty cells and pearls, the two steps that stay put, and a second
                        // step that goes back to the first cell, so the three cells are distinct.
                        if (k.is_null() || k == "Pearl" || d1 == 4 || d2 == 4 || (r2 == r && c2 == c)) continue;
                        if (kind(r1, c1) == k && kind(r2, c2) == k) return json::array({{r, c}, {r1, c1}, {r2, c2}});
                    }
        return std::nullopt;
    }

    eng::test::TempDir home;
    // Held by pointer so that a test can end the driver before the fixture goes away and look at
    // what it leaves behind. It is declared after the folder, and so is destroyed before it.
    std::unique_ptr<Driver> driver_ = std::make_unique<Driver>();
    // Bound to the object made on the line above, so the two must stay in this order. After
    // driver_.reset() this reference must not be used.
    Driver& driver = *driver_;
};

TEST_F(DriverTest, EveryCommandButNewNeedsARun) {
    for (const char* cmd : {"step", "play", "press", "move", "release", "drag", "tap", "key", "state", "screenshot",
                            "swipe", "clock"}) {
        SCOPED_TRACE(cmd);
        // One command carries the fields for all of the names in the list, so a missing field
        // can't be what gets it refused. It has "advance" but not "set", and "cell" but not
        // "world", because those pairs exclude each other.
        json answer = Send({{"cmd", cmd}, {"seconds", 1}, {"level", 2}, {"cell", {0, 0}}, {"cells", {{0, 0}}},
                            {"object", "x"}, {"key", "Escape"}, {"file", home / "x.png"}, {"from", {10, 10}},
                            {"by", {5, 0}}, {"advance", 1}});
        EXPECT_EQ(answer["ok"], false);
        EXPECT_NE(answer["error"].get<std::string>().find("no game is running"), std::string::npos);
    }
}

TEST_F(DriverTest, BadCommandsGetAClearErrorAndChangeNothing) {
    // The cases need a live level: without one, many of these lines would stop at the "no game is
    // running" error, and the cell cases count on this level's 6x6 board.
    StartLevel(2);
    double before = State()["time"];
    struct Case {
        std::string line;
        std::string error;  // a fragment of the expected message
    };
    // All lines go to the same run in this order. "release without a press" comes after several
    // refused presses, so it would fail if one of them had left the pointer down. Limits are tried
    // just past the edge: 3600.5 seconds, 601 frames, x 1081 on a 1080 wide screen, and a swipe
    // from 100 by -101 that ends at -1.
    const std::vector<Case> cases = {
        {"not json", "not valid JSON"},
        {"NaN", "not valid JSON"},
        {std::string(5000, '[') + std::string(5000, ']'), "not valid JSON"},
        {"[1,2]", "must be a JSON object"},
        {"{}", "\"cmd\""},
        {R"({"cmd":5})", "\"cmd\""},
        {R"({"cmd":"fly"})", "unknown cmd \"fly\""},
        {R"({"cmd":"step"})", "missing field \"seconds\""},
        {R"({"cmd":"step","seconds":"1"})", "must be a number"},
        {R"({"cmd":"step","seconds":-1})", "between 0 and 3600"},
        {R"({"cmd":"step","seconds":3600.5})", "between 0 and 3600"},
        {R"({"cmd":"step","seconds":1e999})", ""},
        {R"({"cmd":"step","frames":1.5})", "must be an integer"},
        {R"({"cmd":"step","frames":99999999999999999999999})", "must be an integer"},
        {R"({"cmd":"step","frames":18446744073709551615})", "between"},
        {R"({"cmd":"play","level":0})", "between 1 and"},
        {R"({"cmd":"play","level":-3})", "between 1 and"},
        {R"({"cmd":"play"})", "missing field \"level\""},
        {R"({"cmd":"press","cell":[6,0]})", "outside the 6x6 board"},
        {R"({"cmd":"press","cell":[0,-1]})", "outside the 6x6 board"},
        {R"({"cmd":"press","cell":[0]})", "[row, col]"},
        {R"({"cmd":"press","cell":[1e9,0]})", "must be an integer"},
        {R"({"cmd":"press","cell":[4000000000,0]})", "between"},
        {R"({"cmd":"press","cell":[0,0],"world":[0,0]})", "exactly one"},
        {R"({"cmd":"press"})", "exactly one"},
        {R"({"cmd":"move","world":[1e30,0]})", "out of range"},
        {R"({"cmd":"move","world":["a",0]})", "must be a number"},
        {R"({"cmd":"press","cell":[0,0],"frames":601})", "between 0 and 600"},
        {R"({"cmd":"drag","cells":[]})", "non-empty"},
        {R"({"cmd":"drag","cells":[[0,0],[0,99]]})", "outside"},
        {R"({"cmd":"drag","cells":"x"})", "non-empty"},
        {R"({"cmd":"release"})", "release without a press"},
        {R"({"cmd":"tap","object":"NoSuchThing"})", "no active object \"NoSuchThing\""},
        {R"({"cmd":"tap","object":""})", "must not be empty"},
        {R"({"cmd":"tap","object":7})", "must be a string"},
        {R"({"cmd":"key","key":"F13"})", "unknown key \"F13\""},
        {R"({"cmd":"screenshot","file":"a\u0000b.png"})", "NUL"},
        {R"({"cmd":"screenshot","file":"shot.png"})", "SDL build"},
        {R"({"cmd":"new","data_dir":""})", "must not be empty"},
        {R"({"cmd":"new","data_dir":"a\u0000b"})", "NUL"},
        {R"({"cmd":"new","data_dir":"/tmp","seed":-1})", "non-negative"},
        {R"({"cmd":"new","data_dir":"/tmp","seed":1.5})", "non-negative"},
        {R"({"cmd":"press","screen":[1081,0]})", "[1081, 0] is off the 1080x1920 screen"},
        {R"({"cmd":"press","screen":[0,-0.5]})", "off the"},
        {R"({"cmd":"move","screen":[1,2],"world":[0,0]})", "exactly one"},
        {R"({"cmd":"press","screen":[1]})", "[x, y]"},
        {R"({"cmd":"swipe","by":[1,0]})", "missing field \"from\""},
        {R"({"cmd":"swipe","from":[10,10]})", "missing field \"by\""},
        {R"({"cmd":"swipe","from":[-1,10],"by":[5,0]})", "\"from\" [-1, 10] is off"},
        {R"({"cmd":"swipe","from":[100,10],"by":[-101,0]})", "the end point [-1, 10] is off"},
        {R"({"cmd":"swipe","from":[10,1900],"by":[0,21]})", "the end point"},
        {R"({"cmd":"swipe","from":[10,10],"by":[5,"x"]})", "must be a number"},
        {R"({"cmd":"swipe","from":[10,10],"by":[5,0],"frames":0})", "between 1 and 600"},
        {R"({"cmd":"swipe","from":[10,10],"by":[5,0],"frames":601})", "between 1 and 600"},
        {R"({"cmd":"clock"})", "exactly one of \"set\" and \"advance\""},
        {R"({"cmd":"clock","set":"03/07/2025 14:05:09","advance":1})", "exactly one"},
        {R"({"cmd":"clock","advance":-1})", "between 0 and"},
        {R"({"cmd":"clock","advance":1e12})", "between 0 and"},
        {R"({"cmd":"clock","advance":"60"})", "must be a number"},
        {R"({"cmd":"clock","set":5})", "must be a string"},
        {R"({"cmd":"clock","set":"3/7/2025 14:05:09"})", "MM/dd/yyyy HH:mm:ss"},
        {R"({"cmd":"clock","set":"2025-03-07 14:05:09"})", "MM/dd/yyyy HH:mm:ss"},
        {R"({"cmd":"clock","set":"02/30/2025 00:00:00"})", "MM/dd/yyyy HH:mm:ss"},
        {R"({"cmd":"clock","set":"03/07/2025"})", "MM/dd/yyyy HH:mm:ss"},
        {R"({"cmd":"clock","set":"12/31/1969 23:59:59"})", "not be before 01/01/1970"},
    };
    for (const Case& c : cases) {
        // The cut keeps the 10000 bracket line from flooding the failure output.
        SCOPED_TRACE(c.line.substr(0, 80));
        json answer = SendLine(c.line);
        EXPECT_EQ(answer["ok"], false);
        ASSERT_TRUE(answer["error"].is_string());
        EXPECT_NE(answer["error"].get<std::string>().find(c.error), std::string::npos) << answer["error"];
    }
    // The run goes on where it was: no time passed and no press was left behind.
    json state = State();
    EXPECT_EQ(state["time"], before);
    EXPECT_EQ(state["scene"], "SampleScene");
    // A release is accepted only while a press is held, so this refusal shows that none is.
    EXPECT_EQ(SendLine(R"({"cmd":"release"})")["ok"], false);
}

TEST_F(DriverTest, NewStepStateRoundTrip) {
    NewRun();
    json state = State();
    EXPECT_TRUE(state["scene"].is_string());
    EXPECT_EQ(state["time"], 0.0);
    json step = Ok({{"cmd", "step"}, {"seconds", 1}});
    EXPECT_EQ(step["frames"], 60);
    EXPECT_EQ(step["time"], 1.0);
    // The answer gives the run's total time, not the length of this step: 60 frames and then 30
    // make 1.5 seconds.
    EXPECT_EQ(Ok({{"cmd", "step"}, {"frames", 30}})["time"], 1.5);
    state = State();
    EXPECT_EQ(state["time"], 1.5);
    for (const char* key : {"scene", "time", "quit", "mode", "board", "ice", "water", "connect", "player", "game",
                            "profile", "panels", "labels", "sounds", "haptics", "log"})
        EXPECT_TRUE(state.contains(key)) << key;
    EXPECT_TRUE(state["panels"].is_array());
    EXPECT_TRUE(state["sounds"].is_array());
    EXPECT_EQ(state["haptics"], 0);
    // A second run starts again from the first frame.
    NewRun();
    EXPECT_EQ(State()["time"], 0.0);
}

// A run ends as on a device, with its quit report: at the next "new" and at the end of the input.
TEST_F(DriverTest, EndingARunSendsItsQuitReport) {
    auto quits = [](const eng::test::TempDir& dir) {
        std::ifstream in(dir / "session_reports.jsonl");
        int n = 0;
        // Adds 1 for a line with this event code and 0 for others, also when the field is absent.
        // A file that doesn't exist yet yields no lines and so a count of 0.
        for (std::string line; std::getline(in, line);) n += json::parse(line)["event_code"] == "60001";
        return n;
    };
    NewRun();
    Ok({{"cmd", "step"}, {"seconds", 1}});
    EXPECT_EQ(quits(home), 0);
    eng::test::TempDir other;
    // Opening a run in a second folder ends the first one, and its report must land in the first
    // folder, not in the new one.
    NewRun(other);
    EXPECT_EQ(quits(home), 1);

    std::istringstream in(json({{"cmd", "step"}, {"seconds", 1}}).dump() + "\n");
    std::ostringstream out;
    // Serve returns when the input runs out, and that ends the current run too. The count for the
    // first folder stays at 1, so no run is reported twice.
    driver.Serve(in, out);
    EXPECT_EQ(quits(other), 1);
    EXPECT_EQ(quits(home), 1);
}

TEST_F(DriverTest, AnswersComeOneLinePerCommandLine) {
    std::string longLine(Driver::kMaxLineBytes + 10, ' ');
    // Five lines: a command ending in a carriage return, an empty line, one of spaces, one over
    // the limit, and a last one without a newline. The long line is all spaces yet must be
    // answered, so its length counts before its being blank.
    std::istringstream in("{\"cmd\":\"state\"}\r\n\n   \n" + longLine + "\n{\"cmd\":\"fly\"}");
    std::ostringstream out;
    driver.Serve(in, out);
    std::vector<json> answers;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) answers.push_back(json::parse(line));
    ASSERT_EQ(answers.size(), 3u);  // blank lines get no answer
    EXPECT_NE(answers[0]["error"].get<std::string>().find("no game is running"), std::string::npos);
    EXPECT_NE(answers[1]["error"].get<std::string>().find("longer than"), std::string::npos);
    EXPECT_NE(answers[2]["error"].get<std::string>().find("unknown cmd"), std::string::npos);
    EXPECT_EQ(out.str().find("{\"ok\""), 0u) << "\"ok\" leads every answer";
}

TEST_F(DriverTest, PlayStartsTheLevelAndWritesCurLevel) {
    json answer = StartLevel(2);
    EXPECT_EQ(answer["scene"], "SampleScene");
    EXPECT_EQ(answer["levelID"], 2);
    json state = State();
    ASSERT_TRUE(state["board"].is_array());
    EXPECT_EQ(state["board"].size(), static_cast<size_t>(BallManager::Instance()->rowCount()));
    EXPECT_EQ(state["profile"]["curLevel"], 2);
    // Read back from disk, because the state answer alone would not show that the level number was
    // saved.
    std::ifstream saved(home / "UserData.json");
    std::stringstream text;
    text << saved.rdbuf();
    EXPECT_NE(text.str().find("\"curLevel\":2"), std::string::npos);
    for (size_t r = 0; r < state["board"].size(); ++r)
        for (size_t c = 0; c < state["board"][r].size(); ++c) {
            // The state answer is checked against the live board cell by cell, so swapped rows and
            // columns or a wrong type name would show.
            const Ball* ball = BallManager::Instance()->BallAt(static_cast<int>(r), static_cast<int>(c));
            ASSERT_TRUE(ball);
            EXPECT_EQ(state["board"][r][c], std::string(ToString(ball->type)));
        }
}

// A programmatic start is not the home's play button: no lives test. The retry is the same load
// without a second start event.
TEST_F(DriverTest, PlayIgnoresLivesAndARetrySendsNoStartEvent) {
    NewRun();
    Ok({{"cmd", "step"}, {"seconds", 10}});
    // Set behind the driver's back, after the 10 seconds of boot, so that the start below happens
    // with no lives left.
    Global::Config::userdata->live = 0;
    EXPECT_EQ(Ok({{"cmd", "play"}, {"level", 3}})["scene"], "SampleScene");
    auto starts = [&] {
        std::ifstream events(home / "analytics_events.jsonl");
        std::string line;
        int n = 0;
        // Counts a line only when it holds both fragments, so start events of other levels and
        // other events of this level are left out.
        while (std::getline(events, line)) n += line.find("\"Start\"") != std::string::npos &&
                                                line.find("Level_3") != std::string::npos;
        return n;
    };
    EXPECT_EQ(starts(), 1);
    Global::Config::userdata->live = 2;
    // Called directly rather than by a command, so no driver answer is involved; the 3 seconds
    // stepped below give the load time to finish.
    ASSERT_TRUE(LevelLauncher::RestartLevel());
    Ok({{"cmd", "step"}, {"seconds", 3}});
    EXPECT_EQ(State()["scene"], "SampleScene");
    EXPECT_EQ(starts(), 1);
}

TEST_F(DriverTest, CellsAimAtTheirBalls) {
    StartLevel(2);
    const BallManager* board = BallManager::Instance();
    for (auto [r, c] : {std::pair{0, 0}, {0, 5}, {5, 0}, {3, 2}}) {
        SCOPED_TRACE(::testing::Message() << r << "," << c);
        // A move with 0 frames neither presses nor lets time pass, so the answer and the ball
        // position read next belong to the same moment. Three corners and one inner cell would
        // expose a flipped or transposed board.
        json press = Ok({{"cmd", "move"}, {"cell", {r, c}}, {"frames", 0}});
        eng::Vector3 ball = eng::Camera::main()->WorldToScreenPoint(board->BallAt(r, c)->transform()->position());
        EXPECT_NEAR(press["screen"][0].get<double>(), ball.x, 1.0);
        EXPECT_NEAR(press["screen"][1].get<double>(), ball.y, 1.0);
    }
}

TEST_F(DriverTest, SameSeedSameBoard) {
    StartLevel(2);
    json first = State()["board"];
    eng::test::TempDir other;  // the same folder again would skip the very first start's level 1
    StartLevel(2, other);
    EXPECT_EQ(State()["board"], first);
}

TEST_F(DriverTest, TapFindsWorldAndUiObjectsByNameOrPath) {
    StartLevel(2);
    json tap = Ok({{"cmd", "tap"}, {"object", "Eliminate"}});
    EXPECT_EQ(tap["object"], "Eliminate");
    EXPECT_EQ(Ok({{"cmd", "tap"}, {"object", "Eliminate/BoardBack"}})["object"], "Eliminate/BoardBack");
    // The connect root is inactive in a link-mode level.
    EXPECT_EQ(Send(json{{"cmd", "tap"}, {"object", "Connect"}})["ok"], false);
}

TEST_F(DriverTest, ScreenshotHandsTheLastFrameToTheBackend) {
    std::vector<std::string> files;
    // The callback takes the place of a renderer and notes each file it is asked to write. The
    // compare at the end therefore also proves that the refused "a.png" never got this far.
    driver.SetScreenshotter([&](const eng::DrawList& frame, eng::Vector2 size, const std::string& file) {
        files.push_back(file);
        EXPECT_EQ(size.x, 1080);
        EXPECT_EQ(size.y, 1920);
        return frame.commands.empty() ? std::string("empty frame") : std::string();
    });
    NewRun();
    // Right after "new" no frame has been stepped, so there is no picture to hand over.
    EXPECT_NE(SendLine(R"({"cmd":"screenshot","file":"a.png"})")["error"].get<std::string>().find("step first"),
              std::string::npos);
    StartLevel(2);
    EXPECT_EQ(Ok({{"cmd", "screenshot"}, {"file", home / "b.png"}})["file"], home / "b.png");
    EXPECT_EQ(files, std::vector<std::string>{home / "b.png"});
}

TEST_F(DriverTest, DraggingThreeOfAColourSpendsAMove) {
    StartLevel(2);
    json state = State();
    // A skip rather than a failure, and it comes before the counter is read, since converting a
    // null to int would throw.
    if (state["player"].is_null()) GTEST_SKIP() << "the level scene has no move counters yet";
    std::optional<json> chain = FindChain(state["board"]);
    ASSERT_TRUE(chain) << "a started board always offers a chain";
    int moves = state["player"]["currentMove"];
    // The chain is found on the board as it stands, with no step in between, so the cells still
    // hold the colours that were matched.
    Ok({{"cmd", "drag"}, {"cells", *chain}});
    Ok({{"cmd", "step"}, {"seconds", 3}});
    state = State();
    EXPECT_EQ(state["player"]["currentMove"], moves - 1);
    EXPECT_FALSE(state["sounds"].empty());
}

// The set clock stands still but for advances and the frames stepped; "new" keeps it; a refused
// clock command leaves it; the driver's end gives the process its system clock back.
TEST_F(DriverTest, ClockIsSetAdvancedAndMovesWithSteppedTime) {
    NewRun();
    EXPECT_EQ(Clock({{"set", "03/07/2025 14:05:09"}}), "03/07/2025 14:05:09");
    EXPECT_EQ(eng::DateTime::Now().ToString(), "03/07/2025 14:05:09");
    // 120 frames are 2 seconds, which takes 14:05:09 to 14:05:11.
    Ok({{"cmd", "step"}, {"frames", 120}});
    EXPECT_EQ(Clock({{"advance", 0}}), "03/07/2025 14:05:11");
    // 90000 seconds are one day and one hour, so both the date and the hour move on.
    EXPECT_EQ(Clock({{"advance", 86400 + 3600}}), "03/08/2025 15:05:11");
    EXPECT_EQ(Clock({{"set", "01/01/2024 00:00:00"}}), "01/01/2024 00:00:00");  // backwards too
    EXPECT_EQ(Send({{"cmd", "clock"}, {"set", "13/01/2024 00:00:00"}})["ok"], false);
    // Half a second that the text can't show yet. The two checks after the new run add a quarter
    // each: 0.75 still reads as second 0, and 1.0 turns it to second 1, so the fraction must
    // outlive "new".
    Ok({{"cmd", "step"}, {"frames", 30}});
    NewRun();
    EXPECT_EQ(Clock({{"advance", 0.25}}), "01/01/2024 00:00:00");  // 0.75 s on: the half second stepped, kept
    Ok({{"cmd", "step"}, {"frames", 15}});
    EXPECT_EQ(Clock({{"advance", 0}}), "01/01/2024 00:00:01");

    Clock({{"set", "12/31/9999 23:00:00"}});
    // One hour from 23:00:00 would be midnight of the year 10000, one second past the last allowed
    // time. The command is refused as a whole and the clock isn't clamped to the limit.
    json past = Send({{"cmd", "clock"}, {"advance", 3600}});
    EXPECT_NE(past["error"].get<std::string>().find("would pass 12/31/9999 23:59:59"), std::string::npos) << past;
    EXPECT_EQ(Clock({{"advance", 0}}), "12/31/9999 23:00:00");
    // The clock was left in the year 9999, so an earlier year here can only mean that the driver's
    // clock is gone.
    driver_.reset();
    EXPECT_LT(eng::DateTime::Now().Year(), 9999);
}

TEST_F(DriverTest, ScreenPointsPressUiButtons) {
    StartLevel(2);
    const StaticUI_Inside* hud = StaticUI_Inside::Current();
    ASSERT_TRUE(hud && hud->settingBtn);
    eng::Rect box = eng::RectTransformUtility::GetScreenRect(hud->settingBtn->gameObject->rectTransform());
    // The middle of the button in screen pixels, taken from its real layout so that the test
    // survives a moved button. The answers must repeat the point unchanged.
    json at = {box.x + box.width / 2, box.y + box.height / 2};
    EXPECT_EQ(Ok({{"cmd", "press"}, {"screen", at}})["screen"], at);
    EXPECT_EQ(Ok({{"cmd", "release"}, {"screen", at}, {"frames", 30}})["screen"], at);
    json panels = State()["panels"];
    EXPECT_NE(std::find(panels.begin(), panels.end(), "SettingPanel_inside"), panels.end()) << panels;
}

TEST_F(DriverTest, HomeSectionShowsTheStripBarsAndHomePage) {
    // This name hides the fixture's folder inside this test; OpenHome still uses the folder.
    json home = OpenHome();
    ASSERT_TRUE(home.is_object()) << home;
    EXPECT_EQ(home["curIndex"], 2);
    // Page 2 sits at -1080 and page 1 at 0, as checked after the swipe, so a page is one screen
    // width of 1080.
    EXPECT_EQ(home["contantX"], -1080.0);
    EXPECT_EQ(home["eventsLocked"], true);
    EXPECT_EQ(home["CAN_LOAD_BTN"], true);
    EXPECT_EQ(home["LOAD_FROM_GAME"], false);
    EXPECT_EQ(home["liveCountText"], "5");
    EXPECT_EQ(home["liveCountTime"], "Full");
    EXPECT_EQ(home["coinCountText"], "1000");
    EXPECT_EQ(home["curLevelTextl"], "Level 1");
    EXPECT_EQ(home["questNotice"], false);

    // A finger's swipe to the right turns the strip to the room list.
    json swipe = Ok({{"cmd", "swipe"}, {"from", {300, 900}}, {"by", {400, 0}}, {"frames", 12}});
    // The end point is the start plus "by": 300 + 400 = 700. The frame count in the answer is two
    // more than the 12 asked for.
    EXPECT_EQ(swipe["to"], json({700, 900}));
    EXPECT_EQ(swipe["frames"], 14);
    Ok({{"cmd", "step"}, {"seconds", 1}});
    home = State()["home"];
    EXPECT_EQ(home["curIndex"], 1);
    EXPECT_EQ(home["contantX"], 0.0);

    Ok({{"cmd", "play"}, {"level", 2}});
    EXPECT_TRUE(State()["home"].is_null());
}

// Lives refill on the driver's clock: the timer runs down with the frames stepped (the system clock
// would not keep pace with virtual time), and an advance of half an hour pays a life.
TEST_F(DriverTest, LivesCountDownOnTheDriverClock) {
    NewRun();
    // Set before OpenHome, which opens another run: this works because "new" keeps the clock.
    Clock({{"set", "03/07/2025 14:00:00"}});
    ASSERT_TRUE(OpenHome().is_object());
    ASSERT_TRUE(Global::Config::userdata);
    Global::Config::userdata->live = 3;
    Ok({{"cmd", "step"}, {"frames", 2}});
    int left = Seconds(State()["home"]["liveCountTime"]);
    // Leaves room for the 5 seconds below without the timer wrapping, and also rejects the -1 that
    // Seconds gives for "Full".
    ASSERT_GT(left, 5);
    Ok({{"cmd", "step"}, {"seconds", 5}});
    EXPECT_EQ(Seconds(State()["home"]["liveCountTime"]), left - 5);
    // Together with the 5 seconds already run, this is more than one half hour and less than two,
    // so the 3 lives become exactly 4.
    Clock({{"advance", 1800}});
    Ok({{"cmd", "step"}, {"frames", 2}});
    EXPECT_EQ(State()["home"]["liveCountText"], "4");
}

}  // namespace
