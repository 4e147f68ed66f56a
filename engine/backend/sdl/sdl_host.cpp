#include "engine/backend/sdl/sdl_host.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <utility>

#include "engine/backend/sdl/renderer_choice.h"
#include "engine/core/debug.h"
#include "engine/render/render_system.h"
#include "engine/tween/tween_manager.h"

namespace eng {
namespace {

constexpr double kScreenshotStep = 1.0 / 60;
constexpr const char* kHeadlessHint = "use --screenshot FILE, or the headless driver linkhome-cli";

bool EnvSet(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

}  // namespace

SdlHost::SdlHost(Engine& engine, AppOptions options, std::string title)
    : engine_(engine), options_(std::move(options)), title_(std::move(title)) {}

SdlHost::~SdlHost() {
    if (sceneListener_) engine_.RemoveSceneLoadedListener(sceneListener_);
    audio_.Close();
    device_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (surface_) SDL_FreeSurface(surface_);
    engine_.clock.realtime = nullptr;  // it reads our counter
    if (sdlStarted_) {
        TTF_Quit();
        IMG_Quit();
        SDL_Quit();
    }
}

std::string SdlHost::SpritesDir() {
    if (const char* dir = std::getenv("LINKHOME_SPRITE_DIR"); dir && *dir) return dir;
    return std::string(LINKHOME_GEN_DIR) + "/sprites";
}

std::string SdlHost::DisplayProblem() {
#if defined(__linux__) && !defined(__ANDROID__)
    // An explicit driver choice (kmsdrm, offscreen, ...) is the user's call.
    if (!EnvSet("DISPLAY") && !EnvSet("WAYLAND_DISPLAY") && !EnvSet("SDL_VIDEODRIVER"))
        return std::string("No display found (DISPLAY/WAYLAND_DISPLAY unset): ") + kHeadlessHint;
#endif
    return {};
}

bool SdlHost::Open() {
    if (offscreen()) return StartSdl() && OpenOffscreen();
    if (std::string problem = DisplayProblem(); !problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        return false;
    }
    return StartSdl() && OpenWindow();
}

bool SdlHost::StartSdl() {
    // The dummy driver needs no display and the software renderer needs no GPU.
    if (offscreen()) setenv("SDL_VIDEODRIVER", "dummy", 1);
    // The game takes no typed text, so X's input method needs no compose table; in a UTF-8
    // character set it parses thousands of lines of one at start-up (about 15 ms of the first
    // frame). Only the video start-up reads the character set: the game never sets a locale.
    if (!EnvSet("LC_ALL")) setenv("LC_CTYPE", "C", 1);
    // With no session bus, SDL's bus client would start a bus launcher (a process, and sometimes
    // a daemon that outlives the game) only to find the screensaver; the game needs no bus.
    if (!EnvSet("DBUS_SESSION_BUS_ADDRESS")) setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "Cannot start the display (%s): %s\n", SDL_GetError(), kHeadlessHint);
        return false;
    }
    sdlStarted_ = true;
    if (TTF_Init() != 0) Debug::LogWarning("render.ttf_init", fmt::format("text disabled: {}", TTF_GetError()));
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0)
        Debug::LogWarning("render.img_init", fmt::format("PNG support missing: {}", IMG_GetError()));
    startCounter_ = SDL_GetPerformanceCounter();
    return true;
}

bool SdlHost::OpenOffscreen() {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, options_.width, options_.height, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (!renderer_) {
        std::fprintf(stderr, "Cannot create the offscreen surface %dx%d: %s\n", options_.width, options_.height,
                     SDL_GetError());
        return false;
    }
    device_ = std::make_unique<SdlRenderDevice>(renderer_, SpritesDir());
    engine_.screenSize = {static_cast<float>(options_.width), static_cast<float>(options_.height)};
    // Real time follows the virtual clock, so time-independent animations settle the same way.
    engine_.clock.realtime = [this] { return Clock::ToSeconds(engine_.clock.unscaledTime); };
    return true;
}

