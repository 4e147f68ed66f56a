/*
 * Drives the game through one-line JSON commands and checks that the driver's advice can be acted
 * on: a hint is replayed as input, a listed button is tapped. Each test opens a run in a temporary
 * folder and plays a level, since hints are refused without one. Commands go through Ok, which
 * expects success, or through Send where a refusal is wanted, and the effect is read back from the
 * state answer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "diagnostics/driver/driver.h"
#include "engine/core/debug.h"
#include "engine/temp_dir.h"
#include "scenes/game_statics.h"

using nlohmann::json;

namespace {

class DriverHintTest : private GameStatics, public ::testing::Test {
protected:
    DriverHintTest() { eng::Debug::SetEcho(false); }

    json Send(const json& command) { return json::parse(driver.HandleLine(command.dump())); }
    json Ok(const json& command) {
        json answer = Send(command);
        EXPECT_EQ(answer["ok"], true) << command.dump() << " -> " << answer.dump();
        return answer;
    }
    void StartLevel(int level) {
        Ok({{"cmd", "new"}, {"data_dir", home.path()}, {"seed", 5}});
        Ok({{"cmd", "play"}, {"level", level}});
        Ok({{"cmd", "step"}, {"seconds", 3}});
    }
    json State() { return Ok({{"cmd", "state"}}); }
    // Counts entries of "connect", not pairs: a pair is two entries, so one completed stroke
    // raises the result by 2.
    static int Joined(const json& state) {
        return static_cast<int>(std::count_if(state["connect"].begin(), state["connect"].end(),
                                              [](const json& b) { return b["joined"] == true; }));
    }

    // Members are destroyed in reverse order, so the driver ends its run while this folder object
    // still exists.
    eng::test::TempDir home;
    Driver driver;
};

TEST_F(DriverHintTest, LinkHintIsAChainTheBoardTakes) {
    StartLevel(2);
    int moves = State()["player"]["currentMove"];
    json hint = Ok({{"cmd", "hint"}});
    EXPECT_EQ(hint["mode"], "Eliminate");
    ASSERT_TRUE(hint["cells"].is_array() && hint["cells"].size() >= 2) << hint;
    Ok({{"cmd", "drag"}, {"cells", hint["cells"]}});
    Ok({{"cmd", "step"}, {"seconds", 2}});
    EXPECT_EQ(State()["player"]["currentMove"], moves - 1);
}

TEST_F(DriverHintTest, ConnectHintIsAStrokeThatJoinsAPair) {
    StartLevel(5);
    json before = State();
    ASSERT_EQ(before["mode"], "Connect");
    json hint = Ok({{"cmd", "hint"}});
    EXPECT_EQ(hint["mode"], "Connect");
    ASSERT_TRUE(hint["world"].is_array() && hint["world"].size() >= 2) << hint;
    // The stroke is one press held along the whole path: the first point goes down, the others are
    // moves, and the release ends it. The 30 frames after that are half a second of game time.
    Ok({{"cmd", "press"}, {"world", hint["world"][0]}, {"frames", 2}});
    for (size_t i = 1; i < hint["world"].size(); ++i)
        Ok({{"cmd", "move"}, {"world", hint["world"][i]}, {"frames", 2}});
    Ok({{"cmd", "release"}, {"frames", 30}});
    EXPECT_EQ(Joined(State()), Joined(before) + 2);
}

TEST_F(DriverHintTest, HintNeedsALevelAndAValidBerth) {
    Ok({{"cmd", "new"}, {"data_dir", home.path()}, {"seed", 5}});
    EXPECT_EQ(Send({{"cmd", "hint"}})["ok"], false);
    StartLevel(2);
    EXPECT_EQ(Send({{"cmd", "hint"}, {"berth", -1}})["ok"], false);
    EXPECT_EQ(Send({{"cmd", "hint"}, {"berth", 21}})["ok"], false);
}

// Every listed control is where a tap lands on it; a panel on top hides what lies under it.
TEST_F(DriverHintTest, ButtonsListWhatATapReaches) {
    StartLevel(2);
    auto paths = [&] {
        json out = json::array();
        const json answer = Ok({{"cmd", "buttons"}});
        for (const json& b : answer["buttons"]) out.push_back(b["path"]);
        return out;
    };
    json level = paths();
    auto setting = std::find_if(level.begin(), level.end(), [](const json& p) {
        return p.get<std::string>().find("Setting") != std::string::npos;
    });
    ASSERT_NE(setting, level.end()) << level;
    Ok({{"cmd", "tap"}, {"object", *setting}, {"frames", 30}});
    json panel = paths();
    // The button was in the list before the tap; with the panel open over it, its path must be
    // gone.
    EXPECT_EQ(std::find(panel.begin(), panel.end(), *setting), panel.end()) << panel;
    json first = Ok({{"cmd", "buttons"}})["buttons"];
    ASSERT_FALSE(first.empty());
    json tap = Ok({{"cmd", "tap"}, {"object", first[0]["path"]}, {"frames", 0}});
    EXPECT_EQ(tap["screen"], first[0]["screen"]);
    // rfind with position 0 is a starts-with test: the hit may be the listed object itself or
    // something deeper on the same path.
    EXPECT_EQ(tap["hit"].get<std::string>().rfind(first[0]["path"].get<std::string>(), 0), 0u) << tap;
}

}  // namespace
