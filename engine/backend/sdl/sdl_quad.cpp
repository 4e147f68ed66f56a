#include "engine/backend/sdl/sdl_quad.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

bool Same(const SDL_Vertex& a, const SDL_Vertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && a.tex_coord.x == b.tex_coord.x &&
           a.tex_coord.y == b.tex_coord.y && a.color.r == b.color.r && a.color.g == b.color.g &&
           a.color.b == b.color.b && a.color.a == b.color.a;
}

bool SameColour(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Corners that share an edge's x share its u, and likewise y and v: the texture is neither
// rotated nor sheared across the rectangle.
bool Follows(const SDL_Vertex& p, const SDL_Vertex& q) {
    if (p.position.x == q.position.x && p.tex_coord.x != q.tex_coord.x) return false;
    if (p.position.y == q.position.y && p.tex_coord.y != q.tex_coord.y) return false;
    return true;
}

// A texel edge within a hundredth of a texel of a whole one.
std::optional<int> Texel(float uv, int size) {
    float t = uv * static_cast<float>(size);
    float r = std::round(t);
    if (std::fabs(t - r) > 0.01f) return std::nullopt;
    return static_cast<int>(r);
}

}  // namespace

std::optional<SdlQuad> SdlQuad::Match(const SDL_Vertex* v) {
    if (!Same(v[0], v[3]) || !Same(v[2], v[4])) return std::nullopt;
    const SDL_Vertex* corners[4] = {&v[0], &v[1], &v[2], &v[5]};
    for (const SDL_Vertex* c : corners)
        if (!SameColour(c->color, v[0].color)) return std::nullopt;
    const SDL_FPoint a = v[0].position, b = v[1].position, c = v[2].position, d = v[5].position;
    bool upright = (a.x == b.x && b.y == c.y && c.x == d.x && d.y == a.y) ||
                   (a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x);
    if (!upright || a.x == c.x || a.y == c.y) return std::nullopt;
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            if (!Follows(*corners[i], *corners[j])) return std::nullopt;
    SdlQuad q;
    float x0 = std::min(a.x, c.x), x1 = std::max(a.x, c.x), y0 = std::min(a.y, c.y), y1 = std::max(a.y, c.y);
    q.dst = {x0, y0, x1 - x0, y1 - y0};
    const SDL_Vertex& at0 = a.x == x0 ? v[0] : v[2];  // a corner on the left edge
    const SDL_Vertex& at1 = a.x == x0 ? v[2] : v[0];
    const SDL_Vertex& top = a.y == y0 ? v[0] : v[2];  // a corner on the top edge
    const SDL_Vertex& bottom = a.y == y0 ? v[2] : v[0];
    q.uvMin = {at0.tex_coord.x, top.tex_coord.y};
    q.uvMax = {at1.tex_coord.x, bottom.tex_coord.y};
    q.color = v[0].color;
    return q;
}

std::optional<SDL_Rect> SdlQuad::Source(int w, int h, SDL_RendererFlip& flip) const {
    auto u0 = Texel(std::min(uvMin.x, uvMax.x), w), u1 = Texel(std::max(uvMin.x, uvMax.x), w);
    auto v0 = Texel(std::min(uvMin.y, uvMax.y), h), v1 = Texel(std::max(uvMin.y, uvMax.y), h);
    if (!u0 || !u1 || !v0 || !v1 || *u1 <= *u0 || *v1 <= *v0) return std::nullopt;
    if (*u0 < 0 || *v0 < 0 || *u1 > w || *v1 > h) return std::nullopt;  // a repeat, which a copy cannot do
    int f = SDL_FLIP_NONE;
    if (uvMax.x < uvMin.x) f |= SDL_FLIP_HORIZONTAL;
    if (uvMax.y < uvMin.y) f |= SDL_FLIP_VERTICAL;
    flip = static_cast<SDL_RendererFlip>(f);
    return SDL_Rect{*u0, *v0, *u1 - *u0, *v1 - *v0};
}

}  // namespace eng