void SdlHost::FitWindowToDisplay(int& w, int& h) const {
    SDL_Rect usable{};
    if (options_.sizeGiven || SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return;
    // Keep the portrait shape on short desktop screens.
    int maxH = usable.h * 9 / 10;
    if (h > maxH) {
        w = w * maxH / h;
        h = maxH;
    }
}

bool SdlHost::OpenWindow() {
    int w = options_.width, h = options_.height;
    FitWindowToDisplay(w, h);
    window_ = SDL_CreateWindow(title_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        std::fprintf(stderr, "Cannot open a window (%s): %s\n", SDL_GetError(), kHeadlessHint);
        return false;
    }
    SDL_SetWindowMinimumSize(window_, 180, 320);
    renderer_ = RendererChoice::Create(window_, options_.renderer);
    if (!renderer_) {
        std::fprintf(stderr, "Cannot create a renderer (%s): %s\n", SDL_GetError(), kHeadlessHint);
        return false;
    }
    device_ = std::make_unique<SdlRenderDevice>(renderer_, SpritesDir());
    SDL_RendererInfo info{};
    // The software renderer draws into the window's own pixels, which stay between frames.
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) device_->SetPartialRedraw(true);
    SdlRenderDevice* device = device_.get();
    sceneListener_ = engine_.AddSceneLoadedListener([device](Scene&) { device->SceneChanged(); });
    if (!options_.frameLog.empty()) frameLog_ = std::make_unique<FrameLog>(options_.frameLog);
    UpdateSizes();
    engine_.clock.realtime = [this] {
        return static_cast<double>(SDL_GetPerformanceCounter() - startCounter_) /
               static_cast<double>(SDL_GetPerformanceFrequency());
    };
    return true;
}

void SdlHost::UpdateSizes() {
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_GetRendererOutputSize(renderer_, &dw, &dh);
    if (ww <= 0 || wh <= 0 || dw <= 0 || dh <= 0) return;  // minimised: keep the last real size
    translator_.SetSizes(ww, wh, dw, dh);
    engine_.screenSize = {static_cast<float>(dw), static_cast<float>(dh)};
    RedrawAll();
}

void SdlHost::RedrawAll() {
    if (device_) device_->RedrawAll();
    if (auto* render = engine_.FindSystem<RenderSystem>()) render->Invalidate();
}

void SdlHost::PumpEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
}

void SdlHost::HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: Quit(); return;
        case SDL_WINDOWEVENT: HandleWindowEvent(e.window); return;
        case SDL_APP_WILLENTERBACKGROUND: SetPaused(true); return;
        case SDL_APP_DIDENTERFOREGROUND: SetPaused(false); return;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            device_->ForgetTextures();
            RedrawAll();
            return;
        default: break;
    }
    if (auto input = translator_.Translate(e)) engine_.input.Push(*input);
}

void SdlHost::HandleWindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: UpdateSizes(); break;
        case SDL_WINDOWEVENT_EXPOSED: RedrawAll(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: engine_.SendApplicationFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: engine_.SendApplicationFocus(false); break;
        case SDL_WINDOWEVENT_MINIMIZED: SetPaused(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            SetPaused(false);
            UpdateSizes();
            break;
        default: break;
    }
}

void SdlHost::SetPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    engine_.SendApplicationPause(paused);
    audio_.SetPaused(paused);
}

void SdlHost::Quit() {
    quit_ = true;
    if (quitSent_) return;
    quitSent_ = true;
    engine_.SendApplicationQuit();
}

int SdlHost::Run() {
    if (!device_) return 1;
    return offscreen() ? RunScreenshot() : RunWindow();
}

