/*
 * Builds one game run, steps it and shuts it down. The data folder and the random seed are set
 * before the engine exists, so the first scene already loads with both in place. Quitting can come
 * from the game during a step or from the destructor, and one flag makes both paths share a single
 * shutdown.
 */
#include "diagnostics/driver/driver_session.h"

#include "engine/core/random.h"
#include "engine/platform/application.h"
#include "scenes/game_scenes.h"

DriverSession::DriverSession(const std::string& dataDir, unsigned long long seed) {
    eng::Application::SetPersistentDataPath(dataDir);
    eng::Random::InitState(seed);
    engine_ = std::make_unique<eng::Engine>();
    host_ = std::make_unique<eng::HeadlessHost>(*engine_, eng::Vector2{kScreenWidth, kScreenHeight});
    RegisterGameScenes();
    engine_->LoadFirstScene(0);
}

// Quit comes before the resets because its hooks still need a living engine.
DriverSession::~DriverSession() {
    Quit();
    // The host detaches its device from the engine, so it goes first.
    host_.reset();
    engine_.reset();
}

void DriverSession::Step(int frames) {
    host_->StepFrames(frames);
    if (engine_->quitRequested) Quit();
}

void DriverSession::Quit() {
    // Set before the hooks run, so a second call, even one made from inside a hook, returns at
    // once.
    if (quitSent_) return;
    quitSent_ = true;
    engine_->quitRequested = true;
    engine_->SendApplicationQuit();
}

double DriverSession::time() const { return eng::Clock::ToSeconds(engine_->clock.unscaledTime); }
