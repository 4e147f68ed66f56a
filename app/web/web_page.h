#pragma once
// The game in a browser page. The page runs the driver's own game (docs/driver.md): each browser
// frame steps it by the time that passed, feeds it the canvas's pointer and keys, and draws what it
// drew through SDL into the canvas. Driver lines from JavaScript act on that same game, so a
// browser test speaks the protocol linkhome-cli speaks.
#include <SDL.h>

#include <memory>
#include <string>
#include <string_view>

#include "diagnostics/driver/driver.h"
#include "engine/backend/sdl/sdl_audio_output.h"
#include "engine/backend/sdl/sdl_event_translator.h"
#include "engine/backend/sdl/sdl_render_device.h"

class WebPage {
public:
    // The canvas's pixels: the phone's shape, drawn at two thirds of the game's own screen.
    static constexpr int kCanvasWidth = 720;
    static constexpr int kCanvasHeight = 1280;
    // A page that comes back after a pause does not run its missed time all at once.
    static constexpr int kMaxFramesPerCallback = 4;

    WebPage() = default;
    ~WebPage();
    WebPage(const WebPage&) = delete;
    WebPage& operator=(const WebPage&) = delete;

    // Opens the canvas; false (printed) when the browser gives no renderer.
    bool Open();
    // Starts the game on the saves folder; a first visit goes on to level 1, a later one stays home.
    void Start(const std::string& saveDir, unsigned long long seed);
    // One browser frame.
    void Frame();
    // One driver line in, its answer out.
    std::string Command(std::string_view line);

private:
    void AttachSession();
    void PumpEvents();
    void HandleWindowEvent(const SDL_WindowEvent& e);
    void StepGame();
    void Draw();

    Driver driver_;
    DriverSession* attached_ = nullptr;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<eng::SdlRenderDevice> device_;
    eng::SdlAudioOutput audio_;
    eng::SdlEventTranslator translator_;
    double lastSeconds_ = -1;
    double owedFrames_ = 0;
    uint64_t drawnFrames_ = 0;
    bool sdlStarted_ = false;
    bool paused_ = false;
};
