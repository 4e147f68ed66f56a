#pragma once
// One run of the game for the driver: a fresh engine on the headless backend, its own private
// data folder and random seed, and the baselines of what "state" reports as "since last time".
#include <memory>
#include <string>

#include "engine/backend/headless/headless_host.h"
#include "engine/core/engine.h"
#include "scenes/game_statics.h"

class DriverSession {
public:
    static constexpr float kScreenWidth = 1080;
    static constexpr float kScreenHeight = 1920;

    // Starts from the boot scene (build index 0).
    DriverSession(const std::string& dataDir, unsigned long long seed);
    ~DriverSession();
    DriverSession(const DriverSession&) = delete;
    DriverSession& operator=(const DriverSession&) = delete;

    eng::Engine& engine() { return *engine_; }
    eng::HeadlessHost& host() { return *host_; }
    // Runs the quit hooks as soon as the game has asked to quit, as the window's loop does.
    void Step(int frames);
    // The end of the run as a device sees it: the quit hooks run once (the session's quit report,
    // the play time), then nothing more runs. The destructor calls it.
    void Quit();
    // Virtual seconds since the run began.
    double time() const;

    int hapticBaseline = 0;  // the plug-in's tap count at the last "state"

private:
    // Process-wide records outlive an engine; a run neither inherits the last run's nor leaves its own.
    GameStatics statics_;
    std::unique_ptr<eng::Engine> engine_;
    std::unique_ptr<eng::HeadlessHost> host_;
    bool quitSent_ = false;
};
