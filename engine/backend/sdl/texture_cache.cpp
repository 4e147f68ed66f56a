/*
 * Hands out sprite textures in three forms: the whole picture, a part cut from it, and a copy
 * already scaled to its drawn size. All of them are built from the surface CutSource decodes,
 * which also records the picture's size and opacity. Each request stamps its entry with the
 * caller's frame, and Tidy and ReleaseUnusedSince free by those stamps. The cache owns every
 * texture it returns, and opaque_ lists those made from pictures without transparency.
 */
#include "engine/backend/sdl/texture_cache.h"

#include <SDL_image.h>

#include "engine/core/debug.h"

namespace eng {

TextureCache::TextureCache(SDL_Renderer* renderer, std::string dir) : renderer_(renderer), dir_(std::move(dir)) {}

TextureCache::~TextureCache() { Clear(); }

// These textures skip Destroy because opaque_ is emptied as a whole afterwards. pictures_ stays,
// so sizes and opacity are still known without decoding again.
void TextureCache::Clear() {
    ReleaseSized();
    for (auto* map : {&textures_, &parts_})
        for (auto& [name, entry] : *map)
            if (entry.texture) SDL_DestroyTexture(entry.texture);
    textures_.clear();
    parts_.clear();
    opaque_.clear();
}

// A failed load is stored as a null texture, so a missing sprite does not go back to the disk on
// each draw.
SDL_Texture* TextureCache::Get(const std::string& name, uint64_t frame) {
    auto it = textures_.find(name);
    if (it == textures_.end()) it = textures_.emplace(name, Entry{Load(name), frame}).first;
    it->second.lastUsed = frame;
    return it->second.texture;
}

const TextureCache::Picture* TextureCache::Describe(const std::string& name) {
    auto it = pictures_.find(name);
    if (it == pictures_.end()) {
        CutSource(name);  // remembers the picture; a missing one is logged there, once
        it = pictures_.find(name);
        // An empty record marks a picture that could not be loaded, and later calls return null
        // from it without another attempt.
        if (it == pictures_.end()) it = pictures_.emplace(name, std::nullopt).first;
    }
    return it->second ? &*it->second : nullptr;
}

// Called after CutSource's conversion, when a colour key has already become alpha, so such a
// picture counts as not opaque.
void TextureCache::Remember(const std::string& name, SDL_Surface* surface) {
    pictures_[name] = Picture{surface->w, surface->h, surface->format->Amask == 0 && !SDL_HasColorKey(surface)};
}

SDL_Texture* TextureCache::Part(const std::string& name, const SDL_Rect& src, uint64_t frame) {
    std::string key = PartKey(name, src);
    auto it = parts_.find(key);
    if (it == parts_.end()) {
        it = parts_.emplace(key, Entry{Cut(name, src), frame}).first;
        const Picture* picture = Describe(name);
        if (it->second.texture && picture && picture->opaque) opaque_.insert(it->second.texture);
    }
    it->second.lastUsed = frame;
    return it->second.texture;
}

// The rectangle 0,16,32,32 of "hero" becomes "hero#0,16,32,32"; Sized appends "@16x16" for a copy
// of that size.
std::string TextureCache::PartKey(const std::string& name, const SDL_Rect& src) {
    return name + '#' + std::to_string(src.x) + ',' + std::to_string(src.y) + ',' + std::to_string(src.w) + ',' +
           std::to_string(src.h);
}

// The pointer leaves opaque_ too, or a later texture at the same address would pass for opaque.
void TextureCache::Destroy(SDL_Texture* texture) {
    opaque_.erase(texture);
    SDL_DestroyTexture(texture);
}

// Returns a copy of src scaled to w by h, or null when there is none, so the caller needs another
// way to draw. The limit is on area, not on each side: from 100x50, a 120x40 copy is allowed and
// 120x50 is not.
SDL_Texture* TextureCache::Sized(const std::string& name, const SDL_Rect& src, int w, int h, uint64_t paint,
                                 uint64_t frame) {
    if (w <= 0 || h <= 0 || (w == src.w && h == src.h)) return nullptr;
    // A copy scaled up would hold more pixels than its picture; memory counts more than the
    // renderer's stretch of it.
    if (static_cast<int64_t>(w) * h > static_cast<int64_t>(src.w) * src.h) return nullptr;
    std::string key = PartKey(name, src) + '@' + std::to_string(w) + 'x' + std::to_string(h);
    SizedEntry& entry = sized_[key];
    if (!entry.texture && !entry.failed) {
        // Counts consecutive paints that wanted this size, so a size passing by in a tween never
        // pays for a copy. Several draws in one paint count once. From 3 at paint 9 the count goes
        // to 4 if next drawn at paint 10, but back to 1 at paint 11.
        if (entry.lastPaint != paint) entry.steady = entry.lastPaint + 1 == paint ? entry.steady + 1 : 1;
        if (entry.steady >= kSteadyFrames) {
            entry.texture = Scale(name, src, w, h);
            // Stops further attempts for as long as the entry lives.
            entry.failed = entry.texture == nullptr;
        }
    }
    if (entry.name.empty()) entry.name = name;
    entry.lastUsed = frame;
    entry.lastPaint = paint;
    return entry.texture;
}

size_t TextureCache::sizedCount() const {
    size_t n = 0;
    for (const auto& [key, entry] : sized_) n += entry.texture ? 1 : 0;
    return n;
}

// Drops scaled copies not painted lately, then whole pictures that such a copy has replaced. A
// whole picture goes only if it was itself not drawn for more than kStandInFrames; Get loads it
// again if it is needed.
void TextureCache::Tidy(uint64_t paint, uint64_t frame) {
    std::unordered_set<std::string> standIns;  // pictures a scaled copy was painted for lately
    for (auto it = sized_.begin(); it != sized_.end();) {
        SizedEntry& e = it->second;
        bool recent = e.lastPaint + kCopyKeptPaints >= paint;
        // An entry still without a texture only holds a count, so it is kept for the shorter
        // kSteadyFrames.
        if (e.texture ? recent : e.lastPaint + kSteadyFrames >= paint) {
            if (e.texture && e.lastUsed + kStandInFrames >= frame) standIns.insert(e.name);
            ++it;
            continue;
        }
        if (e.texture) Destroy(e.texture);
        it = sized_.erase(it);
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.texture && it->second.lastUsed + kStandInFrames < frame && standIns.count(it->first)) {
            Destroy(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

// Frees parts and whole pictures last used before the given frame: with 500, one drawn on 499 goes
// and one drawn on 500 stays. Null entries are kept, as they remember failed loads.
size_t TextureCache::ReleaseUnusedSince(uint64_t frame) {
    DropCutSource();
    size_t released = 0;  // scaled copies went when the scene changed
    for (auto* map : {&parts_, &textures_})
        for (auto it = map->begin(); it != map->end();) {
            if (it->second.lastUsed >= frame || !it->second.texture) {
                ++it;
                continue;
            }
            Destroy(it->second.texture);
            it = map->erase(it);
            ++released;
        }
    return released;
}

SDL_Surface* TextureCache::LoadSurface(const std::string& name) const {
    std::string path = dir_ + "/" + name + ".png";
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface)
        Debug::LogWarning("render.texture_missing", fmt::format("sprite '{}' not loaded ({}): {}", name, path, IMG_GetError()));
    return surface;
}

SDL_Texture* TextureCache::Load(const std::string& name) {
    // The surface still belongs to the cut source, so it is not freed here.
    SDL_Surface* surface = CutSource(name);  // usually decoded a moment ago, when it was described
    SDL_Texture* tex = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
    if (!tex) return nullptr;
    if (const Picture* picture = Describe(name); picture && picture->opaque) opaque_.insert(tex);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);  // sprites are drawn scaled down
    return tex;
}

// The part is copied texel for texel (no blending), so its own edges clamp the scaling filter
// where the whole picture's neighbouring texels would have bled in.
SDL_Surface* TextureCache::CutSource(const std::string& name) {
    // Only the latest picture stays decoded, so cutting several parts of one sheet in a row
    // decodes it once. The pointer is valid until another name is asked for or DropCutSource runs,
    // and callers must not free it.
    if (cutFrom_ && cutName_ == name) return cutFrom_;
    DropCutSource();
    cutFrom_ = LoadSurface(name);
    if (cutFrom_) {
        // In the renderer's own 32-bit layout, so a scaled copy can be stretched straight from it.
        Uint32 format = cutFrom_->format->Amask || SDL_HasColorKey(cutFrom_) ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888;
        if (cutFrom_->format->format != format) {
            SDL_Surface* converted = SDL_ConvertSurfaceFormat(cutFrom_, format, 0);
            // If the conversion fails, the surface keeps its own format, which is why CutSurface
            // and Scale read the format from the surface.
            if (converted) {
                if (SDL_HasColorKey(cutFrom_)) SDL_SetColorKey(converted, SDL_FALSE, 0);  // its alpha says it now
                SDL_FreeSurface(cutFrom_);
                cutFrom_ = converted;
            }
        }
        cutName_ = name;
        Remember(name, cutFrom_);
        // A surface with alpha blends by default, which would mix translucent texels with the
        // empty part instead of copying their alpha.
        SDL_SetSurfaceBlendMode(cutFrom_, SDL_BLENDMODE_NONE);
    }
    return cutFrom_;
}

void TextureCache::DropCutSource() {
    if (cutFrom_) SDL_FreeSurface(cutFrom_);
    cutFrom_ = nullptr;
    cutName_.clear();
}

// The texels src of the picture in a surface of their own, in the decoded picture's 32-bit layout.
SDL_Surface* TextureCache::CutSurface(const std::string& name, const SDL_Rect& src) {
    SDL_Surface* whole = CutSource(name);
    if (!whole) return nullptr;
    SDL_Rect inside{0, 0, whole->w, whole->h};
    // A rectangle wholly outside the picture gives null. One that only overhangs is clipped by the
    // blit, and the uncovered texels stay zero.
    if (src.w <= 0 || src.h <= 0 || !SDL_HasIntersection(&src, &inside)) return nullptr;
    SDL_Surface* part = SDL_CreateRGBSurfaceWithFormat(0, src.w, src.h, 32, whole->format->format);
    SDL_Rect from = src;
    if (part && SDL_BlitSurface(whole, &from, part, nullptr) != 0) {
        SDL_FreeSurface(part);
        part = nullptr;
    }
    return part;
}

SDL_Texture* TextureCache::Cut(const std::string& name, const SDL_Rect& src) {
    SDL_Surface* part = CutSurface(name, src);
    SDL_Texture* tex = part ? SDL_CreateTextureFromSurface(renderer_, part) : nullptr;
    if (part) SDL_FreeSurface(part);
    if (!tex) return nullptr;
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    return tex;
}

// The same linear stretch the renderer runs on a scaled copy, done once, straight into the
// texture's pixels (streaming, so the software renderer keeps them as they are).
SDL_Texture* TextureCache::Scale(const std::string& name, const SDL_Rect& src, int w, int h) {
    SDL_Surface* whole = CutSource(name);
    bool all = whole && src.x == 0 && src.y == 0 && src.w == whole->w && src.h == whole->h;
    // part is then the cache's own surface, so the free further down has to leave it alone.
    SDL_Surface* part = all ? whole : CutSurface(name, src);  // a whole picture is not copied first
    if (!part) return nullptr;
    Uint32 format = part->format->format;
    // The stretch needs source and target in the same format, so the texture takes the surface's.
    SDL_Texture* tex = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STREAMING, w, h);
    void* pixels = nullptr;
    int pitch = 0;
    bool ok = tex && SDL_LockTexture(tex, nullptr, &pixels, &pitch) == 0;
    if (ok) {
        // This surface only wraps the locked pixels: freeing it leaves them in place, and it must
        // be gone before the unlock makes the pointer invalid.
        SDL_Surface* target = SDL_CreateRGBSurfaceWithFormatFrom(pixels, w, h, 32, pitch, format);
        ok = target && SDL_SoftStretchLinear(part, nullptr, target, nullptr) == 0;
        if (target) SDL_FreeSurface(target);
        SDL_UnlockTexture(tex);
    }
    if (part != whole) SDL_FreeSurface(part);
    if (!ok) {
        if (tex) SDL_DestroyTexture(tex);
        return nullptr;
    }
    if (const Picture* picture = Describe(name); picture && picture->opaque) opaque_.insert(tex);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    return tex;
}

// Erases the steady counts along with the copies, so each size has to hold for kSteadyFrames
// paints again before it gets a new one.
void TextureCache::ReleaseSized() {
    DropCutSource();
    for (auto& [key, entry] : sized_)
        if (entry.texture) Destroy(entry.texture);
    sized_.clear();
}

}  // namespace eng
