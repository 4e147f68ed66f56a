#pragma once
// Open TrueType fonts by pixel size, weight and outline width. Without a bold file the regular
// one is emboldened; without any font, Get returns null and text is skipped (logged once).
#include <SDL_ttf.h>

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
    bool available() const { return !regularPath_.empty(); }
    const std::string& path(bool bold) const { return bold ? boldPath_ : regularPath_; }

private:
    TTF_Font* Open(int pixelSize, bool bold, int outline);

    std::string regularPath_, boldPath_;
    bool fakeBold_ = false;
    bool warned_ = false;
    std::map<std::tuple<int, bool, int>, TTF_Font*> fonts_;  // null = failed to open
};

}  // namespace eng
