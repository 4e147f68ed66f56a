#include "engine/backend/sdl/sdl_render_device.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

bool SameClip(const std::optional<Rect>& a, const std::optional<Rect>& b) {
    if (!a || !b) return !a && !b;
    return a->x == b->x && a->y == b->y && a->width == b->width && a->height == b->height;
}

// Edges round to the nearest pixel boundary, so a pixel is kept when its centre is inside, as
// the triangle fill decides; rows flip because SDL counts them from the top.
SDL_Rect ToSdl(Rect clip, int screenH) {
    int x0 = static_cast<int>(std::lround(clip.xMin())), x1 = static_cast<int>(std::lround(clip.xMax()));
    int y0 = static_cast<int>(std::lround(clip.yMin())), y1 = static_cast<int>(std::lround(clip.yMax()));
    return {x0, screenH - y1, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer, std::string spriteDir)
    : renderer_(renderer), textures_(renderer, std::move(spriteDir)), fonts_(std::make_unique<FontCache>()),
      text_(std::make_unique<SdlTextRenderer>(renderer, *fonts_)) {
    vertices_.reserve(4096);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// Text textures before fonts: both belong to the renderer, which outlives this device.
SdlRenderDevice::~SdlRenderDevice() {
    text_.reset();
    fonts_.reset();
}

Vector2 SdlRenderDevice::MeasureText(const std::string& text, float fontSize) const {
    return text_->Measure(text, fontSize);
}

Vector2 SdlRenderDevice::MeasureText(const std::string& text, float fontSize, bool bold) const {
    return text_->Measure(text, fontSize, bold);
}

void SdlRenderDevice::Submit(const DrawList& list) {
    ++submitted_;
    if (skip_) return;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return;  // minimised
    const Color& c = list.clearColor;
    SDL_SetRenderDrawColor(renderer_, Byte(c.r), Byte(c.g), Byte(c.b), 255);
    SDL_RenderClear(renderer_);
    for (size_t i = 0; i < list.commands.size();) {
        const DrawCommand& cmd = list.commands[i];
        bool visible = ApplyClip(cmd.clip, h);
        if (cmd.kind == DrawCommand::Kind::Text) {
            if (visible) text_->Draw(cmd, h);
            ++i;
        } else {
            DrawTriangles(list, i, h, visible);
        }
    }
    ApplyClip(std::nullopt, h);  // the next frame's clear and whatever else draws start unclipped
    text_->EndFrame();
    drewThisFrame_ = true;
}

// Consumes the run of triangle commands starting at i that use the same texture and clip.
void SdlRenderDevice::DrawTriangles(const DrawList& list, size_t& i, int screenH, bool visible) {
    const DrawCommand& first = list.commands[i];
    const std::string& name = first.texture;
    SDL_Texture* texture = name.empty() || !visible ? nullptr : textures_.Get(name);
    bool skip = !visible || (!name.empty() && !texture);
    vertices_.clear();
    for (; i < list.commands.size(); ++i) {
        const DrawCommand& cmd = list.commands[i];
        if (cmd.kind != DrawCommand::Kind::Triangles || cmd.texture != name || !SameClip(cmd.clip, first.clip)) break;
        if (!skip) AppendVertices(cmd, screenH);
    }
    Flush(texture);
}

// Sets the renderer's clip only when it changes. False when the clip leaves nothing to draw.
bool SdlRenderDevice::ApplyClip(const std::optional<Rect>& clip, int screenH) {
    SDL_Rect r = clip ? ToSdl(*clip, screenH) : SDL_Rect{};
    if (clip && (r.w <= 0 || r.h <= 0)) return false;
    if (clip.has_value() != clipOn_ || (clipOn_ && !SDL_RectEquals(&r, &clipRect_))) {
        SDL_RenderSetClipRect(renderer_, clip ? &r : nullptr);
        clipOn_ = clip.has_value();
        clipRect_ = r;
    }
    return true;
}

void SdlRenderDevice::AppendVertices(const DrawCommand& cmd, int screenH) {
    size_t n = cmd.vertices.size() - cmd.vertices.size() % 3;  // whole triangles only
    float flip = static_cast<float>(screenH);
    for (size_t k = 0; k < n; ++k) {
        const Vertex& v = cmd.vertices[k];
        SDL_Vertex out;
        out.position = {v.position.x, flip - v.position.y};
        out.color = {Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a)};
        out.tex_coord = {v.uv.x, v.uv.y};
        vertices_.push_back(out);
    }
}

void SdlRenderDevice::Flush(SDL_Texture* texture) {
    if (vertices_.empty()) return;
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), nullptr, 0);
    vertices_.clear();
}

void SdlRenderDevice::ForgetTextures() {
    textures_.Clear();
    text_->Clear();
}

void SdlRenderDevice::FinishFrame() {
    if (!drewThisFrame_ && !skip_) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    drewThisFrame_ = false;
}

}  // namespace eng
