#pragma once
// Open TrueType fonts by pixel size, weight and outline width. Without a bold file the regular
// one is emboldened; without any font, Get returns null and text is skipped (logged once).
// A label scaling in passes through many pixel sizes, so fonts not used for a while are closed
// (each open size keeps its own face and glyph cache); a pointer from Get lasts until EndFrame.
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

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
        uint64_t lastUsed = 0;
    };
    std::map<std::tuple<int, bool, int>, Entry> fonts_;
    uint64_t frame_ = 0;
};

}  // namespace eng
