#include "diagnostics/driver/driver_session.h"

#include "board/static_def.h"
#include "engine/core/random.h"
#include "engine/platform/application.h"
#include "engine/platform/prefs.h"
#include "runtime/global.h"
#include "scenes/game_scenes.h"
#include "sdk/haptics/haptics_plugin.h"

DriverSession::DriverSession(const std::string& dataDir, unsigned long long seed) {
    ResetProcessState(dataDir, seed);
    engine_ = std::make_unique<eng::Engine>();
    host_ = std::make_unique<eng::HeadlessHost>(*engine_, eng::Vector2{kScreenWidth, kScreenHeight});
    RegisterGameScenes();
    engine_->LoadFirstScene(0);
}

DriverSession::~DriverSession() {
    // The host detaches its device from the engine, so it goes first.
    host_.reset();
    engine_.reset();
}

double DriverSession::time() const { return eng::Clock::ToSeconds(engine_->clock.unscaledTime); }

void DriverSession::ResetProcessState(const std::string& dataDir, unsigned long long seed) {
    Global::Config::userdata.reset();
    Global::Config::roomDataTable.reset();
    eng::Application::SetPersistentDataPath(dataDir);
    eng::Prefs::Reset();
    eng::Random::InitState(seed);
    hapticsdk::HapticsPlugin::Reset();
    StaticDef::LOAD_FROM_GAME = false;
    StaticDef::CAN_LOAD_BTN = true;
}
