#pragma once
// Sprite textures loaded on first use from <dir>/<name>.png and kept for the renderer's life.
// A missing file is logged once and then drawn as nothing.
#include <SDL.h>

#include <string>
#include <unordered_map>
#include <unordered_set>

namespace eng {

class TextureCache {
public:
    TextureCache(SDL_Renderer* renderer, std::string dir);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    SDL_Texture* Get(const std::string& name);
    // Whether the picture has no alpha channel, so a draw at full opacity may skip blending.
    bool IsOpaque(const SDL_Texture* texture) const { return opaque_.count(texture) != 0; }
    // After a render device reset the old textures are gone; they reload on next use.
    void Clear();
    size_t size() const { return textures_.size(); }
    const std::string& dir() const { return dir_; }

private:
    SDL_Texture* Load(const std::string& name);

    SDL_Renderer* renderer_;
    std::string dir_;
    std::unordered_map<std::string, SDL_Texture*> textures_;  // null = known missing
    std::unordered_set<const SDL_Texture*> opaque_;
};

}  // namespace eng
