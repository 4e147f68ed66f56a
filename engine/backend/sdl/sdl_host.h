#pragma once
// Runs the engine in an SDL2 window (resizable, portrait) or, for --screenshot, on an offscreen
// software surface under the dummy video driver, so no display is needed. The window presents a
// frame only when it differs from the one on screen, keeps to the target rate by the clock while
// things move, and waits for input while nothing does.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/backend/sdl/app_options.h"
#include "engine/backend/sdl/frame_log.h"
#include "engine/backend/sdl/frame_pacer.h"
#include "engine/backend/sdl/sdl_audio_output.h"
#include "engine/backend/sdl/sdl_event_translator.h"
#include "engine/backend/sdl/sdl_render_device.h"
#include "engine/core/engine.h"

namespace eng {

class SdlHost {
public:
    SdlHost(Engine& engine, AppOptions options, std::string title = "Link Home");
    ~SdlHost();
    SdlHost(const SdlHost&) = delete;
    SdlHost& operator=(const SdlHost&) = delete;

    // Starts SDL and opens the window or the offscreen surface. On failure prints one line saying
    // what to use instead and returns false.
    bool Open();
    // The window's main loop until quit, or the screenshot; returns the process exit code.
    int Run();

    SdlRenderDevice& device() { return *device_; }
    // Runs once, after the window's first frame is presented.
    void SetAfterFirstPresent(std::function<void()> fn) { afterFirstPresent_ = std::move(fn); }
    SdlAudioOutput& audio() { return audio_; }
    bool offscreen() const { return options_.screenshotMode(); }
    const AppOptions& options() const { return options_; }

    // Why a window cannot open here (empty when a display looks available).
    static std::string DisplayProblem();
    // The build's rendered sprites; LINKHOME_SPRITE_DIR overrides.
    static std::string SpritesDir();

private:
    bool StartSdl();
    bool OpenWindow();
    bool OpenOffscreen();
    void FitWindowToDisplay(int& w, int& h) const;
    void UpdateSizes();
    // The window lost its picture: the next frame is drawn whole, changed or not.
    void RedrawAll();
    void PumpEvents();
    void HandleEvent(const SDL_Event& e);
    void HandleWindowEvent(const SDL_WindowEvent& e);
    void SetPaused(bool paused);
    void Quit();
    double Seconds() const;
    bool Animating() const;
    void WindowFrame(double dt);
    void Present();
    void WaitForNextFrame(bool busy);
    int RunWindow();
    int RunScreenshot();
    bool SaveScreenshot();

    Engine& engine_;
    AppOptions options_;
    std::string title_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlRenderDevice> device_;
    SdlAudioOutput audio_;
    SdlEventTranslator translator_;
    FramePacer pacer_;
    std::unique_ptr<FrameLog> frameLog_;
    std::function<void()> afterFirstPresent_;
    int sceneListener_ = 0;
    bool sdlStarted_ = false;
    bool wokenByEvent_ = false;
    bool paused_ = false;
    bool quit_ = false;
    bool quitSent_ = false;
    uint64_t startCounter_ = 0;
};

}  // namespace eng
