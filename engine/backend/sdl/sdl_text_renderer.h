#pragma once
// Draws and measures text with SDL_ttf. Each distinct string is rasterised once in white and
// tinted when drawn, so colour and fade tweens reuse the same texture; strings not drawn for a
// while are evicted, and those drawn on one frame only (a label scaling in, at each passing size)
// as soon as the next frame does without them.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend/sdl/font_cache.h"
#include "engine/render/draw_list.h"

namespace eng {

class SdlTextRenderer {
public:
    SdlTextRenderer(SDL_Renderer* renderer, FontCache& fonts);
    ~SdlTextRenderer();
    SdlTextRenderer(const SdlTextRenderer&) = delete;
    SdlTextRenderer& operator=(const SdlTextRenderer&) = delete;

    void Draw(const DrawCommand& cmd, int screenHeight);
    // Size of the text as Draw would lay it out without a box (lines split at '\n').
    Vector2 Measure(const std::string& text, float fontSize, bool bold = false);
    void EndFrame();
    void Clear();
    size_t cachedCount() const { return cache_.size(); }

    static int OutlineWidth(int pixelSize) { return pixelSize >= 24 ? pixelSize / 12 : 1; }

private:
    struct Entry {
        SDL_Texture* fill = nullptr;
        SDL_Texture* outline = nullptr;
        int w = 0, h = 0, outlinePx = 0;
        uint64_t lastUsed = 0;
        uint64_t created = 0;
    };
    void EvictOneFrameStrings();
    Entry* Lookup(const DrawCommand& cmd);
    bool Render(const DrawCommand& cmd, int pixelSize, int boxWidth, Entry& out);
    SDL_Texture* Rasterise(TTF_Font* font, const std::string& text, bool wrapped, int wrapWidth, int& w, int& h);
    static void Free(Entry& e);

    SDL_Renderer* renderer_;
    FontCache& fonts_;
    std::unordered_map<std::string, Entry> cache_;
    std::string key_;  // reused so a cache hit allocates nothing
    std::vector<std::string> born_, young_;  // created this frame, and the frame before
    uint64_t frame_ = 0;
};

}  // namespace eng
