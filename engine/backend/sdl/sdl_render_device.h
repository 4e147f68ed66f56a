#pragma once
// Draws the frame's draw list with an SDL renderer: runs of triangles that share a texture go
// out in one SDL_RenderGeometry call from a reused vertex buffer; text goes through SDL_ttf.
// A command's clip becomes the renderer's clip rectangle while it draws.
#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/sdl/font_cache.h"
#include "engine/backend/sdl/sdl_quad.h"
#include "engine/backend/sdl/sdl_text_renderer.h"
#include "engine/backend/sdl/texture_cache.h"
#include "engine/render/render_device.h"

namespace eng {

class SdlRenderDevice : public RenderDevice {
public:
    SdlRenderDevice(SDL_Renderer* renderer, std::string spriteDir);
    ~SdlRenderDevice() override;

    void Submit(const DrawList& list) override;
    Vector2 MeasureText(const std::string& text, float fontSize) const override;
    Vector2 MeasureText(const std::string& text, float fontSize, bool bold) const;

    // Clears to the background when nothing was submitted this frame; call before presenting.
    void FinishFrame();
    // The GPU lost every texture (device reset); sprites and text are made again on next use.
    void ForgetTextures();
    // Screenshot warm-up frames run the game without drawing them.
    void SetSkipDrawing(bool skip) { skip_ = skip; }
    int submitted() const { return submitted_; }
    TextureCache& textures() { return textures_; }
    SDL_Renderer* renderer() const { return renderer_; }

private:
    void DrawTriangles(const DrawList& list, size_t& i, int screenH, bool visible);
    bool ApplyClip(const std::optional<Rect>& clip, int screenH);
    void AppendVertices(const DrawCommand& cmd, int screenH);
    void Flush(SDL_Texture* texture);
    void FlushCopyingQuads(SDL_Texture* texture);
    void DrawGeometry(SDL_Texture* texture, size_t from, size_t to);
    void Copy(SDL_Texture* texture, const SdlQuad& quad, const SDL_Rect* src, SDL_RendererFlip flip);
    SDL_BlendMode BlendFor(SDL_Texture* texture, size_t from, size_t to) const;

    SDL_Renderer* renderer_;
    TextureCache textures_;
    std::unique_ptr<FontCache> fonts_;
    mutable std::unique_ptr<SdlTextRenderer> text_;  // measuring opens fonts lazily
    std::vector<SDL_Vertex> vertices_;
    bool clipOn_ = false;
    SDL_Rect clipRect_{};
    bool software_ = false;  // SDL's software renderer: rectangles are worth copying
    bool skip_ = false;
    bool drewThisFrame_ = false;
    int submitted_ = 0;
};

}  // namespace eng