double SdlHost::Seconds() const {
    return static_cast<double>(SDL_GetPerformanceCounter() - startCounter_) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// Whether the coming frames may change the picture though the last one did not: a tween is
// playing (it may still be in its delay), the pointer is held, or a scene is loading.
bool SdlHost::Animating() const {
    if (engine_.input.pointerHeld || engine_.input.pending() > 0 || engine_.loading()) return true;
    const TweenManager* tweens = engine_.FindSystem<TweenManager>();
    return tweens && tweens->playingCount() > 0;
}

void SdlHost::WindowFrame(double dt) {
    engine_.Frame(dt);
    bool fresh = device_->FinishFrame();
    if (fresh) Present();
    if (frameLog_) frameLog_->OnFrame(Seconds(), fresh);
    if (fresh && afterFirstPresent_) std::exchange(afterFirstPresent_, nullptr)();
    WaitForNextFrame(fresh || Animating());
}

// A partial frame of the software renderer sends only its regions to the display.
void SdlHost::Present() {
    const auto& regions = device_->lastRegions();
    if (!regions || !window_) {
        SDL_RenderPresent(renderer_);
        return;
    }
    SDL_RenderFlush(renderer_);
    if (!regions->empty()) SDL_UpdateWindowSurfaceRects(window_, regions->data(), static_cast<int>(regions->size()));
}

void SdlHost::WaitForNextFrame(bool busy) {
    pacer_.SetRate(engine_.targetFrameRate);
    double wait = pacer_.WaitAfterFrame(Seconds(), busy);
    auto ms = static_cast<Uint32>(wait * 1000);
    if (busy) {
        // Input arriving now waits for the schedule, so a moving pointer cannot raise the rate.
        if (ms > 0) SDL_Delay(ms);
        wokenByEvent_ = false;
        return;
    }
    wokenByEvent_ = SDL_WaitEventTimeout(nullptr, static_cast<int>(ms)) == 1;
}

int SdlHost::RunWindow() {
    double last = Seconds();
    const double deadline = options_.secondsGiven ? options_.seconds : -1;
    while (!quit_ && !engine_.quitRequested) {
        double now = Seconds();
        if (deadline >= 0 && now >= deadline) break;
        PumpEvents();
        if (quit_) break;
        if (paused_) {
            SDL_WaitEventTimeout(nullptr, 100);  // minimised: no frames, little CPU
            last = now;
            continue;
        }
        // Input that ends an idle wait is handled as if one frame had passed, so the press
        // animation it starts is not cut short by the time spent waiting.
        double dt = now - last;
        if (wokenByEvent_ && dt < pacer_.period()) {
            // Pointer motion over an idle screen must not raise the rate either.
            SDL_Delay(static_cast<Uint32>((pacer_.period() - dt) * 1000));
            now = Seconds();
            dt = now - last;
        }
        if (wokenByEvent_ && dt > pacer_.period()) dt = pacer_.period();
        last = now;
        WindowFrame(dt);
    }
    Quit();  // Application::Quit ends the loop without an SDL_QUIT
    return 0;
}

int SdlHost::RunScreenshot() {
    int frames = std::max(1, options_.screenshotFrames());
    device_->SetSkipDrawing(true);  // only the last frame is looked at
    for (int i = 0; i < frames && !engine_.quitRequested; ++i) {
        if (i == frames - 1) device_->SetSkipDrawing(false);
        SDL_PumpEvents();
        engine_.Frame(kScreenshotStep);
    }
    device_->SetSkipDrawing(false);
    device_->FinishFrame();
    SDL_RenderFlush(renderer_);
    Quit();
    return SaveScreenshot() ? 0 : 1;
}

bool SdlHost::SaveScreenshot() {
    // Written beside the target and renamed, so a reader never sees half a PNG.
    std::string tmp = options_.screenshot + ".tmp";
    if (IMG_SavePNG(surface_, tmp.c_str()) != 0) {
        std::fprintf(stderr, "Cannot write %s: %s\n", options_.screenshot.c_str(), IMG_GetError());
        return false;
    }
    std::error_code ec;
    std::filesystem::rename(tmp, options_.screenshot, ec);
    if (ec) {
        std::fprintf(stderr, "Cannot write %s: %s\n", options_.screenshot.c_str(), ec.message().c_str());
        std::filesystem::remove(tmp, ec);
        return false;
    }
    std::printf("wrote %s (%dx%d)\n", options_.screenshot.c_str(), options_.width, options_.height);
    return true;
}

}  // namespace eng
