#pragma once
// Open TrueType fonts by weight and outline width, set to the pixel size asked for. Without a
// bold file the regular one is emboldened; without any font, Get returns null and text is skipped
// (logged once).
// Every open font keeps its own face, glyph cache and shaping tables, most of a megabyte, so one
// font per weight and outline serves every size: rendered text is cached as textures, and a size
// change only costs glyphs rasterised again. Fonts not used for a while are closed (outlines come
// and go with the labels that have them); a pointer from Get is set to its size until the next Get
// of the same weight and outline, and lasts until EndFrame.
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace eng {

class FontCache {
public:
    FontCache();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    TTF_Font* Get(int pixelSize, bool bold, int outline = 0);
    // Closes the fonts no frame has used for a while.
    void EndFrame();
    size_t openCount() const { return fonts_.size(); }
    bool available() const { return !regularPath_.empty(); }
    const std::string& path(bool bold) const { return bold ? boldPath_ : regularPath_; }

private:
    TTF_Font* Open(int pixelSize, bool bold, int outline);

    std::string regularPath_, boldPath_;
    bool fakeBold_ = false;
    bool warned_ = false;
    struct Entry {
        TTF_Font* font = nullptr;  // null = failed to open
        int size = 0;
        uint64_t lastUsed = 0;
    };
    std::map<std::pair<bool, int>, Entry> fonts_;
    uint64_t frame_ = 0;
};

}  // namespace eng
