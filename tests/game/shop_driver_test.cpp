/*
 * Plays one shop day through the driver's JSON commands: the first visit starts the half hour, the
 * row leaves at its end, and a day later a new pack is there. The helpers build commands and send
 * them through Ok, and Shop picks the shop part out of the state answer. The order matters, since
 * each step builds on the clock and game the earlier ones left behind.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "diagnostics/driver/driver.h"
#include "engine/core/debug.h"
#include "engine/platform/prefs.h"
#include "engine/temp_dir.h"
#include "scenes/game_statics.h"

using nlohmann::json;

namespace {

// The shop's day as a script sees it: the clock set and advanced through the driver.
class ShopDriverTest : private GameStatics, public ::testing::Test {
protected:
    ShopDriverTest() { eng::Debug::SetEcho(false); }

    // A refused command fails the test with command and answer printed, but does not stop it: the
    // answer still goes back to the caller.
    json Ok(const json& command) {
        json answer = json::parse(driver.HandleLine(command.dump()));
        EXPECT_EQ(answer["ok"], true) << command.dump() << " -> " << answer.dump();
        return answer;
    }
    json Shop() { return Ok({{"cmd", "state"}})["shop"]; }
    void Step(double seconds) { Ok({{"cmd", "step"}, {"seconds", seconds}}); }
    void Advance(int seconds) { Ok({{"cmd", "clock"}, {"advance", seconds}}); }

    eng::test::TempDir dir;
    Driver driver;
};

TEST_F(ShopDriverTest, TheDayBoundaryBringsANewPackAfterTheRowLeft) {
    Ok({{"cmd", "new"}, {"data_dir", dir.path()}, {"seed", 3}});
    Ok({{"cmd", "clock"}, {"set", "06/02/2025 09:00:00"}});
    eng::Prefs::SetInt("isFirstEnter", 1);
    Step(12);
    json shop = Shop();
    ASSERT_TRUE(shop.is_object()) << shop;
    EXPECT_EQ(shop["packShown"], true);
    EXPECT_EQ(shop["txtTime"], "30:00");
    Ok({{"cmd", "tap"}, {"object", "Canvas/DownUIs/Shop"}, {"frames", 30}});
    shop = Shop();
    EXPECT_EQ(shop["ShopFrensh"], 1);
    EXPECT_EQ(shop["txtTime"], "30:00");
    Step(1);
    EXPECT_EQ(Shop()["txtTime"], "29:59") << "the driver's clock runs with the frames";
    // The second already stepped plus 1800 is past the 1800-second window; the step after it gives
    // the shop frames in which to drop the row.
    Advance(1800);
    Step(1);
    shop = Shop();
    EXPECT_EQ(shop["packShown"], false);
    EXPECT_EQ(shop["isDailyHide"], true);
    Advance(86400);
    Step(0.5);
    shop = Shop();
    EXPECT_EQ(shop["packShown"], true);
    EXPECT_EQ(shop["packsLeft"], 1);
    EXPECT_EQ(shop["ShopFrensh"], 0);
    EXPECT_EQ(shop["txtTime"], "30:00");
    EXPECT_EQ(shop["piggyFull"], false);
    EXPECT_EQ(shop["piggyBankPanel"], false);
}

}  // namespace
