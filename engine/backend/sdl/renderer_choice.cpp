/*
 * Creates the SDL renderer for a window and falls back to the software one when the accelerated
 * one cannot be created. In the automatic case, checks of the device nodes and the environment
 * come first; only then is an accelerated renderer made, its GL driver name read, and the renderer
 * dropped again if that driver draws in software.
 */
#include "engine/backend/sdl/renderer_choice.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/core/debug.h"

namespace eng {
namespace {

constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER

bool ForcedSoftwareGl() {
    const char* v = std::getenv("LIBGL_ALWAYS_SOFTWARE");
    return v && *v && std::strcmp(v, "0") != 0;
}

bool UsesGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // Comparing only six characters also accepts "opengles2".
    return SDL_GetRendererInfo(renderer, &info) == 0 && info.name && std::strncmp(info.name, "opengl", 6) == 0;
}

}  // namespace

bool RendererChoice::HasGpuDevice() {
#if defined(__linux__) && !defined(__ANDROID__)
    // With the error code, exists reports a failed lookup as false instead of throwing.
    std::error_code ec;
    for (const char* node : {"/dev/dri", "/dev/nvidia0"})
        if (std::filesystem::exists(node, ec)) return true;
    return false;
#else
    return true;
#endif
}

bool RendererChoice::IsSoftwareGlName(const std::string& name) {
    for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer", "SwiftShader"})
        if (name.find(soft) != std::string::npos) return true;
    return false;
}

std::string RendererChoice::GlRendererName(SDL_Renderer* renderer) {
    if (!UsesGl(renderer)) return {};
    using GetString = const unsigned char* (*)(unsigned);
    // The function is looked up at run time, so this code needs no link to a GL library.
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

SDL_Renderer* RendererChoice::CreateSoftware(SDL_Window* window) {
    // The window's pixels go to the display directly, not through a GL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

SDL_Renderer* RendererChoice::CreateAccelerated(SDL_Window* window) {
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
}

SDL_Renderer* RendererChoice::Create(SDL_Window* window, const std::string& option) {
    if (option == "software") return CreateSoftware(window);
    if (option == "opengl") {
        SDL_Renderer* r = CreateAccelerated(window);
        return r ? r : CreateSoftware(window);
    }
    if (!HasGpuDevice() || ForcedSoftwareGl()) return CreateSoftware(window);
    SDL_Renderer* r = CreateAccelerated(window);
    // An empty name, as from a renderer that is not OpenGL, matches nothing and keeps the
    // accelerated renderer.
    if (r && IsSoftwareGlName(GlRendererName(r))) {
        Debug::Log("the GL driver rasterises in software; using SDL's software renderer");
        // A window can hold only one renderer, so this one goes before CreateSoftware makes the
        // other.
        SDL_DestroyRenderer(r);
        r = nullptr;
    }
    return r ? r : CreateSoftware(window);
}

}  // namespace eng
