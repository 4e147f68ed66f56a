#include "engine/backend/sdl/sdl_render_device.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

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
        if (cmd.kind == DrawCommand::Kind::Text) {
            text_->Draw(cmd, h);
            ++i;
        } else {
            DrawTriangles(list, i, h);
        }
    }
    text_->EndFrame();
    drewThisFrame_ = true;
}

// Consumes the run of triangle commands starting at i that use the same texture.
void SdlRenderDevice::DrawTriangles(const DrawList& list, size_t& i, int screenH) {
    const std::string& name = list.commands[i].texture;
    SDL_Texture* texture = name.empty() ? nullptr : textures_.Get(name);
    bool missing = !name.empty() && !texture;
    vertices_.clear();
    for (; i < list.commands.size(); ++i) {
        const DrawCommand& cmd = list.commands[i];
        if (cmd.kind != DrawCommand::Kind::Triangles || cmd.texture != name) break;
        if (!missing) AppendVertices(cmd, screenH);
    }
    Flush(texture);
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
