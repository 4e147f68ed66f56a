#pragma once
// Which SDL renderer a window gets. Without a GPU, SDL's OpenGL renderer runs on a software GL
// (Mesa's llvmpipe) that costs more memory, start-up time and CPU per frame than SDL's own
// software renderer, so "auto" takes the software one unless the machine has a hardware GL.
#include <SDL.h>

#include <string>

namespace eng {

class RendererChoice {
public:
    // For --renderer software|opengl|auto; anything else counts as auto.
    static SDL_Renderer* Create(SDL_Window* window, const std::string& option);
    // Whether the machine shows a GPU device node at all (no node: no hardware GL to try).
    static bool HasGpuDevice();
    // Whether a GL renderer's driver is a software rasteriser, from its GL_RENDERER string.
    static bool IsSoftwareGlName(const std::string& glRenderer);

private:
    static SDL_Renderer* CreateSoftware(SDL_Window* window);
    static SDL_Renderer* CreateAccelerated(SDL_Window* window);
    static std::string GlRendererName(SDL_Renderer* renderer);
};

}  // namespace eng
