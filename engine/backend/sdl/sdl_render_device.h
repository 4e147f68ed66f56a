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
    void Skip() override;
    bool HoldsLastFrame() const override { return holdsLast_; }
    Vector2 MeasureText(const std::string& text, float fontSize) const override;
    Vector2 MeasureText(const std::string& text, float fontSize, bool bold) const;

    // Call after the engine's frame: whether there is a new picture to present. A skipped frame
    // leaves the last picture on screen; with nothing submitted at all it clears to black.
    bool FinishFrame();
    // A scene was loaded: the sprites that its first frames do not draw are released after them.
    void SceneChanged();
    // Only for a target that keeps its pixels between frames (SDL's software renderer on a
    // window): each frame fills only the part that changed since the last one.
    void SetPartialRedraw(bool on) { partial_ = on; }
    // The target lost its pixels (exposed, resized, reset): the next frame fills all of it.
    void RedrawAll() { redrawAll_ = true; }
    // Share of the screen the last frame filled (1 without partial redraw).
    float lastFilledShare() const { return filledShare_; }
    // The regions the last frame filled, in SDL's window pixels; none = the whole target.
    const std::optional<std::vector<SDL_Rect>>& lastRegions() const { return sdlRegions_; }
    // The GPU lost every texture (device reset); sprites and text are made again on next use.
    void ForgetTextures();
    // Screenshot warm-up frames run the game without drawing them.
    void SetSkipDrawing(bool skip) { skip_ = skip; }
    int submitted() const { return static_cast<int>(submitted_); }
    TextureCache& textures() { return textures_; }
    SDL_Renderer* renderer() const { return renderer_; }

private:
    void SweepTextures();
    void DrawTriangles(const DrawList& list, size_t& i, int screenH, bool visible);
    bool ApplyClip(const std::optional<Rect>& clip, int screenH);
    std::optional<Rect> EffectiveClip(const std::optional<Rect>& clip) const;
    bool InRegion(const DrawCommand& cmd) const;
    void ClearTarget(const DrawList& list, int screenH);
    void ChooseRegions(const DrawList& list, int w, int h);
    void DrawPass(const DrawList& list, int screenH);
    void AppendVertices(const DrawCommand& cmd, int screenH);
    void FlushCopyingQuads(const std::string& name);
    static void SnapToPixels(SdlQuad& quad);
    void DrawGeometry(SDL_Texture* texture, size_t from, size_t to);
    void Copy(SDL_Texture* texture, const SdlQuad& quad, const SDL_Rect* src, SDL_RendererFlip flip);
    bool CopySized(const std::string& name, const SDL_Rect& src, const SdlQuad& quad);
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
    bool skippedThisFrame_ = false;
    bool partial_ = false;
    bool redrawAll_ = true;
    std::optional<std::vector<Rect>> regions_;  // this frame's parts of the screen; none = all
    std::optional<std::vector<SDL_Rect>> sdlRegions_;
    std::optional<Rect> region_;  // the one being drawn
    DrawList shown_;              // what the target shows, for partial redraws
    int shownW_ = 0, shownH_ = 0;
    float filledShare_ = 1;
    bool holdsLast_ = false;
    uint64_t submitted_ = 0;
    static constexpr uint64_t kTidyEvery = 30;
    uint64_t frames_ = 0;  // submitted or skipped
    uint64_t sceneStartFrame_ = 0;
    uint64_t sweepAtFrame_ = 0;  // 0: no sweep pending
};

}  // namespace eng
