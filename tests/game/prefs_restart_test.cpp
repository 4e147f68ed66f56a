// The ad gates' preferences outlive the run: a second engine on the same data folder reads back
// the last level won and the play time.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ads/base_ads_manager.h"
#include "diagnostics/driver/driver.h"
#include "engine/core/debug.h"
#include "engine/temp_dir.h"
#include "scenes/game_statics.h"

namespace {

using nlohmann::json;

class PrefsRestartTest : private GameStatics, public ::testing::Test {
protected:
    PrefsRestartTest() { eng::Debug::SetEcho(false); }
    void Ok(const json& command) {
        json answer = driver.Handle(command);
        ASSERT_EQ(answer["ok"], true) << command.dump() << " -> " << answer.dump();
    }
    void NewRun() { Ok({{"cmd", "new"}, {"data_dir", dir.path()}, {"seed", 3}}); }
    void StepSeconds(double s) { Ok({{"cmd", "step"}, {"seconds", s}}); }
    static BaseAdsManager* Ads() { return BaseAdsManager::INSTANCE.get(); }

    eng::test::TempDir dir;
    Driver driver;
};

TEST_F(PrefsRestartTest, AdGatesSurviveARestart) {
    NewRun();
    StepSeconds(12);  // past the boot and the first level's start
    ASSERT_TRUE(Ads());
    Ads()->SetCurrentLevel(7);
    StepSeconds(0.5);
    float played = Ads()->GameTime;
    NewRun();  // the run ends as a device ends it, and the next one starts on the same folder
    StepSeconds(0.1);
    ASSERT_TRUE(Ads());
    EXPECT_EQ(Ads()->CurLevel, 7);
    EXPECT_GE(Ads()->GameTime, played);
}

}  // namespace
