#include "sdl_screenshot.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "engine/backend/sdl/sdl_host.h"
#include "engine/backend/sdl/sdl_render_device.h"
#include "engine/render/draw_list.h"

namespace {

// Once per process; the dummy driver needs no display and the software renderer no GPU.
std::string StartSdl() {
    static std::string error = [] {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        if (SDL_Init(SDL_INIT_VIDEO) != 0) return std::string("SDL start failed: ") + SDL_GetError();
        if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) return std::string("no PNG support: ") + IMG_GetError();
        if (TTF_Init() != 0) return std::string("no text support: ") + TTF_GetError();
        return std::string();
    }();
    return error;
}

// The software renderer's triangle fill overflows on screen-sized triangles much above this side
// (it crashes at 1080x1920), so larger frames are drawn scaled down.
constexpr float kMaxSide = 960;

eng::DrawList Scaled(const eng::DrawList& frame, float k) {
    eng::DrawList out = frame;
    out.Scale(k);
    return out;
}

std::string Save(SDL_Surface* surface, const std::string& file) {
    // Written beside the target and renamed, so a reader never sees half a PNG.
    std::string tmp = file + ".tmp";
    if (IMG_SavePNG(surface, tmp.c_str()) != 0) return "cannot write " + file + ": " + IMG_GetError();
    std::error_code ec;
    std::filesystem::rename(tmp, file, ec);
    if (!ec) return {};
    std::filesystem::remove(tmp, ec);
    return "cannot write " + file;
}

}  // namespace

std::string SdlScreenshot(const eng::DrawList& frame, eng::Vector2 size, const std::string& file) {
    if (std::string error = StartSdl(); !error.empty()) return error;
    float k = std::min(1.0f, kMaxSide / std::max(size.x, size.y));
    int w = static_cast<int>(size.x * k), h = static_cast<int>(size.y * k);
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888),
        SDL_FreeSurface);
    if (!surface) return std::string("no offscreen surface: ") + SDL_GetError();
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer(SDL_CreateSoftwareRenderer(surface.get()),
                                                                    SDL_DestroyRenderer);
    if (!renderer) return std::string("no software renderer: ") + SDL_GetError();
    {
        // The device's textures belong to the renderer, so it goes first.
        eng::SdlRenderDevice device(renderer.get(), eng::SdlHost::SpritesDir());
        device.Submit(k < 1 ? Scaled(frame, k) : frame);
        device.FinishFrame();
        SDL_RenderFlush(renderer.get());
    }
    return Save(surface.get(), file);
}
