/*
 * Picks the font files once at construction, then hands out one open face per weight and outline,
 * resized on demand. Get stamps the entry with the current frame number; EndFrame advances that
 * number and now and then closes faces whose stamp is too old. EndFrame therefore belongs once per
 * frame, after the last use of pointers from Get.
 */
#include "engine/backend/sdl/font_cache.h"

#include <algorithm>

#include "engine/backend/sdl/font_locator.h"
#include "engine/core/debug.h"

namespace eng {
namespace {
constexpr uint64_t kCloseAfterFrames = 180;
constexpr uint64_t kTrimEvery = 60;
}  // namespace

FontCache::FontCache() : regularPath_(FontLocator::Find(false)), boldPath_(FontLocator::Find(true)) {
    // Either file stands in for the other. When only the bold one exists, regular text uses it too
    // and fakeBold_ stays false.
    if (regularPath_.empty()) regularPath_ = boldPath_;
    if (boldPath_.empty()) {
        boldPath_ = regularPath_;
        fakeBold_ = true;
    }
    if (regularPath_.empty())
        Debug::LogWarning("render.font_missing", "no TrueType font found (install fonts-dejavu-core); text is not drawn");
}

FontCache::~FontCache() {
    // After TTF_Quit the faces are gone with the library; closing them then would crash.
    if (TTF_WasInit() == 0) return;
    for (auto& [key, entry] : fonts_)
        if (entry.font) TTF_CloseFont(entry.font);
}

TTF_Font* FontCache::Get(int pixelSize, bool bold, int outline) {
    if (!available()) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto key = std::make_pair(bold, outline);
    auto it = fonts_.find(key);
    // A failed open is stored as null, so later calls return null without trying the file again.
    if (it == fonts_.end()) it = fonts_.emplace(key, Entry{Open(pixelSize, bold, outline), pixelSize, frame_}).first;
    Entry& e = it->second;
    e.lastUsed = frame_;
    if (e.font && e.size != pixelSize) {
        if (TTF_SetFontSize(e.font, pixelSize) != 0) {
            if (!warned_) Debug::LogWarning("render.font_size", fmt::format("cannot set font size {}: {}", pixelSize, TTF_GetError()));
            warned_ = true;
            // The entry keeps its old size, so the next Get at this size tries the change again.
            return nullptr;
        }
        e.size = pixelSize;
    }
    return e.font;
}

void FontCache::EndFrame() {
    if (++frame_ % kTrimEvery) return;
    for (auto it = fonts_.begin(); it != fonts_.end();) {
        // Null entries stay, to remember the failure. A font last used in frame 10 survives the
        // pass at 180 (170 frames) and is closed at 240 (230 frames).
        if (!it->second.font || frame_ - it->second.lastUsed <= kCloseAfterFrames) {
            ++it;
            continue;
        }
        TTF_CloseFont(it->second.font);
        it = fonts_.erase(it);
    }
}

TTF_Font* FontCache::Open(int pixelSize, bool bold, int outline) {
    const std::string& file = bold ? boldPath_ : regularPath_;
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
    if (!font) {
        if (!warned_) Debug::LogWarning("render.font_open", fmt::format("cannot open font {}: {}", file, TTF_GetError()));
        warned_ = true;
        return nullptr;
    }
    if (bold && fakeBold_) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    if (outline > 0) TTF_SetFontOutline(font, outline);
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    return font;
}

}  // namespace eng
