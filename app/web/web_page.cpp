/*
 * Hosts the driver's game in an SDL canvas. Open sets up the window, renderer and hooks, and must
 * succeed before Start sends the first "new" line through Command. Command attaches sound and
 * picture whenever the driver's session differs from the one held. From then on each Frame passes
 * events to the game, steps it by the time gone by, and repaints its last draw list at canvas
 * size. Until a session is attached, stepping and drawing do nothing.
 */
#include "web_page.h"

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <emscripten.h>

#include <algorithm>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_system.h"
#include "engine/backend/sdl/sdl_host.h"
#include "engine/platform/application.h"
#include "engine/render/draw_list.h"
#include "engine/ui/text.h"

WebPage::~WebPage() {
    audio_.Close();  // before the mixer it calls goes away with the game
    // The hook holds a raw pointer to the device, so it is cleared before the device goes.
    eng::Text::measure = nullptr;
    eng::Application::SetOpenURLHandler(nullptr);
    // The device's textures belong to the renderer, so it must go first, and the renderer before
    // its window.
    device_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (sdlStarted_) {
        TTF_Quit();
        IMG_Quit();
        SDL_Quit();
    }
}

// Only a failed SDL start or a missing renderer is fatal; without text support the page carries
// on. Whatever was opened before a failure is left to the destructor.
bool WebPage::Open() {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "Cannot start the canvas: %s\n", SDL_GetError());
        return false;
    }
    sdlStarted_ = true;
    if (TTF_Init() != 0) std::fprintf(stderr, "text disabled: %s\n", TTF_GetError());
    IMG_Init(IMG_INIT_PNG);
    window_ = SDL_CreateWindow("Link Home", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kCanvasWidth,
                               kCanvasHeight, 0);
    // A missing window gives a null renderer too, so one check covers both.
    renderer_ = window_ ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer_) {
        std::fprintf(stderr, "Cannot draw into the canvas: %s\n", SDL_GetError());
        return false;
    }
    device_ = std::make_unique<eng::SdlRenderDevice>(renderer_, eng::SdlHost::SpritesDir());
    eng::SdlRenderDevice* device = device_.get();
    eng::Text::measure = [device](const std::string& text, float size, bool bold) {
        return device->MeasureText(text, size, bold);
    };
    eng::Application::SetOpenURLHandler([](const std::string& url) { SDL_OpenURL(url.c_str()); });  // a new tab
    // Pointer positions arrive in canvas pixels; the game's screen is the driver's.
    translator_.SetSizes(kCanvasWidth, kCanvasHeight, static_cast<int>(DriverSession::kScreenWidth),
                         static_cast<int>(DriverSession::kScreenHeight));
    return true;
}

void WebPage::Start(const std::string& saveDir, unsigned long long seed) {
    nlohmann::json line = {{"cmd", "new"}, {"data_dir", saveDir}, {"seed", seed}};
    std::string answer = Command(line.dump());
    // An attached session, not the answer's text, is the sign of success.
    if (!attached_) std::fprintf(stderr, "The game did not start: %s\n", answer.c_str());
}

std::string WebPage::Command(std::string_view line) {
    std::string answer = driver_.HandleLine(line);
    if (driver_.session() != attached_) AttachSession();
    return answer;
}

// A "new" replaced the game: sound and the picture follow the new one. The page has one thread, so
// no sound callback can run while the old game goes.
void WebPage::AttachSession() {
    audio_.Close();
    attached_ = driver_.session();
    // The new game counts its frames afresh; a kept count could match one of them, and Draw would
    // skip it.
    drawnFrames_ = 0;
    device_->SceneChanged();
    device_->RedrawAll();
    if (!attached_) return;
    eng::AudioSystem* audio = &attached_->engine().System<eng::AudioSystem>();
    if (audio_.Open([audio](float* out, int frames, int rate) { audio->Mix(out, frames, rate); }))
        audio->SetDeviceMixing(true);
}

// Events go first so that this frame's step already sees them, and drawing last shows its result.
void WebPage::Frame() {
    PumpEvents();
    StepGame();
    Draw();
}

void WebPage::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_WINDOWEVENT) HandleWindowEvent(e.window);
        if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) {
            device_->ForgetTextures();  // the browser dropped the WebGL context's textures
            device_->RedrawAll();
            // Makes Draw submit the last frame again even if the game, paused perhaps, produces no
            // new one.
            drawnFrames_ = 0;
        }
        // Window and texture events are handled above; without a game the rest are still polled,
        // which empties the queue.
        if (!attached_) continue;
        if (auto input = translator_.Translate(e)) attached_->engine().input.Push(*input);
    }
}

void WebPage::HandleWindowEvent(const SDL_WindowEvent& e) {
    if (!attached_) return;
    eng::Engine& engine = attached_->engine();
    switch (e.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: engine.SendApplicationFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: engine.SendApplicationFocus(false); break;
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_SHOWN:
            // Only hiding the page stops the stepping; losing focus is just reported to the game.
            paused_ = e.event == SDL_WINDOWEVENT_HIDDEN;
            engine.SendApplicationPause(paused_);
            audio_.SetPaused(paused_);
            break;
        case SDL_WINDOWEVENT_EXPOSED: device_->RedrawAll(); break;
        default: break;
    }
}

// The game steps in whole 60 Hz frames, as many as the browser's clock says have passed.
void WebPage::StepGame() {
    double now = emscripten_get_now() / 1000.0;
    double dt = lastSeconds_ < 0 ? 0 : now - lastSeconds_;
    // Updated before the early return, so time spent paused or without a game is not owed later.
    lastSeconds_ = now;
    if (!attached_ || paused_ || attached_->engine().quitRequested) return;
    // The fraction carries over: at 144 callbacks a second each adds about 0.42, so the third
    // reaches 1.25, runs one frame and keeps 0.25. A one-second stall would owe 60 but is cut to
    // the cap, and the rest is dropped.
    owedFrames_ = std::min(owedFrames_ + dt * 60.0, static_cast<double>(kMaxFramesPerCallback));
    int frames = static_cast<int>(owedFrames_);
    if (frames <= 0) return;
    owedFrames_ -= frames;
    attached_->Step(frames);
}

void WebPage::Draw() {
    if (!attached_) return;
    const eng::HeadlessDevice& drawn = attached_->host().device();
    if (drawn.framesSubmitted() == 0 || drawn.framesSubmitted() == drawnFrames_) return;
    drawnFrames_ = drawn.framesSubmitted();
    // Scaling works on a copy; the game's own list stays at full size for the next repaint.
    eng::DrawList frame = drawn.lastList();
    frame.Scale(static_cast<float>(kCanvasWidth) / DriverSession::kScreenWidth);
    device_->Submit(frame);
    if (device_->FinishFrame()) SDL_RenderPresent(renderer_);
}
