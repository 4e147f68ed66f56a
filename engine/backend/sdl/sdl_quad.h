#pragma once
// Recognises an upright textured rectangle among the triangles sent to SDL: two triangles
// (A, B, C) and (A, C, D) with axis-aligned corners, one colour and texture coordinates that
// follow the corners. SDL's software renderer fills triangles pixel by pixel, several times
// slower than it copies a rectangle, so the device copies what this recognises.
#include <SDL.h>

#include <optional>

namespace eng {

struct SdlQuad {
    SDL_FRect dst{};        // screen pixels, SDL's rows (top down)
    SDL_FPoint uvMin{};     // texture coordinates at the rectangle's left and top edges
    SDL_FPoint uvMax{};     // and at its right and bottom edges (smaller when mirrored)
    SDL_Color color{};

    // Null unless v[0..5] hold such a rectangle.
    static std::optional<SdlQuad> Match(const SDL_Vertex* v);
    // The texels the rectangle shows of a w x h texture, and how it is mirrored; null when its
    // edges do not fall on whole texels (a copy could only round them).
    std::optional<SDL_Rect> Source(int w, int h, SDL_RendererFlip& flip) const;
};

}  // namespace eng
