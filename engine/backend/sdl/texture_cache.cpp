#include "engine/backend/sdl/texture_cache.h"

#include <SDL_image.h>

#include "engine/core/debug.h"

namespace eng {

TextureCache::TextureCache(SDL_Renderer* renderer, std::string dir) : renderer_(renderer), dir_(std::move(dir)) {}

TextureCache::~TextureCache() { Clear(); }

void TextureCache::Clear() {
    for (auto& [name, entry] : textures_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    textures_.clear();
    opaque_.clear();
}

SDL_Texture* TextureCache::Get(const std::string& name, uint64_t frame) {
    auto it = textures_.find(name);
    if (it == textures_.end()) it = textures_.emplace(name, Entry{Load(name), frame}).first;
    it->second.lastUsed = frame;
    return it->second.texture;
}

size_t TextureCache::ReleaseUnusedSince(uint64_t frame) {
    size_t released = 0;
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.lastUsed >= frame || !it->second.texture) {
            ++it;
            continue;
        }
        opaque_.erase(it->second.texture);
        SDL_DestroyTexture(it->second.texture);
        it = textures_.erase(it);
        ++released;
    }
    return released;
}

SDL_Texture* TextureCache::Load(const std::string& name) {
    std::string path = dir_ + "/" + name + ".png";
    SDL_Surface* surface = IMG_Load(path.c_str());
    SDL_Texture* tex = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
    bool opaque = surface && surface->format->Amask == 0 && !SDL_HasColorKey(surface);
    if (surface) SDL_FreeSurface(surface);
    if (!tex) {
        Debug::LogWarning("render.texture_missing", fmt::format("sprite '{}' not loaded ({}): {}", name, path, IMG_GetError()));
        return nullptr;
    }
    if (opaque) opaque_.insert(tex);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);  // sprites are drawn scaled down
    return tex;
}

}  // namespace eng
