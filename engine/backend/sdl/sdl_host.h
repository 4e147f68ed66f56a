#pragma once
// Runs the engine in an SDL2 window (resizable, portrait, vsync) or, for --screenshot, on an
// offscreen software surface under the dummy video driver, so no display is needed.
#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/backend/sdl/app_options.h"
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
    void PumpEvents();
    void HandleEvent(const SDL_Event& e);
    void HandleWindowEvent(const SDL_WindowEvent& e);
    void SetPaused(bool paused);
    void Quit();
    void Pace(uint64_t frameStart);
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
    bool sdlStarted_ = false;
    bool vsync_ = false;
    bool paused_ = false;
    bool quit_ = false;
    bool quitSent_ = false;
    uint64_t startCounter_ = 0;
};

}  // namespace eng
